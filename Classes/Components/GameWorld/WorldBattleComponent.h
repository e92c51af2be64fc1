#pragma once
// The battle exchange of the player's board layer: the opponent's attacks drop fruits onto the player's board
// (each announced by a projectile from the mirror board and settling once it has appeared) unless the
// player's barrier takes them, every attack received brings the soil sooner, skills of both sides run here,
// and the pets play each exchange. Made by the player's board layer, which owns it and cleans it up.

#include "Classes/Components/GameWorld/BaseWorldBattleComponent.h"
#include "Engine/Core/Geometry.h"

namespace kz {

class WorldBattleComponent : public BaseWorldBattleComponent {
 public:
  // The pets' animations ("name" of bus 96) and the pause before they rest again.
  static constexpr int kPetRest = 0;
  static constexpr int kPetAttack = 1;
  static constexpr int kPetBeAttacked = 2;
  static constexpr float kPetAnimationTime = 0.4f;

  static WorldBattleComponent* create();
  WorldBattleComponent();
  ~WorldBattleComponent() override;

  bool init() override;
  void cleanup() override;
  bool registerMessages() override;
  void cleanupMessages() override;

  void onOppBattleAttack(CCMessage* message) override;
  // The count after the player's talent.
  int addAttackResult(engine::Dictionary* data) override;
  void onBattleAttack(CCMessage* message);
  void playAttackExtraAnimation(engine::Object* attacker, engine::Object* target, engine::Dictionary* data,
                                bool own);
  // The same exchange for an own attack, between the layer's pets; the arguments are not read.
  void playAttackExtraAnimation(int entityId, const engine::Point& from, const engine::Point& to, float delay,
                                float duration);
  void onPetAttackExtAnimationComplete(CCMessage* message);
  void onTileAttackAppeared(CCMessage* message);

 protected:
  bool isPlayerSide() const override { return true; }
  void placeAttackFruit(int fruitId, int column, int row) override;
  void reportAttackResult(engine::Array* results) override;
  void applySoilDecrease(double decrease) override;
  void runSkill(Component* skill, int skillId, int column, int row, bool self) override;

 private:
  // Dropped fruits still appearing; their bus-12 registrations go with the component.
  engine::Ref<engine::Array> appearing_;
};

}  // namespace kz
