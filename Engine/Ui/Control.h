#pragma once
// The base of widgets that take touches and report what happened to them: enabled, selected and highlighted
// flags, a touch priority, and target/action pairs per event. A control registers with the touch dispatcher
// while it is in the running scene; a hidden control (itself or through an ancestor) or a disabled one takes
// no touch. Inside a scroll view a control claims touches without swallowing them, so that the scroll view
// can still be dragged from it, and it lets go of a touch that drags the scroll view.
//
// Targets are not retained (they are usually the screen that owns the control); each is held through its
// call, so an action may remove the control, its target or both.

#include <vector>

#include "Engine/Core/Selector.h"
#include "Engine/Scene/Layer.h"

namespace engine {

class ScrollView;

// The priority of ordinary controls, menus and scroll views: after popups (-128) and the widgets above them,
// before layers that claim every touch (0).
inline constexpr int kDefaultTouchPriority = -1;

class Control : public Layer {
 public:
  // States, as bits; a control shows one at a time.
  enum State : unsigned {
    kStateNormal = 1,
    kStateHighlighted = 2,
    kStateDisabled = 4,
    kStateSelected = 8,
  };
  // Events, as bits: several can be bound to one action at once.
  enum EventType : unsigned {
    kEventTouchDown = 1 << 0,
    kEventTouchDragInside = 1 << 1,
    kEventTouchDragOutside = 1 << 2,
    kEventTouchUpInside = 1 << 3,
    kEventTouchUpOutside = 1 << 4,
    kEventValueChanged = 1 << 5,
  };

  Control();
  ~Control() override;
  bool init() override;

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  // Disabled over highlighted over selected over normal.
  State getState() const;

  // A value kept for the owner's use; it never changes the live registration (only setTouchPriority does).
  void setDefaultTouchPriority(int priority) { defaultTouchPriority_ = priority; }
  int getDefaultTouchPriority() const { return defaultTouchPriority_; }

  void addTargetWithActionForControlEvents(Object* target, ObjectSelector action, unsigned events);
  // A null action removes every action of the target for those events; a null target every target's.
  void removeTargetWithActionForControlEvents(Object* target, ObjectSelector action, unsigned events);
  // Calls the actions bound to any of the events, in the order they were bound, with this control as sender.
  void sendActionsForControlEvents(unsigned events);

  // Whether the touch lies on the control and on the visible part of every scroll view around it.
  virtual bool isTouchInside(Touch* touch) const;
  // Whether the control can take a touch now: enabled and visible through every ancestor.
  bool canTakeTouches() const;

  void registerWithTouchDispatcher() override;
  void onExit() override;

 protected:
  // Called when a flag changes; controls update their look here.
  virtual void needsLayout() {}
  // The nearest scroll view around this control, or null.
  ScrollView* enclosingScrollView() const;
  // Whether this touch has been taken over by a scroll view around the control (it is dragging it).
  bool isTouchTakenByScrollView(Touch* touch) const;

 private:
  struct Binding {
    Object* target;
    ObjectSelector action;
    unsigned events;
  };
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  int defaultTouchPriority_ = kDefaultTouchPriority;
  std::vector<Binding> bindings_;
};

}  // namespace engine
