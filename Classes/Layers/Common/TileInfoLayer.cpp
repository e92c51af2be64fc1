#include "Classes/Layers/Common/TileInfoLayer.h"

#include <algorithm>
#include <string>

#include "Classes/Modles/LevelExpModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Widgets/LevelWidget.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
void show(engine::LabelProtocol* label, const std::string& text) {
  if (label) label->setString(text);
}

constexpr float kPercent = 100;
// The widest percentage shown, either way: below the largest int, which a float of 2^31 would pass.
constexpr float kMostPercent = 2e9f;
}  // namespace

void TileInfoLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonAddMoneyCallback", &TileInfoLayer::buttonAddMoneyCallback)
      .button("buttonAddCrystalCallback", &TileInfoLayer::buttonAddCrystalCallback);
}

void TileInfoLayer::loadUI() {
  if (loaded_) return;
  engine::log("TileInfoLayer::loadUI");
  engine::Node* container = getChildByTag(kContainer);
  goldLabel_ = childByTag<engine::LabelProtocol>(container, kGoldLabel);
  crystalLabel_ = childByTag<engine::LabelProtocol>(container, kCrystalLabel);
  percentLabel_ = childByTag<engine::LabelProtocol>(container, kPercentLabel);
  levelWidget_ = childByTag<LevelWidget>(container, kLevelWidget);
  expBar_ = childByTag(container, kExpBar);
  updateFromUserInfo();
  loaded_ = true;
}

void TileInfoLayer::onEnter() {
  ScreenLayer::onEnter();
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgUserInfoChanged, nullptr,
                                                       &TileInfoLayer::onUserInfoChanged, this);
}

void TileInfoLayer::onExit() {
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgUserInfoChanged,
                                                     &TileInfoLayer::onUserInfoChanged);
  ScreenLayer::onExit();
}

void TileInfoLayer::onUserInfoChanged(CCMessage*) { updateFromUserInfo(); }

void TileInfoLayer::updateFromUserInfo() {
  auto* factory = ModleFactory::shardModleFactory();
  UserModle* user = factory->modle<UserModle>();
  const LevelExpModle* levels = factory->modle<LevelExpModle>();
  if (!user) return;
  show(goldLabel_, std::to_string(user->gold));
  show(crystalLabel_, std::to_string(user->crystal));
  for (;;) {
    const float need = levels ? static_cast<float>(levels->getTheExp(user->level)) : 0.0f;
    const float exp = static_cast<float>(user->exp);
    const float ratio = need == 0.0f ? 1.0f : exp / need;
    if (expBar_) expBar_->setScaleX(ratio);
    // Held within an int: the experience is the server's and may be anything.
    show(percentLabel_,
         std::to_string(static_cast<int>(std::clamp(ratio * kPercent, -kMostPercent, kMostPercent))) + "%");
    if (levelWidget_) levelWidget_->setLevel(user->level);
    // The bar itself turns surplus experience into levels, one level's need at a time, from a level of the
    // table only: from any other level that the server sent it would count up for ever.
    if (!(exp > need) || user->level < 1 || user->level >= kMaxLevel) break;
    user->level += 1;
    user->exp = static_cast<int>(exp - need);
  }
}

void TileInfoLayer::buttonAddMoneyCallback(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("ShopScene", kShopGoldTab);
}

void TileInfoLayer::buttonAddCrystalCallback(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("ShopScene", kShopCrystalTab);
}

}  // namespace kz
