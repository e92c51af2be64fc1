#pragma once
// A bare stop with one "start" item in the middle of the window that leads to the main menu, over the
// orchard. The scenes that nothing opens today (the end of a battle, the battle's preparation) are this.
//
// Owned by the director while it runs; its menu belongs to its content layer.

#include "Classes/Scenes/BaseScene.h"

namespace kz {

class StartMenuScene : public BaseScene {
 public:
  static constexpr const char* kStartText = "start";
  static constexpr int kMenuZOrder = 1;

  void loadLayer() override;
  void startCallback(engine::Object* sender);
};

}  // namespace kz
