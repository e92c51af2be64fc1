#pragma once
// The magnet skill: a magnet stands on both soil bars of the battle screen for the skill's time, pulling the
// opponent's attacks; the skill's functional runs at once.
//
// Ownership: as every lasting skill effect; its two magnets are children of the battle screen.

#include "Classes/Components/Effects/LastingSkillEffect.h"

namespace kz {

class MagnetEffect : public LastingSkillEffect {
 public:
  static MagnetEffect* create();

  void start(const engine::Point& position, CCMessage* message) override;
  void onGameOver(CCMessage* message) override;

  engine::Node* getOwnMagnet() const { return own_.get(); }
  engine::Node* getRivalMagnet() const { return rival_.get(); }

 protected:
  void finish() override;

 private:
  engine::Ref<engine::Node> own_;
  engine::Ref<engine::Node> rival_;
};

}  // namespace kz
