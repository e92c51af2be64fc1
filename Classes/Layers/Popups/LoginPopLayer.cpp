#include "Classes/Layers/Popups/LoginPopLayer.h"

#include "Classes/Layers/Common/Popup.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

namespace {
UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }
}  // namespace

void LoginPopLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &LoginPopLayer::buttonOKCallback);
}

engine::Node* LoginPopLayer::showIn(engine::Node* parent) {
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  // Both loaders have to be in the library before the layout is read, since the layout creates the
  // popup and its cells by these names.
  library->registerNodeLoader(kLoaderName, newAutoreleasedLoader<LoginPopLayerLoader>());
  library->registerNodeLoader(LoginPopCell::kLoaderName, newAutoreleasedLoader<LoginPopCellLoader>());
  engine::Node* popup = AnimationHelper::getCCBINodeWithLoaderLibrary(library, kLayout, parent);
  if (popup) parent->addChild(popup, Popup::kSceneZOrder, Popup::kPopupTag);
  return popup;
}

void LoginPopLayer::UIload() {
  raiseControls({getChildByTag(kOkButton)});
  if (engine::Node* hidden = getChildByTag(kHidden)) hidden->setVisible(false);
  for (int i = 0; i < LoginPopCell::kLastDay; ++i) cells_[i] = childByTag<LoginPopCell>(this, kFirstCell + i);
  if ((today_ = getChildByTag(kToday))) {
    // Taken from the layout before the marker moves. With cell 1 at (100, 200) and the marker at
    // (100, 260) the lift is (0, 60), so a cell at (300, 200) puts the marker at (300, 260).
    if (cells_[0]) todayLift_ = today_->getPosition() - cells_[0]->getPosition();
    today_->setVisible(false);
  }
  for (int i = 0; i < kMarkedDays; ++i) {
    marks_[i] = getChildByTag(kFirstMark + i);
    otherMarks_[i] = getChildByTag(kFirstOtherMark + i);
    for (engine::Node* mark : {marks_[i], otherMarks_[i]}) {
      if (mark) mark->setVisible(false);
    }
  }
}

void LoginPopLayer::onEnter() {
  ScreenLayer::onEnter();
  makeModal();
  // An index of 0 leaves marker and marks hidden and the cells unfilled.
  if (const UserModle* player = user(); player && player->dayLoginIndex != 0) TodoShow(player->dayLoginIndex);
}

void LoginPopLayer::onExit() {
  if (UserModle* player = user()) player->dayLoginIndex = kClosedDay;
  ScreenLayer::onExit();
}

// For day 3 the marker hangs over the third cell and days 1 and 2 are marked as passed. A day
// outside 1 to 7 hides the marker; -1 marks nothing, 8 marks all six.
void LoginPopLayer::TodoShow(int day) {
  if (today_) {
    const bool inSeries = day >= 1 && day <= LoginPopCell::kLastDay && cells_[day - 1];
    today_->setVisible(inSeries);
    if (inSeries) today_->setPosition(cells_[day - 1]->getPosition() + todayLift_);
  }
  for (int d = 1; d <= LoginPopCell::kLastDay; ++d) {
    if (cells_[d - 1]) cells_[d - 1]->changeMessage(d);
    // Day 7 has a cell but no mark, as no later day in the series could show it as passed.
    if (d > kMarkedDays) continue;
    for (engine::Node* mark : {marks_[d - 1], otherMarks_[d - 1]}) {
      if (mark) mark->setVisible(d < day);
    }
  }
}

void LoginPopLayer::buttonOKCallback(engine::Object*) {
  playSound();
  cleanupMessages();
  // Keeps the layer alive past its removal from the parent until the scene change has been asked
  // for.
  const engine::Ref<LoginPopLayer> keep(this);
  removeFromParentAndCleanup(true);
  SceneTable::shared().showScene("MainScene");
}

}  // namespace kz
