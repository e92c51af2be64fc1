#pragma once
// The scenes of the ladder's two screens: the join screen and the bracket screen, each the background and
// its layout. Made by name through the lobby's scene table ("LadderJoinInfoScene", "LadderResultShowScene");
// owned by the director while they run.

#include "Classes/Layers/Common/ScreenScene.h"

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

}  // namespace kz
