/*
 * Shows the background and title that belong to the current state and follows one touch from press
 * to release. setPart stores the nodes and makes them children; needsLayout, run after a change of
 * look, size or flag, sizes the button and hides the nodes of other states. onTouchBegan records
 * the touch and highlights the button, and letGo undoes both, whether the touch ends, is cancelled
 * or is taken by a scroll view, or the button is disabled, registered again or exits. Highlighting
 * goes through setHighlighted, which also changes the look and the zoom.
 */
#include "Engine/Ui/ControlButton.h"

#include <algorithm>

#include "Engine/Render/LabelProtocol.h"

namespace engine {

namespace {

constexpr Point kCentre{0.5f, 0.5f};
// Titles draw over backgrounds.
constexpr int kBackgroundZ = 0;
constexpr int kTitleZ = 1;

}  // namespace

ControlButton* ControlButton::create() { return createAutoreleased<ControlButton>(); }

ControlButton* ControlButton::create(Node* background) { return create(nullptr, background); }

ControlButton* ControlButton::create(Node* titleLabel, Node* background) {
  ControlButton* button = create();
  if (!button) return nullptr;
  button->setBackgroundSpriteForState(background, kStateNormal);
  button->setTitleLabelForState(titleLabel, kStateNormal);
  return button;
}

bool ControlButton::init() {
  if (!Control::init()) return false;
  needsLayout();
  return true;
}

// Gives a pointer to member, so that the same code can read and write either half of a Look.
Ref<Node> ControlButton::Look::*ControlButton::member(Part part) {
  return part == Part::kBackground ? &Look::background : &Look::title;
}

Node* ControlButton::getPart(Part part, State state) const {
  // Looks up with find, since operator[] would add an empty look for each state merely asked
  // about.
  auto found = looks_.find(state);
  return found == looks_.end() ? nullptr : (found->second.*member(part)).get();
}

bool ControlButton::usedByAnotherState(Part part, Node* node, State except) const {
  return std::any_of(looks_.begin(), looks_.end(), [&](const auto& entry) {
    return entry.first != except && (entry.second.*member(part)).get() == node;
  });
}

void ControlButton::setPart(Part part, Node* node, State state) {
  Ref<Node> keep(node);
  // Holds the old node past the assignment below: if the owner had detached it, the look could be
  // its last holder, and its parent is still to be read.
  Ref<Node> old = getPart(part, state);
  looks_[state].*member(part) = node;
  // The old node leaves unless another state still shows it (as after a swap of two states' looks).
  if (old && old != keep && old->getParent() == this && !usedByAnotherState(part, old, state)) {
    removeChild(old, true);
  }
  if (node && node->getParent() != this) {
    // A node has one parent, so it leaves the former one first, without cleanup so that its
    // actions and timers go on. A node that is already a child, such as one shared by two states,
    // skips this block and is not added twice.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(kCentre);
    addChild(node, part == Part::kBackground ? kBackgroundZ : kTitleZ);
  }
  needsLayout();
}

void ControlButton::setBackgroundSpriteForState(Node* background, State state) {
  setPart(Part::kBackground, background, state);
}

Node* ControlButton::getBackgroundSpriteForState(State state) const {
  return getPart(Part::kBackground, state);
}

Node* ControlButton::getBackgroundSprite() const { return shownPart(Part::kBackground); }

void ControlButton::setTitleLabelForState(Node* label, State state) { setPart(Part::kTitle, label, state); }

Node* ControlButton::getTitleLabelForState(State state) const { return getPart(Part::kTitle, state); }

void ControlButton::setTitleForState(const std::string& title, State state) {
  Node* label = getPart(Part::kTitle, state);
  // A state without a label writes to the normal one, so the new text also appears in the other
  // states that fall back to it. A node that is no LabelProtocol is left as it is.
  if (!label) label = getPart(Part::kTitle, kStateNormal);
  if (auto* text = dynamic_cast<LabelProtocol*>(label)) text->setString(title);
  needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
  Node* label = getPart(Part::kTitle, state);
  if (!label) label = getPart(Part::kTitle, kStateNormal);
  auto* text = dynamic_cast<LabelProtocol*>(label);
  return text ? text->getString() : std::string();
}

Node* ControlButton::shownPart(Part part) const {
  Node* node = getPart(part, getState());
  return node ? node : getPart(part, kStateNormal);
}

void ControlButton::setPreferredSize(const Size& size) {
  preferredSize_ = size;
  needsLayout();
}

void ControlButton::needsLayout() {
  Node* background = shownPart(Part::kBackground);
  Node* title = shownPart(Part::kTitle);
  // Both sides must be positive: a preferred size of 120 by 0 counts as none.
  const bool preferred = preferredSize_.width > 0 && preferredSize_.height > 0;
  Size size = preferredSize_;
  if (!preferred) {
    // The size of what shows: the background, or the title alone.
    Node* sizing = background && background->getParent() == this ? background : title;
    if (sizing && sizing->getParent() == this) {
      const Size own = sizing->getContentSize();
      // The node's own scale counts: a 100 by 40 background at scale 0.5 makes a 50 by 20 button.
      size = Size(own.width * sizing->getScaleX(), own.height * sizing->getScaleY());
    } else {
      size = Size();
    }
  }
  setContentSize(size);
  const Point middle(size.width / 2, size.height / 2);
  // Nodes are compared, not states, so one shared by several states gets the same visibility on
  // each pass. Nodes the owner has detached are not touched.
  for (auto& [state, look] : looks_) {
    if (look.background && look.background->getParent() == this) {
      if (preferred) look.background->setContentSize(preferredSize_);
      look.background->setPosition(middle);
      look.background->setVisible(look.background.get() == background);
    }
    if (look.title && look.title->getParent() == this) {
      look.title->setPosition(middle);
      look.title->setVisible(look.title.get() == title);
    }
  }
}

void ControlButton::setEnabled(bool enabled) {
  // Lets go while still enabled, so the scale returns to rest; no touch-up event is sent for the
  // press.
  if (!enabled && pushed_) letGo();
  Control::setEnabled(enabled);
}

void ControlButton::setHighlighted(bool highlighted) {
  const bool was = isHighlighted();
  Control::setHighlighted(highlighted);
  // Only a real change may zoom. A repeated true would take the zoomed scale as the resting one,
  // and 1 would grow to 1.1 and then to 1.21.
  if (!zoomOnTouchDown_ || was == highlighted) return;
  if (highlighted) {
    restScaleX_ = getScaleX();
    restScaleY_ = getScaleY();
    setScaleX(restScaleX_ * kPressedZoom);
    setScaleY(restScaleY_ * kPressedZoom);
  } else {
    setScaleX(restScaleX_);
    setScaleY(restScaleY_);
  }
}

void ControlButton::letGo() {
  pushed_ = false;
  tracked_.reset();
  setHighlighted(false);
}

void ControlButton::registerWithTouchDispatcher() {
  // A new registration holds no claim: a touch that pressed the button will not end here.
  if (pushed_) letGo();
  Control::registerWithTouchDispatcher();
}

void ControlButton::onExit() {
  if (pushed_) letGo();
  Control::onExit();
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
  // While one touch holds the button, a second is refused.
  if (pushed_ || !canTakeTouches() || !isTouchInside(touch)) return false;
  pushed_ = true;
  tracked_ = touch;
  setHighlighted(true);
  // Sent last, once the press is fully recorded, because an action may disable or remove the
  // button. That calls letGo, and later moves of the touch are then ignored.
  sendActionsForControlEvents(kEventTouchDown);
  return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
  if (!pushed_ || tracked_.get() != touch) return;
  // A scroll view around the button took this touch over to drag: let go without acting.
  if (isTouchTakenByScrollView(touch)) {
    letGo();
    return;
  }
  const bool inside = isTouchInside(touch);
  // Leaving the button only drops the highlight; the touch is still followed, and coming back
  // highlights again.
  if (inside != isHighlighted()) setHighlighted(inside);
  sendActionsForControlEvents(inside ? kEventTouchDragInside : kEventTouchDragOutside);
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
  if (!pushed_ || tracked_.get() != touch) return;
  const bool taken = isTouchTakenByScrollView(touch);
  // Measured before letGo shrinks the button: one 100 wide at rest is 110 wide while zoomed, so a
  // release 53 from its centre still counts as inside.
  const bool inside = isTouchInside(touch);
  // The button is back at rest before any action runs, so an action can disable or remove it
  // freely.
  letGo();
  if (taken) return;
  sendActionsForControlEvents(inside ? kEventTouchUpInside : kEventTouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch* touch, Event*) {
  if (pushed_ && tracked_.get() == touch) letGo();
}

}  // namespace engine
