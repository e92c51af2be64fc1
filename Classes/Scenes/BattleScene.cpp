#include "Classes/Scenes/BattleScene.h"

#include <iterator>
#include <string>
#include <vector>

#include "Classes/Components/Effects/ReadyGoEffect.h"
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
// The pictures that the boards' code names rather than a layout: fruits and pieces with their eyes, pets,
// effect parts, and the boards' own marks (the column line, the combo count, the cover, the soil bars, the
// start's words).
constexpr const char* kBattlePictureFolders[] = {"Picture/PNG/Entities/", "Picture/PNG/Eyes/",
                                                 "Picture/PNG/Avatar/", "Picture/PNG/Effects/"};
constexpr const char* kBattleUiPictures[] = {
    "Picture/PNG/UI/select_line.png",  "Picture/PNG/UI/combos.png",  "Picture/PNG/UI/num_1.png",
    "Picture/PNG/UI/num_2.png",        "Picture/PNG/UI/num_3.png",   "Picture/PNG/UI/num_4.png",
    "Picture/PNG/UI/num_5.png",        "Picture/PNG/UI/black.png",   "Picture/PNG/UI/time_bar_player.png",
    "Picture/PNG/UI/time_bar_opt.png", ReadyGoEffect::kReadyPicture, ReadyGoEffect::kGoPicture,
};

// Preloading is only for speed: a picture the package lacks is left for its effect to miss.
bool packaged(const std::string& path) { return engine::FileUtils::shared().isFileExist(path); }

int gameMode() { return ModleFactory::shardModleFactory()->modle<BattleModle>()->gameMode; }
int ladderStage() { return ModleFactory::shardModleFactory()->modle<UserModle>()->raceLevel; }

}  // namespace

BattleScene::BattleScene() : ScreenScene("BattleScene") { engine::log("BattleScene create"); }

bool BattleScene::prepare() {
  if (prepared_) return false;
  prepared_ = true;
  preloadPictures();
  preload();
  return true;
}

void BattleScene::loadLayer() {
  // Prepared under the loading screen on the way here; shown at once (as tests do), it prepares now.
  prepare();
  createBackground();
  battleMain_ =
      dynamic_cast<BattleMain*>(loadScreen<BattleMainLoader>(BattleMain::kLoaderName, BattleMain::kLayout));
  if (battleMain_) battleMain_->setTag(kLayerTag);
}

void BattleScene::preloadPictures() { pictures_ = decodePictures(gameMode(), ladderStage()); }

engine::layout::Pictures BattleScene::decodePictures(int mode, int stage) {
  for (const char* sheet : kEffectSheets) {
    const std::string path = std::string(kEffectFolder) + sheet;
    if (packaged(path)) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
  }
  std::vector<std::string> named;
  for (const NumberedPictures& pictures : kEffectPictures) {
    for (int number = 1; number <= pictures.last; ++number)
      named.push_back(std::string(kEffectFolder) + pictures.stem + std::to_string(number) + ".png");
  }
  named.insert(named.end(), std::begin(kBattleUiPictures), std::end(kBattleUiPictures));
  engine::layout::Pictures held = engine::layout::decodePictures(named);
  const auto keep = [&held](engine::layout::Pictures pictures) {
    held.insert(held.end(), std::make_move_iterator(pictures.begin()),
                std::make_move_iterator(pictures.end()));
  };
  for (const char* folder : kEffectLayoutFolders) keep(engine::layout::decodePicturesOfLayoutsIn(folder));
  for (const char* folder : kBattlePictureFolders) keep(engine::layout::decodePicturesIn(folder));
  std::vector<std::string> layouts(std::begin(kBattleSfxLayouts), std::end(kBattleSfxLayouts));
  const std::string ui = AnimationHelper::kUIFolder;
  layouts.push_back(ui + BattleMain::kLayout);
  layouts.push_back(ui + RewardListLayer::kCellLayout);
  for (const EndDialogTable::Row* row : EndDialogTable::rowsFor(mode, stage))
    layouts.push_back(ui + row->layout);
  keep(engine::layout::decodePicturesOf(layouts));
  return held;
}

void BattleScene::preload() {
  for (const EndDialogTable::Row* row : EndDialogTable::rowsFor(gameMode(), ladderStage())) {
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
