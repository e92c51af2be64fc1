/*
 * Keeps at most one spinner, named by a global pointer that owns nothing. Showing removes the old
 * spinner, builds a new one and hands it to the front layer; entering the scene registers it for
 * touches and leaving undoes that.
 */
#include "Classes/Widgets/LoadingWidget.h"

#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"

namespace kz {
namespace {

LoadingWidget* gCurrent = nullptr;  // not owned

}  // namespace

LoadingWidget* LoadingWidget::current() { return gCurrent; }

void LoadingWidget::showLoadingWidget() {
  engine::log(" LoadingWidget::showLoadingWidget");
  if (gCurrent) gCurrent->removeFromParent();
  auto widget = engine::Ref<LoadingWidget>::adopt(new LoadingWidget());
  gCurrent = widget;
  widget->init();
  widget->createBody();
  engine::Node* front = runningFrontLayer();
  if (!front) {
    // The local reference is the sole owner here and the widget dies on return, so the pointer
    // must be cleared by hand.
    gCurrent = nullptr;
    return;
  }
  front->addChild(widget);
  widget->show();
}

void LoadingWidget::hideLoadingWidget() {
  engine::log(" LoadingWidget::hideLoadingWidget");
  if (gCurrent) gCurrent->removeFromParent();
  gCurrent = nullptr;
}

void LoadingWidget::createBody() {
  spinner_ = AnimationHelper::createSfxNodeFromCCBI(kLayout, nullptr, AnimationHelper::kDefaultTimeline);
  if (!spinner_) return;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  spinner_->setPosition(engine::Point(window.width / 2, window.height / 2));
  addChild(spinner_);
}

void LoadingWidget::onEnter() {
  engine::Node::onEnter();
  engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void LoadingWidget::onExit() {
  // Covers removal by other paths, such as the scene going away; the comparison keeps a departing
  // spinner from clearing a newer one.
  if (gCurrent == this) gCurrent = nullptr;
  engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
  engine::Node::onExit();
}

// Claiming each touch, with the swallowing flag set at registration, blocks the delegates of lower
// precedence.
bool LoadingWidget::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

}  // namespace kz
