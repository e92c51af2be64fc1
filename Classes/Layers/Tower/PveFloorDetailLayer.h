#pragma once
// The older full-screen page of one tower floor ("PveMonsterDetail.ccbi"): the floor's opponent with its
// picture, name, description and skills, Start and Return. Start checks the opponent's level, the free and
// the paid tries and asks for crystals like the tower screen; the tower screen's own panel has taken its
// place, so nothing opens this page today.
//
// Owned by its scene's content layer; it points at its layout's children.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Layers/Common/ScreenScene.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace kz {

class PveFloorDetailLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "PveFloorDetailLayer";
  static constexpr const char* kLayout = "PveMonsterDetail.ccbi";
  static constexpr int kContainerTag = 101;
  static constexpr int kSkillsTag = 102;
  static constexpr int kAboutTag = 103;
  // Under the skills: shown when the opponent has none.
  static constexpr int kNoSkillTag = 7;
  static constexpr int kShopCrystalTab = 2;
  static constexpr int kEquipForTower = 0;

  // The floor shown; the page is filled again for it.
  void setFloor(int floor);
  int getFloor() const { return floor_; }

  void loadUI() override;
  void onExit() override;
  void buttonReturnCallback(engine::Object* sender);
  void buttonStartCallBack(engine::Object* sender);
  void onDialogResult(CCMessage* message);
  void onPayDialogResult(CCMessage* message);

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  // A dialog with an empty title whose answer comes to the handler.
  void ask(const std::string& text, int buttons, void (PveFloorDetailLayer::*handler)(CCMessage*));
  static void gotoItemEquipScene();
  void showFloor();

  int floor_ = 0;
};

class PveFloorDetailLayerLoader : public engine::LoaderOf<PveFloorDetailLayer, engine::LayerLoader> {};

// The scene of the older floor page; the floor is handed to the page when the scene is laid out.
class PveFloorDetailScene : public ScreenScene {
 public:
  PveFloorDetailScene() : ScreenScene("PveFloorDetailScene") {}
  static PveFloorDetailScene* create() { return ScreenScene::create<PveFloorDetailScene>(); }
  void loadLayer() override;

  int floor = 0;
};

}  // namespace kz
