#pragma once
// The scenes of the ladder's screens: the join screen and the bracket screen, each the background and its
// layout, and the equipment screen as the bracket screen opens it for a new run. Made by name through the
// scene table ("LadderJoinInfoScene", "LadderResultShowScene", "LadderScene"); owned by the
// director while they run.

#include "Classes/Layers/Common/ScreenScene.h"
#include "Engine/Core/Object.h"

namespace kz {

class LadderJoinInfoScene : public ScreenScene {
 public:
  LadderJoinInfoScene() : ScreenScene("LadderJoinInfoScene") {}
  void loadLayer() override;
};

class LadderResultShowScene : public ScreenScene {
 public:
  LadderResultShowScene() : ScreenScene("LadderResultShowScene") {}
  void loadLayer() override;
};

// The equipment screen of a new ladder run. Its Start goes on to match-making, and it plays no lesson when
// its opening ends: the run is paid, and a lesson's cover would stand between the player and the search.
class LadderScene : public ScreenScene {
 public:
  static constexpr int kContentZ = 0;
  static constexpr int kLayerTag = 121;

  LadderScene() : ScreenScene("LadderScene") {}
  void loadLayer() override;

  engine::Ref<engine::Node> root;  // the layout's root as read, also held by the content layer
};

}  // namespace kz
