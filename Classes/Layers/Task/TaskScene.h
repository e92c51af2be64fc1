#pragma once
// The task screen's scene: reads "QuestMain.ccbi" into its content layer. The director owns the running
// scene.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class TaskScene : public ScreenScene {
 public:
  TaskScene() : ScreenScene("TaskScene") {}
  void loadLayer() override;
};

}  // namespace kz
