#pragma once
// The battle exchange of the computer's hidden board layer: the player's attacks drop fruits onto the
// computer's board at once (and onto the player's mirror of it through the local relay), every attack
// received brings the computer's soil sooner, and the player's skills run here. Made by the computer's board
// layer, which owns it and cleans it up.

#include "Classes/Components/GameWorld/BaseWorldBattleComponent.h"

namespace kz {

class AIWorldBattleComponent : public BaseWorldBattleComponent {
 public:
  static AIWorldBattleComponent* create();
  AIWorldBattleComponent();
  ~AIWorldBattleComponent() override;

  bool init() override;
  void cleanup() override;
  bool registerMessages() override;
  void cleanupMessages() override;

  void onOppBattleAttack(CCMessage* message) override;
  // Whether fruits were dropped (addRandomColumn).
  int addAttackResult(engine::Dictionary* data) override;

  void setGameWorldContent(GameWorldContentComponent* board) { board_ = board; }
  GameWorldContentComponent* getGameWorldContent() const { return board_; }

 protected:
  bool isPlayerSide() const override { return false; }
  void placeAttackFruit(int fruitId, int column, int row) override;
  void reportAttackResult(engine::Array* results) override;
  void applySoilDecrease(double decrease) override;
  void runSkill(Component* skill, int skillId, int column, int row, bool self) override;

 private:
  GameWorldContentComponent* board_ = nullptr;
};

}  // namespace kz
