#pragma once
// The scene shown after a login that reports a day of the seven-day series: the background and the
// daily-login popup on the scene itself. Made by `create`; owned by the director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class DayLoginScene : public ScreenScene {
 public:
  DayLoginScene() : ScreenScene("DayLoginScene") {}
  static DayLoginScene* create() { return ScreenScene::create<DayLoginScene>(); }

  void loadLayer() override;
};

}  // namespace kz
