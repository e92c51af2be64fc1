#include "Classes/Scenes/BattleScene.h"

#include <iterator>
#include <string>

#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/EndDialogTable.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/RewardListLayer.h"
#include "Classes/Layers/Battle/RewardTableViewCell.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Layout/LayoutPictures.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

namespace {

constexpr const char* kEffectFolder = "Picture/PNG/Effects/";
constexpr const char* kEffectSheets[] = {
    "pkz_star_twinkle_effect_.plist", "pkz_fire_ball_effect_.plist", "pkz_fire_boom_effect_.plist",
    "pkz_eddy_3cross_effect_.plist",  "pkz_eddy_effect_.plist",      "pkz_fire_effect_.plist",
    "pkz_laser_effect_.plist",
};
// Numbered pictures: the name before the number and the last number.
struct NumberedPictures {
  const char* stem;
  int last;
};
constexpr NumberedPictures kEffectPictures[] = {{"pkz_star_effect_a_", 12}, {"pkz_laser_cross_effect_", 10}};
// The layouts of everything a battle shows while it runs: the effects, and the boards' warnings.
constexpr const char* kEffectLayoutFolders[] = {"ccb/Effects/", "ccb/effect/"};
constexpr const char* kBattleSfxLayouts[] = {"ccb/sfx/Warning.ccbi", "ccb/sfx/smallWarning.ccbi"};

// Preloading is only for speed: a picture the package lacks is left for its effect to miss.
bool packaged(const std::string& path) { return engine::FileUtils::shared().isFileExist(path); }

}  // namespace

BattleScene::BattleScene() : ScreenScene("BattleScene") { engine::log("BattleScene create"); }

bool BattleScene::init() {
  if (!ScreenScene::init()) return false;
  // Made before the switch to it (the loading screen, or the press that starts the battle): the pictures
  // are decoded there, not in the frame that builds the battle screen or in the middle of the battle.
  preloadPictures();
  return true;
}

void BattleScene::loadLayer() {
  preload();
  createBackground();
  battleMain_ =
      dynamic_cast<BattleMain*>(loadScreen<BattleMainLoader>(BattleMain::kLoaderName, BattleMain::kLayout));
  if (battleMain_) battleMain_->setTag(kLayerTag);
}

void BattleScene::preloadPictures() {
  for (const char* sheet : kEffectSheets) {
    const std::string path = std::string(kEffectFolder) + sheet;
    if (packaged(path)) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
  }
  for (const NumberedPictures& pictures : kEffectPictures) {
    for (int number = 1; number <= pictures.last; ++number) {
      const std::string path = std::string(kEffectFolder) + pictures.stem + std::to_string(number) + ".png";
      if (packaged(path)) engine::TextureCache::getInstance()->addImage(path);
    }
  }
  for (const char* folder : kEffectLayoutFolders) engine::layout::preloadPicturesOfLayoutsIn(folder);
  engine::layout::preloadPicturesOf({std::begin(kBattleSfxLayouts), std::end(kBattleSfxLayouts)});
}

void BattleScene::preload() {
  ModleFactory* modles = ModleFactory::shardModleFactory();
  const int mode = modles->modle<BattleModle>()->gameMode;
  const int stage = modles->modle<UserModle>()->raceLevel;
  for (const EndDialogTable::Row* row : EndDialogTable::rowsFor(mode, stage)) {
    // Read only for its pictures: whatever it registered on the bus must go with it.
    if (GameEndDialogLayer* dialog = EndDialogTable::read(*row, this)) {
      CCMessageManager::defaultManager()->removeReceiver(dialog);
    }
  }
  AnimationHelper::getCCBINode(RewardTableViewCell::kLoaderName, RewardListLayer::kCellLayout,
                               newAutoreleasedLoader<RewardTableViewCellLoader>(), this);
}

void BattleScene::menuCloseCallback(engine::Object*) { engine::Director::getInstance()->end(); }

}  // namespace kz
