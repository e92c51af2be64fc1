#pragma once
// The scene shown while the next screen is prepared: no background, and the sleeping waiting animation over
// the whole screen. Made by the scene director for each switch.

#include "Classes/Scenes/BaseScene.h"

namespace kz {

class LoadingScene : public BaseScene {
 public:
  static constexpr const char* kAnimation = "animation_loading_sleep.ccbi";

  static LoadingScene* create();
  void onEnter() override;
};

}  // namespace kz
