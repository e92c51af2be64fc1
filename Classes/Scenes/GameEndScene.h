#pragma once
// A bare stop after a battle: one "start" item in the middle of the window that leads back to the main menu.
// The end dialogs go back by themselves, so nothing opens this scene today.
//
// Owned by the director while it runs; its menu belongs to its content layer.

#include "Classes/Scenes/BaseScene.h"

namespace kz {

class GameEndScene : public BaseScene {
 public:
  static constexpr const char* kStartText = "start";
  static constexpr int kMenuZOrder = 1;

  static GameEndScene* create();
  ~GameEndScene() override;
  void loadLayer() override;
  void startCallback(engine::Object* sender);
};

}  // namespace kz
