#pragma once
// The scene of the match-making screen, reached by name ("MatchPlayerScene") from the equipment screen, the
// end dialog after a PvP battle and the ladder screens. Owned by the director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class MatchPlayerLayer;

class MatchPlayerScene : public ScreenScene {
 public:
  static constexpr int kLayerTag = 121;

  MatchPlayerScene() : ScreenScene("MatchPlayerScene") {}
  static MatchPlayerScene* create() { return ScreenScene::create<MatchPlayerScene>(); }

  void loadLayer() override;
  MatchPlayerLayer* getLayer() const { return layer_; }

 private:
  MatchPlayerLayer* layer_ = nullptr;  // held by the content layer
};

}  // namespace kz
