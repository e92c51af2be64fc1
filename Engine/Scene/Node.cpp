#include "Engine/Scene/Node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Actions/Action.h"
#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/Program.h"
#include "Engine/Scene/Director.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr int kFullChannel = 255;

// Shared by every node, so that a child moved to another parent still sorts after the ones already there.
unsigned long gOrderOfArrival = 0;

// Children held for a walk that may add, remove or free them. Every piece that enters, leaves or is cleaned
// up walks its few children this way, so a handful are held in place and only a larger family allocates.
// They are retained by hand, only as many as there are, and let go of first to last, as a vector of handles
// would let them go.
class Snapshot {
 public:
  explicit Snapshot(const std::vector<Node*>& children) : count_(children.size()) {
    if (count_ > kInPlace) {
      spilled_.assign(children.begin(), children.end());
    } else {
      std::copy(children.begin(), children.end(), inPlace_);
    }
    for (Node* child : *this) child->retain();
  }
  ~Snapshot() {
    for (Node* child : *this) child->release();
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  Node* const* begin() const { return count_ > kInPlace ? spilled_.data() : inPlace_; }
  Node* const* end() const { return begin() + count_; }

 private:
  static constexpr size_t kInPlace = 8;
  size_t count_;
  Node* inPlace_[kInPlace];
  std::vector<Node*> spilled_;
};

Snapshot snapshot(const std::vector<Node*>& children) { return Snapshot(children); }

uint8_t modulate(uint8_t own, uint8_t inherited) { return uint8_t(own * inherited / kFullChannel); }

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
}

bool Node::init() { return true; }

// Hierarchy

void Node::addChild(Node* child) {
  if (!ENGINE_ASSERT(child, "addChild: the child is null")) return;
  addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
  if (!ENGINE_ASSERT(child, "addChild: the child is null")) return;
  addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!ENGINE_ASSERT(child, "addChild: the child is null")) return;
  if (!ENGINE_ASSERT(!child->parent_, "addChild: the child already has a parent")) return;
  if (!ENGINE_ASSERT(child != this && !child->isAncestorOf(this),
                     "addChild: the child contains its parent")) {
    return;
  }
  const Ref<Node> hold(child);
  child->retain();
  child->tag_ = tag;
  child->parent_ = this;
  insertChild(child, zOrder);
  if (running_ && !child->running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child, int zOrder) {
  child->zOrder_ = zOrder;
  child->orderOfArrival_ = ++gOrderOfArrival;
  placeNewest(child);
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!ENGINE_ASSERT(child && child->parent_ == this, "reorderChild: not a child of this node")) return;
  child->zOrder_ = zOrder;
  child->orderOfArrival_ = ++gOrderOfArrival;
  std::erase(children_, child);
  placeNewest(child);
}

void Node::placeNewest(Node* child) {
  // The child arrived last, so among equal z orders it goes after every other: its place is found, not
  // sorted for (an effect layer gets dozens of children in a big clear).
  if (reorderDirty_) {
    children_.push_back(child);
    sortAllChildren();
    return;
  }
  // Most children come on top of their siblings: then only the last one is read, not a path of them.
  if (children_.empty() || children_.back()->zOrder_ <= child->zOrder_) {
    children_.push_back(child);
    return;
  }
  const auto at = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                   [](int z, const Node* other) { return z < other->zOrder_; });
  children_.insert(at, child);
}

// Children are kept in drawing order at all times, so that walking them gives the same order whether or not
// anything is drawn.
void Node::sortAllChildren() {
  if (!reorderDirty_) return;
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->orderOfArrival_ < b->orderOfArrival_;
  });
  reorderDirty_ = false;
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  const Ref<Node> hold(child);
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The child's exit may already have taken it out (or moved it elsewhere).
  const auto position = std::find(children_.begin(), children_.end(), child);
  if (position == children_.end() || child->parent_ != this) return;
  children_.erase(position);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  for (Node* child : snapshot(children_)) {
    if (child->parent_ == this) detachChild(child, cleanup);
  }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  const auto found =
      std::find_if(children_.begin(), children_.end(), [&](const Node* child) { return child->tag_ == tag; });
  return found == children_.end() ? nullptr : *found;
}

bool Node::isAncestorOf(const Node* node) const {
  for (const Node* up = node ? node->parent_ : nullptr; up; up = up->parent_) {
    if (up == this) return true;
  }
  return false;
}

// Lifecycle. The node counts as running before its children enter, so that a child that adds a sibling while
// entering sees it entered at once, exactly once.

void Node::onEnter() {
  running_ = true;
  for (Node* child : snapshot(children_)) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
  for (Node* child : snapshot(children_)) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  for (Node* child : snapshot(children_)) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  pauseSchedulerAndActions();
  running_ = false;
  for (Node* child : snapshot(children_)) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  for (Node* child : snapshot(children_)) child->cleanup();
}

// Geometry

void Node::setAnchorPoint(const Point& anchor) { anchor_ = anchor; }

Point Node::getAnchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setSkewX(float degrees) { skewX_ = degrees; }
void Node::setSkewY(float degrees) { skewY_ = degrees; }
void Node::setVisible(bool visible) { visible_ = visible; }

bool Node::isVisibleInTree() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

void Node::setZOrder(int zOrder) {
  if (parent_) {
    parent_->reorderChild(this, zOrder);
  } else {
    zOrder_ = zOrder;
  }
}

Rect Node::boundingBox() const {
  return applyTransform(nodeToParentTransform(), Rect(Point(), contentSize_));
}

// The anchor is the pivot of rotation, skew and scale. A node that ignores the anchor for position puts its
// origin at the position; any other node puts its anchor there.
Transform Node::nodeToParentTransform() const {
  const Point anchor = getAnchorPointInPoints();
  const Point pivot = ignoreAnchor_ ? position_ + anchor : position_;
  Transform transform = glm::translate(Transform(1.0f), glm::vec3(pivot.x, pivot.y, 0));
  if (rotation_ != 0) transform = glm::rotate(transform, -rotation_ * kRadiansPerDegree, glm::vec3(0, 0, 1));
  if (skewX_ != 0 || skewY_ != 0) {
    Transform skew(1.0f);
    skew[1][0] = std::tan(skewX_ * kRadiansPerDegree);
    skew[0][1] = std::tan(skewY_ * kRadiansPerDegree);
    transform *= skew;
  }
  transform = glm::scale(transform, glm::vec3(scaleX_, scaleY_, 1));
  return glm::translate(transform, glm::vec3(-anchor.x, -anchor.y, 0));
}

Transform Node::parentToNodeTransform() const { return glm::inverse(nodeToParentTransform()); }

Transform Node::nodeToWorldTransform() const {
  Transform transform = nodeToParentTransform();
  for (const Node* up = parent_; up; up = up->parent_) transform = up->nodeToParentTransform() * transform;
  return transform;
}

Transform Node::worldToNodeTransform() const { return glm::inverse(nodeToWorldTransform()); }

Point Node::convertToWorldSpace(const Point& nodePoint) const {
  return applyTransform(nodeToWorldTransform(), nodePoint);
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
  return applyTransform(worldToNodeTransform(), worldPoint);
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// Colour and opacity

void Node::setColor(const Color3B& color) { color_ = color; }
void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }

Color4B Node::getDisplayedColor() const {
  const Color3B& own = getColor();
  Color4B displayed{own.r, own.g, own.b, getOpacity()};
  if (!parent_ || !(parent_->cascadeColor_ || parent_->cascadeOpacity_)) return displayed;
  const Color4B inherited = parent_->getDisplayedColor();
  if (parent_->cascadeColor_) {
    displayed.r = modulate(displayed.r, inherited.r);
    displayed.g = modulate(displayed.g, inherited.g);
    displayed.b = modulate(displayed.b, inherited.b);
  }
  if (parent_->cascadeOpacity_) displayed.a = modulate(displayed.a, inherited.a);
  return displayed;
}

// Drawing

void Node::setShaderProgram(Program* program) {
  program_ = program;
  drawSetupChanged_ = true;
}

void Node::visit(Renderer& renderer, const Transform& parentTransform) {
  if (!visible_) return;
  sortAllChildren();
  const Transform transform = parentTransform * nodeToParentTransform();
  size_t index = 0;
  for (; index < children_.size() && children_[index]->zOrder_ < 0; ++index) {
    children_[index]->visit(renderer, transform);
  }
  draw(renderer, transform);
  for (; index < children_.size(); ++index) children_[index]->visit(renderer, transform);
}

void Node::draw(Renderer&, const Transform&) {}

void Node::setUserObject(Object* object) { userObject_ = object; }

// Actions

Action* Node::runAction(Action* action) {
  if (!ENGINE_ASSERT(action, "runAction: the action is null")) return nullptr;
  actionManager()->addAction(action, this, !running_);
  return action;
}

void Node::stopAction(Action* action) { actionManager()->removeAction(action, this); }
void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const {
  return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}
void Node::stopAllActions() {
  if (hadActions_) actionManager()->removeAllActionsFromTarget(this);
}

size_t Node::numberOfRunningActions() const {
  return actionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::pauseSchedulerAndActions() {
  if (hadTimers_) scheduler()->pauseTarget(this);
  if (hadActions_) actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  if (hadTimers_) scheduler()->resumeTarget(this);
  if (hadActions_) actionManager()->resumeTarget(this);
}

// Timers

void Node::schedule(UpdateSelector selector, float interval, unsigned repeat, float delay) {
  scheduler()->schedule(this, selector, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(UpdateSelector selector, float delay) {
  scheduler()->scheduleOnce(this, selector, delay, !running_);
}

void Node::unschedule(UpdateSelector selector) { scheduler()->unschedule(this, selector); }
void Node::scheduleUpdate(int priority) { scheduler()->scheduleUpdate(this, priority, !running_); }
void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }
void Node::unscheduleAllSelectors() {
  if (hadTimers_) scheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(UpdateSelector selector) const {
  return scheduler()->isScheduled(const_cast<Node*>(this), selector);
}

Scheduler* Node::scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* Node::actionManager() { return Director::getInstance()->getActionManager(); }

}  // namespace engine
