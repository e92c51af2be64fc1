#pragma once
// The rebirth skill: a clock stands over the board; at each tick its hand moves on, a sweep runs down the
// board and the skill's functional runs once, as many times as the skill has lines; then the clock goes.
//
// Ownership: held by its tick's schedule, its registration for the game's end and its animations'
// completions.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class RebirthEffect : public GlobalEffectBase {
 public:
  static RebirthEffect* create();

  void start(const engine::Point& position, CCMessage* message) override;
  void onGameOver(CCMessage* message) override;
  void playerMusicEnd() override;
  void update(float dt) override;

  int getLineCount() const { return lines_; }
  int getLineLimit() const { return lineLimit_; }
  engine::Node* getHand() const { return hand_.get(); }

 private:
  void removeClock();
  void sweepArrived();
  void lineDone();

  int lines_ = 0;
  int lineLimit_ = 0;
  float interval_ = 0;
  bool over_ = false;
  engine::Ref<engine::Node> background_;
  engine::Ref<engine::Node> face_;
  engine::Ref<engine::Node> hourHand_;
  engine::Ref<engine::Node> hand_;
  engine::Ref<engine::Node> sweep_;
  engine::Ref<engine::Node> line_;
};

}  // namespace kz
