/*
 * Sizes an announcement card around its text and opens the notice's target screen. loadUI records
 * the designed measures before setData writes the texts; calcCellSize then turns the difference
 * into a new card height. A caller stacking cards must read the content size after setData. Target
 * 0 means no jump, and the button is removed.
 */
#include "Classes/Layers/Notice/AnnouncementCell.h"

#include <algorithm>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Scenes/SceneTable.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Ui/Control.h"

namespace kz {

namespace {

// The screens a notice leads to, by its jump target.
struct Jump {
  int target;
  const char* scene;
};
constexpr Jump kJumps[] = {
    {1, "MainScene"}, {2, "PveScene"},  {3, "ShopScene"},
    {4, "RankScene"}, {5, "TaskScene"}, {6, "SystemSetScene"},
};
constexpr int kTowerJump = 2;

}  // namespace

void AnnouncementCell::bind(ScreenBindings& bindings) {
  bindings.button("buttonGotoCallBack", &AnnouncementCell::buttonGotoCallBack);
}

void AnnouncementCell::loadUI() {
  title_ = childByTag<engine::LabelTTF>(this, kTitleLabel);
  text_ = childByTag<engine::LabelTTF>(this, kTextLabel);
  button_ = getChildByTag(kJumpButton);
  background_ = childByTag<engine::Scale9Sprite>(this, kBackground);
  calcCellItem();
}

// buttonSpan_ is the space from the card's bottom to the button's top edge, taking its anchor as
// centred: y 25 and height 30 give 40.
void AnnouncementCell::calcCellItem() {
  cardHeight_ = getContentSize().height;
  textBoxHeight_ = text_ ? text_->getDimensions().height : 0;
  titleGap_ = title_ ? cardHeight_ - title_->getPositionY() : 0;
  buttonSpan_ = button_ ? button_->getPositionY() + button_->getContentSize().height / 2 : 0;
}

void AnnouncementCell::setData(const std::string& title, const engine::Color3B& titleColor,
                               const std::string& text, const engine::Color3B& textColor, int jump) {
  std::string body = text;
  body.erase(std::remove(body.begin(), body.end(), '\r'), body.end());
  if (title_) {
    title_->setString(title);
    title_->setColor(titleColor);
  }
  if (text_) {
    // Height 0 lets the label grow with its wrapped text while the width stays fixed; calcCellSize
    // then measures it.
    text_->setDimensions({text_->getDimensions().width, 0});
    text_->setString(body);
    text_->setColor(textColor);
  }
  jump_ = jump;
  calcCellSize();
  if (jump_ != 0) {
    if (auto* control = dynamic_cast<engine::Control*>(button_))
      control->setTouchPriority(kJumpButtonPriority);
  }
}

// Text 100 high in a box of 60 gives d = 40. With a jump the card grows by 40; without one, and
// with a button span of 40, it keeps its height. Background and text are adjusted from their
// current values, so this is to run once per card.
void AnnouncementCell::calcCellSize() {
  if (!text_) return;
  const engine::Size measured = text_->getContentSize();
  const float d = measured.height - textBoxHeight_;
  text_->setDimensions(measured);
  float growth = d;
  if (jump_ == 0) {
    growth -= buttonSpan_;
    if (button_) button_->removeFromParent();
    button_ = nullptr;
  }
  const float height = cardHeight_ + growth;
  setContentSize({getContentSize().width, height});
  if (background_) {
    const engine::Size size = background_->getPreferredSize();
    background_->setPreferredSize({size.width, size.height + growth});
    background_->setPositionY(height * background_->getAnchorPoint().y);
  }
  if (title_) title_->setPositionY(height - titleGap_);
  // Raising y by d times the anchor keeps the text's bottom edge in place as it grows upward;
  // without a button the text then drops by the freed span.
  text_->setPositionY(text_->getPositionY() + d * text_->getAnchorPoint().y - (jump_ == 0 ? buttonSpan_ : 0));
  engine::log("diff:%f,%f", d, growth);
  if (background_) engine::log("bgpos:%f,%f", background_->getPositionX(), background_->getPositionY());
}

void AnnouncementCell::buttonGotoCallBack(engine::Object*) {
  if (jump_ == 0) return;
  engine::log("jumpToScene:%d", jump_);
  const auto found = std::find_if(std::begin(kJumps), std::end(kJumps),
                                  [this](const Jump& jump) { return jump.target == jump_; });
  // An unlisted target does nothing.
  if (found == std::end(kJumps)) return;
  // The tower plays against the computer: the game mode must say so before its screen opens, as the
  // menu's tower button does.
  if (jump_ == kTowerJump) {
    if (auto* battle = ModleFactory::shardModleFactory()->modle<BattleModle>())
      battle->gameMode = kGameModePve;
  }
  SceneTable::shared().showScene(found->scene);
}

}  // namespace kz
