#pragma once
// The scene every battle is fought in: its content layer holds the battle screen (kz::BattleMain), read from
// "BattleMain.ccbi" when the scene enters. Every picture the battle can show (its screen, boards, pets,
// effects, warnings and end dialogs) is decoded in `prepare`, under the loading screen on the way here (or,
// for the offline battle, ahead on the title screen), and held until the scene goes with its battle. Made by
// `create`; owned by the director while it runs. Other screens ask for it by the name "BattleScene".

#include "Classes/Layers/Common/ScreenScene.h"
#include "Engine/Layout/LayoutPictures.h"

namespace kz {

class BattleMain;

class BattleScene : public ScreenScene {
 public:
  static constexpr int kLayerTag = 101;

  BattleScene();
  static BattleScene* create() { return ScreenScene::create<BattleScene>(); }

  // Once: `preloadPictures` and `preload`. The scene director calls it under the loading screen; a scene
  // shown at once does it as it enters.
  bool prepare() override;
  void loadLayer() override;
  // Decodes and holds what the battle will show, so that no frame of it stalls: the effects' sprite sheets,
  // the pictures of every effect layout and warning, of the battle screen's, the reward cell's and this game
  // mode's end dialogs' layouts, and the picture folders of the board's pieces, the pets and the effects.
  void preloadPictures();
  // The same pictures for a battle of the game mode (and ladder stage), decoded and handed to the caller to
  // hold: the title screen decodes the offline battle's while the player is on it, since that battle starts
  // without a loading screen.
  static engine::layout::Pictures decodePictures(int gameMode, int ladderStage);
  // The end dialogs of this game mode and the reward cell, read once (their fonts too).
  void preload();
  BattleMain* getBattleMain() const { return battleMain_; }
  // Ends the director, and with it the game. No control of the battle leads here.
  void menuCloseCallback(engine::Object* sender);

 private:
  BattleMain* battleMain_ = nullptr;
  engine::layout::Pictures pictures_;
  bool prepared_ = false;
};

}  // namespace kz
