#pragma once
// The scene every battle is fought in: its content layer holds the battle screen (kz::BattleMain), read from
// "BattleMain.ccbi" when the scene enters, after this battle's end dialogs have been loaded once; every
// picture its effects show is decoded when the scene is made. Made by `create`; owned by the director while
// it runs. Other screens ask for it by the name "BattleScene".

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class BattleMain;

class BattleScene : public ScreenScene {
 public:
  static constexpr int kLayerTag = 101;

  BattleScene();
  static BattleScene* create() { return ScreenScene::create<BattleScene>(); }

  bool init() override;
  void loadLayer() override;
  // Loads what the battle will show later, so that it does not stall: the effects' sprite sheets and the
  // pictures of every effect layout and warning.
  void preloadPictures();
  // The end dialogs of this game mode and the reward cell.
  void preload();
  BattleMain* getBattleMain() const { return battleMain_; }
  // Ends the director, and with it the game. No control of the battle leads here.
  void menuCloseCallback(engine::Object* sender);

 private:
  BattleMain* battleMain_ = nullptr;
};

}  // namespace kz
