#pragma once
// The tower scene: the background and the tower screen, in tower mode whoever opened it. Made by name
// through the scene table ("PveScene"); owned by the director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class PveScene : public ScreenScene {
 public:
  static constexpr const char* kLayout = "PveIntro.ccbi";

  PveScene() : ScreenScene("PveScene") {}
  static PveScene* create() { return ScreenScene::create<PveScene>(); }

  void loadLayer() override;
  engine::Node* getRoot() const { return root_; }

 private:
  engine::Node* root_ = nullptr;  // a child of the content layer
};

}  // namespace kz
