#pragma once
// The little-devil skill: a devil pops up beside the player's own pet and lurks behind it for the skill's
// time, then pops away; the skill's functional runs at once.
//
// Ownership: as every lasting skill effect.

#include "Classes/Components/Effects/LastingSkillEffect.h"

namespace kz {

class BeelzebubEffect : public LastingSkillEffect {
 public:
  static BeelzebubEffect* create();

  void start(const engine::Point& position, CCMessage* message) override;
  void onGameOver(CCMessage* message) override;

  engine::Node* getLurking() const { return lurking_.get(); }

 protected:
  void finish() override;

 private:
  void poppedUp();
  void poppedAway();
  engine::Node* pop(void (BeelzebubEffect::*done)());

  engine::Point spot_;
  int petZ_ = 0;
  bool finished_ = false;
  engine::Ref<engine::Node> popping_;
  engine::Ref<engine::Node> lurking_;
};

}  // namespace kz
