#pragma once
// The heavy-wind skill: a gust gathers over the player's own pet and stays there for the skill's time, then
// blows away; the skill's functional runs at once.
//
// Ownership: as every lasting skill effect. It stays registered for the game's end after its time, and
// blows away once more then.

#include "Classes/Components/Effects/LastingSkillEffect.h"

namespace kz {

class ExhaustionEffect : public LastingSkillEffect {
 public:
  static ExhaustionEffect* create();

  void start(const engine::Point& position, CCMessage* message) override;
  void onGameOver(CCMessage* message) override;

  engine::Node* getLasting() const { return lasting_.get(); }

 protected:
  void finish() override;

 private:
  void gathered();
  void blownAway();

  engine::Point spot_;
  bool finished_ = false;
  engine::Ref<engine::Node> gathering_;
  engine::Ref<engine::Node> lasting_;
  engine::Ref<engine::Node> ending_;
};

}  // namespace kz
