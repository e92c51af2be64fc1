#pragma once
// The strawberry-bomb skill: a strawberry drops in and bursts; its bomb then sinks to the bottom of the board
// over the skill's time, and the skill's functional runs when it gets there.
//
// Ownership: held by its animations' completions, the bomb's actions and its delayed clean-up message.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class StrawberryEffect : public GlobalEffectBase {
 public:
  static StrawberryEffect* create();
  ~StrawberryEffect() override;

  void start(const engine::Point& position, CCMessage* message) override;
  void onGameOver(CCMessage* message) override;
  // Besides the base's, lets the skill's component hear bus 46 from this effect (nothing posts one today).
  void registerMessages() override;

 private:
  void explode();
  void bombLanded();
  void burstDone();

  engine::Point drop_;
  engine::Point end_;
  engine::Ref<engine::Node> berry_;
  engine::Ref<engine::Node> carrier_;
  engine::Ref<engine::Node> burst_;
  int delayedId_ = 0;
};

}  // namespace kz
