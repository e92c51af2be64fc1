/*
 * Registers the label for touches while it is on stage and turns a touch that began on it into one
 * step of the value. The end of the touch bounds the value, rewrites the text and tells the
 * delegate, in that order, so the delegate finds the label already up to date.
 */
#include "Classes/Widgets/ScrollNumber.h"

#include <algorithm>
#include <string>

#include "Classes/Widgets/ScrollNumberDelegate.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"

namespace kz {
namespace {

// Below the minimum gives the minimum, otherwise at most the maximum (so a maximum under the minimum wins).
int bounded(int number, int minimum, int maximum) {
  return number < minimum ? minimum : std::min(number, maximum);
}

}  // namespace

void ScrollNumber::updateContent() {
  // With value 95, span 9 and maximum 100, the sum 104 is cut to 100 and the label reads "95-100".
  const int second = bounded(value + span, minimum, maximum);
  setString(std::to_string(value) + "-" + std::to_string(second));
}

void ScrollNumber::changeEnd() {
  updateContent();
  if (delegate) delegate->changeEnd(value);
}

bool ScrollNumber::isTouchInside(engine::Touch* touch) const {
  const engine::Point location =
      getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
  return boundingBox().containsPoint(location);
}

void ScrollNumber::onEnter() {
  engine::LabelBMFont::onEnter();
  engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void ScrollNumber::onExit() {
  engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
  engine::LabelBMFont::onExit();
}

bool ScrollNumber::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (!isTouchInside(touch)) return false;
  touchStart_ = touch->getLocation();
  return true;
}

void ScrollNumber::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const float moved = touch->getLocation().x - touchStart_.x;
  // Only the sign of the movement counts, not its length: one swipe is one step. A touch ending at
  // its starting x takes no step, but the value is still bounded and the delegate still told.
  int next = value;
  if (moved > 0) next += step;
  if (moved < 0) next -= step;
  value = bounded(next, minimum, maximum);
  changeEnd();
}

bool ScrollNumber::onAssignMember(engine::Object*, const std::string&, engine::Node*) { return false; }

bool ScrollNumber::onAssignCustomProperty(engine::Object*, const std::string&, const engine::LayoutValue&) {
  return false;
}

void ScrollNumber::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

}  // namespace kz
