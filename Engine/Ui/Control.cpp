/*
 * Keeps the flags, the target/action bindings and the hit test that widgets share. Each flag
 * setter stores its value and calls needsLayout, where a subclass can update its look from
 * getState. A subclass tests a touch with canTakeTouches and isTouchInside, and reports what
 * happened through sendActionsForControlEvents. The scroll views found by walking up the parents
 * affect swallowing, hit testing and whether a drag has taken the touch.
 */
#include "Engine/Ui/Control.h"

#include <algorithm>

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ScrollView.h"

namespace engine {

namespace {

constexpr Point kCentre{0.5f, 0.5f};

// The scroll views around a node, nearest first.
std::vector<ScrollView*> enclosingScrollViews(const Node* node) {
  std::vector<ScrollView*> views;
  for (Node* parent = node->getParent(); parent; parent = parent->getParent()) {
    if (auto* view = dynamic_cast<ScrollView*>(parent)) views.push_back(view);
  }
  return views;
}

}  // namespace

Control::Control() = default;
Control::~Control() = default;

bool Control::init() {
  if (!Layer::init()) return false;
  // Unlike a layer, a control sits by its centre and has the size of what it shows.
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(kCentre);
  // The call is virtual, so a subclass's override runs here before the subclass's own init has
  // built its children.
  setContentSize(Size());
  setTouchPriority(kDefaultTouchPriority);
  setTouchEnabled(true);
  return true;
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  needsLayout();
}

void Control::setSelected(bool selected) {
  selected_ = selected;
  needsLayout();
}

void Control::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  needsLayout();
}

Control::State Control::getState() const {
  if (!enabled_) return kStateDisabled;
  if (highlighted_) return kStateHighlighted;
  if (selected_) return kStateSelected;
  return kStateNormal;
}

void Control::addTargetWithActionForControlEvents(Object* target, ObjectSelector action, unsigned events) {
  if (!action || !events) return;
  // A pair is kept once and its events are merged: bound for touch down (1) and later for touch up
  // inside (8), it holds 9 and keeps its first place in the call order.
  for (Binding& binding : bindings_) {
    if (binding.target == target && binding.action == action) {
      binding.events |= events;
      return;
    }
  }
  bindings_.push_back({target, action, events});
}

void Control::removeTargetWithActionForControlEvents(Object* target, ObjectSelector action, unsigned events) {
  for (Binding& binding : bindings_) {
    // With both target and action null, the events are taken from every binding. A binding of 9
    // that loses 8 stays with 1; one that reaches 0 is erased below.
    if ((!target || binding.target == target) && (!action || binding.action == action))
      binding.events &= ~events;
  }
  std::erase_if(bindings_, [](const Binding& binding) { return binding.events == 0; });
}

void Control::sendActionsForControlEvents(unsigned events) {
  Ref<Control> self(this);
  // Actions may bind and unbind while the loop runs, so it walks a copy. A pair first bound during
  // the send is not called until the next one.
  const std::vector<Binding> snapshot = bindings_;
  for (const Binding& binding : snapshot) {
    if (!(binding.events & events)) continue;
    // An earlier action may have unbound this one (and let its target go): ask the live list again.
    const bool stillBound = std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& live) {
      return live.target == binding.target && live.action == binding.action && (live.events & events);
    });
    if (!stillBound) continue;
    Ref<Object> target(binding.target);
    binding.action(target.get(), this);
  }
}

bool Control::isTouchInside(Touch* touch) const {
  const Point location = touch->getLocation();
  // boundingBox is in the parent's space, so the touch is converted to that space and not to the
  // control's own.
  const Point inParent = getParent() ? getParent()->convertToNodeSpace(location) : location;
  if (!boundingBox().containsPoint(inParent)) return false;
  // A control scrolled out of a view is hidden there and must not answer.
  const std::vector<ScrollView*> views = enclosingScrollViews(this);
  return std::all_of(views.begin(), views.end(),
                     [&](ScrollView* view) { return view->isTouchInFrame(touch); });
}

bool Control::canTakeTouches() const { return enabled_ && isVisibleInTree(); }

void Control::registerWithTouchDispatcher() {
  // The last argument, whether to swallow, is worked out at registration from the parents the
  // control has then.
  Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(),
                                                                     enclosingScrollView() == nullptr);
}

void Control::onExit() {
  // The call is virtual, so a subclass can undo its pressed look before the layer exits.
  if (highlighted_) setHighlighted(false);
  Layer::onExit();
}

ScrollView* Control::enclosingScrollView() const {
  const std::vector<ScrollView*> views = enclosingScrollViews(this);
  return views.empty() ? nullptr : views.front();
}

bool Control::isTouchTakenByScrollView(Touch* touch) const {
  const std::vector<ScrollView*> views = enclosingScrollViews(this);
  return std::any_of(views.begin(), views.end(),
                     [&](ScrollView* view) { return view->hasTakenTouch(touch); });
}

}  // namespace engine
