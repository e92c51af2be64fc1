/*
 * Decides for each touch whether the cover claims it or lets it through a hole. The cover listens
 * only between onEnter() and onExit(), and in limited mode onTouchBegan() spends passes that
 * onTouchEnded() can give back.
 */
#include "Classes/Widgets/CoverHole.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"

namespace kz {

CoverHole* CoverHole::create() { return engine::createAutoreleased<CoverHole>(); }

void CoverHole::setHole(const engine::Rect& hole) {
  holes_.push_back(hole);
  holesChanged_ = true;
}

void CoverHole::hide() { removeFromParent(); }

bool CoverHole::isTouchInHole(engine::Touch* touch) const {
  const engine::Point location =
      getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
  return std::any_of(holes_.begin(), holes_.end(),
                     [&](const engine::Rect& hole) { return hole.containsPoint(location); });
}

void CoverHole::onEnter() {
  engine::DrawNode::onEnter();
  engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void CoverHole::onExit() {
  engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
  engine::DrawNode::onExit();
}

// True swallows the touch, false lets it pass on. Limited mode returns before the autoHide step,
// so that setting has no effect there.
bool CoverHole::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (!isTouchInHole(touch)) return true;
  engine::log("touch in hole:");
  touchStart_ = touch->getLocation();
  if (limitPasses) {
    if (passCount <= 0) return true;
    --passCount;
    return false;
  }
  if (autoHide) {
    // With hidePasses at 2, the second passed touch hides the cover. The counter is lowered first
    // because hide() may drop the last reference.
    const bool last = hidePasses <= 1;
    --hidePasses;
    if (last) hide();
  }
  return false;
}

void CoverHole::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (!limitPasses) return;
  const engine::Point moved = touch->getLocation() - touchStart_;
  // A move of (6, 6) gives 72 and returns a pass; one of (8, 0) gives exactly 64 and does not.
  if (moved.x * moved.x + moved.y * moved.y > kPassBackDistanceSquared) ++passCount;
}

}  // namespace kz
