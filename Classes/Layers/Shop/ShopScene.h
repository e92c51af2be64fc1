#pragma once
// The shop's scene: reads "Shop.ccbi" and opens it on the tab its opener chose (0 energy, 1 gold,
// 2 crystal), set after `init` and before the switch. The director owns the running scene.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class ShopScene : public ScreenScene {
 public:
  ShopScene() : ScreenScene("ShopScene") {}
  void loadLayer() override;

  int tab = 0;
};

}  // namespace kz
