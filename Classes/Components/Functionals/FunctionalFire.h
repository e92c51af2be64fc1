#pragma once
// Fire (functional 2): burns down the acting column one row per step, then the two bottom rows around it. On
// the player's boards it runs over time: the column's cells are hit one step at a time, each step showing
// effect 24, and the other hits and the chain follow when the fire reaches the bottom. On the computer's
// board everything is taken at once.
// Ownership: like every functional. While it burns the scheduler also holds it; `stopFire` (called by its
// component when it is torn down, and by the removal) ends the timer so that it never outlives its board.

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalFire : public FunctionalBase {
 public:
  FunctionalFire();
  ~FunctionalFire() override;

  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  void execWithData(engine::Dictionary* data) override;
  void exec(CCMessage* message) override;
  using FunctionalBase::removeResult;
  void removeResult() override;
  void execDown(engine::Dictionary* data);
  bool isRemember(GameEntity* entity) const;
  // The timer callback: one row per step duration.
  void update(float dt) override;
  // Stops the timer and forgets the kept data; harmless when not burning.
  void stopFire();
  // Every burning fire on the board stops: the board is being torn down and the fires read its cells.
  static void stopFiresOn(GameWorldContentComponent* board);
  bool isBurning() const { return burning_; }

 private:
  void finish();

  float stepDuration_ = 0;
  float elapsed_ = 0;
  int currentRow_ = 0;
  int column_ = 0;
  bool burning_ = false;
  engine::Ref<engine::Dictionary> data_;
};

}  // namespace kz
