#pragma once
// Attacks as projectiles between the player's board and the opponent's mirror board: the player's own
// attacks leave from the cleared cells through a queue drained one per tick, and every fruit an opponent's
// attack drops gets its projectile from the mirror at once; a hit tinted in the fruit's colour plays where a
// projectile lands. A board-wide component of the player's board layer, which owns it and cleans it up. The
// projectiles and hits come from the board's effect pool and go back to it when they end.

#include <string>
#include <unordered_map>

#include "Classes/Components/Component.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Geometry.h"

namespace engine {
class Node;
}

namespace kz {

class EffectPool;
class GameWorld;

class ComboComponent : public Component {
 public:
  static constexpr const char* kProjectileFile = "pkz_combo_blue.ccbi";
  static constexpr const char* kHitFile = "pkz_effect_hit_s.ccbi";
  static constexpr int kHitTintTag = 101;

  static ComboComponent* create();
  ComboComponent();
  ~ComboComponent() override;

  bool init() override;
  bool registerMessages() override;
  void setOwner(engine::Object* owner) override;

  void onBattleAttack(CCMessage* message);
  void onOppBattleAttack(CCMessage* message);
  void translateAttackResultPosition(engine::Array* positions, engine::Array* out) const;
  void addAttacks(engine::Array* starts, const engine::Point& target, int fruitId, bool own);
  void updateAttack(float dt);
  void showAttackWithInfo(engine::Dictionary* info);
  void showAttackImmediately(const engine::Point& from, const engine::Point& to, int fruitId, bool own);
  void showAttackImmediatelyFromOpp(const engine::Point& to, int fruitId, bool own);
  void onComboMoveCallback(engine::Node* node, engine::Object* fruitId);
  // The hit effect's timeline has ended: the effect goes.
  void onComboCrashCallback(engine::Node* node);

  // The layout a fruit's projectile would use; carried in the projectile, never shown.
  static std::string comboFileOf(int fruitId);
  // The projectiles waiting to leave, first to leave first.
  const engine::Array* getOwnQueue() const { return ownQueue_.get(); }
  const engine::Array* getOppQueue() const { return oppQueue_.get(); }

 private:
  // A projectile as it leaves.
  struct Shot {
    engine::Point from, to;
    engine::Color3B colour;
    float scale = 1.0f;
  };

  // A fruit's colour as its table row gives it.
  struct Tint {
    int r = 0, g = 0, b = 0;
    engine::Color3B colour() const {
      return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    }
  };

  // The fruit's colour, read from its table once for the battle (nothing without the tables).
  Tint tintOf(int fruitId) const;
  engine::Dictionary* projectile(engine::Object* start, const engine::Point& to, int fruitId, bool own) const;
  engine::Node* battleScreen() const;
  EffectPool* pool() const;
  // The mirror board's origin and size in world points; false when there is none.
  bool mirrorArea(engine::Point& origin, engine::Size& size) const;
  void showFirst(engine::Array* queue);
  // Flies a projectile from the pool; `fruitId` (boxed) goes to the landing.
  void launch(const Shot& shot, engine::Object* fruitId);

  GameWorld* layer_ = nullptr;
  engine::Ref<engine::Array> ownQueue_;
  engine::Ref<engine::Array> oppQueue_;
  mutable std::unordered_map<int, Tint> tints_;
};

}  // namespace kz
