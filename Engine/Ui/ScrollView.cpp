#include "Engine/Ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/CreateWith.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/ScopedClip.h"

namespace engine {

namespace {

// Deceleration: the speed kept from one frame (at 60 a second) to the next, and the speed, in design units a
// frame, under which the content stops.
constexpr float kDecelerationPerFrame = 0.95f;
constexpr float kStopSpeed = 1.0f;
constexpr float kFramesPerSecond = 60;
// How far decelerating content may overshoot the range before it springs back.
constexpr float kOvershoot = 80;
// How long an animated move and the spring back into range take.
constexpr float kAnimatedMoveSeconds = 0.15f;

float clampAxis(float value, float low, float high, bool shortKeepsLow) {
  if (low > high) return shortKeepsLow ? low : high;
  return std::clamp(value, low, high);
}

}  // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

ScrollView* ScrollView::create(Size viewSize, Node* container) {
  return createWith<ScrollView>([&](ScrollView& view) { return view.initWithViewSize(viewSize, container); });
}

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

bool ScrollView::init() { return initWithViewSize(Director::getInstance()->getWinSize()); }

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
  if (!Layer::init()) return false;
  viewSize_ = viewSize;
  setContainer(container ? container : Node::create());
  setSwallowsTouches(false);
  setTouchPriority(kDefaultTouchPriority);
  setTouchEnabled(true);
  return true;
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_.get()) return;
  Ref<Node> keep(container);
  if (container_) Node::removeChild(container_, true);
  container_ = container;
  container_->ignoreAnchorPointForPosition(false);
  container_->setAnchorPoint(Point());
  container_->setPosition(Point());
  Node::addChild(container_, 0, container_->getTag());
  Node::setContentSize(container_->getContentSize());
}

void ScrollView::setContentSize(const Size& size) {
  Node::setContentSize(size);
  if (!container_) return;  // the layer's own set-up, before the container exists
  container_->setContentSize(size);
  moveContainer(clampOffset(getContentOffset()));
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
  if (!child) return;
  if (child == container_.get() || !container_) {
    Node::addChild(child, zOrder, tag);
  } else {
    container_->addChild(child, zOrder, tag);
  }
}

void ScrollView::removeChild(Node* child, bool cleanup) {
  if (child && container_ && child->getParent() == container_.get()) {
    container_->removeChild(child, cleanup);
  } else {
    Node::removeChild(child, cleanup);
  }
}

Point ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Point(); }

Point ScrollView::minContainerOffset() const {
  const Size content = container_ ? container_->getContentSize() : Size();
  const float scaleX = container_ ? container_->getScaleX() : 1;
  const float scaleY = container_ ? container_->getScaleY() : 1;
  return Point(viewSize_.width - content.width * scaleX, viewSize_.height - content.height * scaleY);
}

Point ScrollView::maxContainerOffset() const { return Point(); }

Point ScrollView::clampOffset(Point offset) const {
  const Point low = minContainerOffset(), high = maxContainerOffset();
  // Short content: the lowest offset puts its top at the view's top; the highest its left at the left.
  return Point(clampAxis(offset.x, low.x, high.x, false), clampAxis(offset.y, low.y, high.y, true));
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kAnimatedMoveSeconds);
    return;
  }
  stopMotion();
  moveContainer(clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
  stopMotion();
  const Point target = clampOffset(offset);
  if (seconds <= 0 || !isRunning()) {
    moveContainer(target);
    return;
  }
  animating_ = true;
  animationFrom_ = getContentOffset();
  animationTo_ = target;
  animationDuration_ = seconds;
  animationElapsed_ = 0;
  startMotion();
}

void ScrollView::moveContainer(Point offset) {
  if (!container_) return;
  container_->setPosition(offset);
  didScroll();
}

void ScrollView::didScroll() {
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setZoomScale(float scale) {
  if (!container_ || scale <= 0) return;
  container_->setScale(scale);
  if (delegate_) delegate_->scrollViewDidZoom(this);
  moveContainer(clampOffset(getContentOffset()));
}

float ScrollView::getZoomScale() const { return container_ ? container_->getScale() : 1; }

bool ScrollView::isTouchInFrame(const Touch* touch) const {
  return Rect(Point(), viewSize_).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
  if (!isVisibleInTree() || !isTouchInFrame(touch)) return false;
  touches_.push_back(touch);
  if (touches_.size() == 1) {
    stopMotion();
    dragging_ = true;
    touchMoved_ = false;
    touchStart_ = convertToNodeSpace(touch->getLocation());
    velocity_ = Point();
  } else {
    // A second finger: nothing drags until the fingers are lifted.
    dragging_ = false;
  }
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
  if (!dragging_ || touches_.size() != 1 || touches_.front().get() != touch) return;
  const Point location = convertToNodeSpace(touch->getLocation());
  Point delta;
  if (!touchMoved_) {
    if (location.distance(touchStart_) < kDragThreshold) return;
    touchMoved_ = true;
    draggedBy_ = touch;
    delta = location - touchStart_;
  } else {
    delta = location - convertToNodeSpace(touch->getPreviousLocation());
  }
  if (direction_ == ScrollViewDirection::kHorizontal) delta.y = 0;
  if (direction_ == ScrollViewDirection::kVertical) delta.x = 0;
  velocity_ = delta;
  const Point offset = getContentOffset() + delta;
  moveContainer(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::removeTouch(Touch* touch) {
  std::erase_if(touches_, [&](const Ref<Touch>& held) { return held.get() == touch; });
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
  const bool wasDragging = dragging_ && touches_.size() == 1;
  removeTouch(touch);
  if (!touches_.empty()) return;
  dragging_ = false;
  if (wasDragging && touchMoved_) {
    decelerating_ = true;
    startMotion();
  } else {
    relocate();
  }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
  removeTouch(touch);
  if (!touches_.empty()) return;
  dragging_ = false;
  relocate();
}

void ScrollView::onExit() {
  stopMotion();
  touches_.clear();
  dragging_ = false;
  Layer::onExit();
}

void ScrollView::relocate() {
  const Point offset = getContentOffset();
  const Point target = clampOffset(offset);
  if (target != offset) setContentOffsetInDuration(target, kAnimatedMoveSeconds);
}

void ScrollView::startMotion() {
  if (moving_) return;
  moving_ = true;
  schedule(UpdateSelector(&ScrollView::stepMotion));
}

void ScrollView::stopMotion() {
  decelerating_ = false;
  animating_ = false;
  if (!moving_) return;
  moving_ = false;
  unschedule(UpdateSelector(&ScrollView::stepMotion));
}

void ScrollView::stepMotion(float dt) {
  if (animating_) {
    animationElapsed_ += dt;
    const float t = std::min(1.0f, animationElapsed_ / animationDuration_);
    // Ease out: fast at first, settling at the end.
    const float eased = 1 - (1 - t) * (1 - t);
    const Point from = animationFrom_, to = animationTo_;
    if (t >= 1) stopMotion();
    moveContainer(t >= 1 ? to : from + (to - from) * eased);
    return;
  }
  if (!decelerating_) {
    stopMotion();
    return;
  }
  const float frames = dt * kFramesPerSecond;
  const Point offset = getContentOffset() + velocity_ * frames;
  velocity_ = velocity_ * std::pow(kDecelerationPerFrame, frames);
  const Point inRange = clampOffset(offset);
  moveContainer(bounceable_ ? offset : inRange);
  const bool slow = velocity_.length() < kStopSpeed;
  const bool farOut =
      std::abs(offset.x - inRange.x) > kOvershoot || std::abs(offset.y - inRange.y) > kOvershoot;
  if (slow || farOut || (!bounceable_ && inRange != offset)) {
    stopMotion();
    relocate();
  }
}

void ScrollView::visit(Renderer& renderer, const Transform& parentTransform) {
  if (!isVisible()) return;
  const ScopedClip clip(renderer, parentTransform * nodeToParentTransform(), Rect(Point(), viewSize_));
  Layer::visit(renderer, parentTransform);
}

}  // namespace engine
