#pragma once
// The coconut-curse skill: a coconut falls onto the board and cracks over it; every tile then wears the
// curse look for the skill's time, and when it lifts the skill's functional runs.
//
// Ownership: held by its animations' completions, its bus registrations and the delayed finish message.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class CrushEffect : public GlobalEffectBase {
 public:
  static CrushEffect* create();

  void start(const engine::Point& position, CCMessage* message) override;
  void registerMessages() override;
  void onGameOver(CCMessage* message) override;

  bool isFinishPending() const { return finishId_ != 0; }

 private:
  void coconutLanded();
  void crackDone();
  void onCrushFinish(CCMessage* message);

  engine::Ref<engine::Node> coconut_;
  engine::Ref<engine::Node> crackFront_;
  engine::Ref<engine::Node> crackBack_;
  int finishId_ = 0;
};

}  // namespace kz
