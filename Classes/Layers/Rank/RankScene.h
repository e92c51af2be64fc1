#pragma once
// The scene of the ranking screen ("RankListNew.ccbi"): the orchard background and the ranking screen on
// the content layer. The main menu holds the loading scene until the first page has arrived and then shows
// it; its way back and the announcements show it at once. Made by `create`; owned by the director while it
// runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class RankScene : public ScreenScene {
 public:
  static constexpr const char* kLayout = "RankListNew.ccbi";

  RankScene() : ScreenScene("RankScene") {}
  static RankScene* create() { return ScreenScene::create<RankScene>(); }

  void loadLayer() override;
};

}  // namespace kz
