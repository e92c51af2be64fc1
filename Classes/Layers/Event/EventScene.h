#pragma once
// The scene of the event screen ("RankList_RC.ccbi"): the orchard background and the event screen on the
// content layer. The main menu opens it once the event has arrived. Made by `create`; owned by the director
// while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class EventScene : public ScreenScene {
 public:
  static constexpr const char* kLayout = "RankList_RC.ccbi";

  EventScene() : ScreenScene("EventScene") {}
  static EventScene* create() { return ScreenScene::create<EventScene>(); }

  void loadLayer() override;
};

}  // namespace kz
