#pragma once
// The common flight of the two missile skills: a missile starts high above the target, above the opponent's
// pet, turns to face the target and flies there, growing; on arrival it makes way for its landing, whose end
// runs the skill's functional.
//
// Ownership: held by the carrier's actions while it flies and then by the landing's completion.

#include "Classes/Components/Effects/GlobalEffectBase.h"
#include "Classes/Config/GameConfig.h"

namespace kz {

class MissileEffect : public GlobalEffectBase {
 public:
  // What one missile skill looks like.
  struct Look {
    const char* missileFile;
    const char* missileTimeline;
    float missileScale;
    float GameConfig::*flyTime;
    float GameConfig::*startScale;
    float GameConfig::*endScale;
    const char* landingFile;
    const char* landingTimeline;
    float landingScale;
    int landingSound;
  };

  void start(const engine::Point& position, CCMessage* message) override;

  engine::Node* getCarrier() const { return carrier_.get(); }
  engine::Node* getLanding() const { return landing_.get(); }
  // The missile's start point for a target: straight above it, four pet heights over the opponent's pet.
  engine::Point startPointFor(const engine::Point& target) const;

 protected:
  explicit MissileEffect(const Look& look);
  ~MissileEffect() override;

 private:
  void arrive();
  void landed();

  const Look& look_;
  engine::Point target_;
  engine::Ref<engine::Node> carrier_;
  engine::Ref<engine::Node> landing_;
};

}  // namespace kz
