/*
 * Keeps the current page in page_ and turns it by one step at a time. A swipe ends in the same
 * callbacks as the buttons, so both ways share the sound and the page limits, and turnTo plays the
 * matching timeline.
 */
#include "Classes/Layers/Settings/HelpLayer.h"

#include <string>

#include "Classes/Scenes/SceneTable.h"
#include "Engine/Input/TouchDelegate.h"

namespace kz {

bool HelpLayer::init() {
  if (!ScreenLayer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void HelpLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonLastCallback", &HelpLayer::buttonLastCallback)
      .button("buttonNextCallback", &HelpLayer::buttonNextCallback)
      .button("buttonReturnCallback", &HelpLayer::buttonReturnCallback);
}

// Pages are drawn by the layout itself; no member is kept.
bool HelpLayer::onAssignMember(engine::Object*, const std::string&, engine::Node*) { return true; }

void HelpLayer::turnTo(int page) {
  // The name needs the old page, so page_ changes only afterwards: going from 2 to 3 plays
  // "step2to3".
  if (animations_)
    animations_->runAnimationsForSequenceNamed("step" + std::to_string(page_) + "to" + std::to_string(page));
  page_ = page;
}

void HelpLayer::buttonNextCallback(engine::Object*) {
  playSound();
  // On page 6 only the sound plays, as no timeline leads further.
  if (page_ < kPageCount) turnTo(page_ + 1);
}

void HelpLayer::buttonLastCallback(engine::Object*) {
  playSound();
  if (page_ > kFirstPage) turnTo(page_ - 1);
}

void HelpLayer::buttonReturnCallback(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("SystemSetScene");
}

bool HelpLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchStart_ = touch->getLocation();
  // Returning true claims the touch; otherwise onTouchEnded would not be called for it.
  return true;
}

void HelpLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (touch->getLocation().x > touchStart_.x) {
    buttonLastCallback(nullptr);
  } else {
    buttonNextCallback(nullptr);
  }
}

}  // namespace kz
