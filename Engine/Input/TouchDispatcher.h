#pragma once
// Hands each touch to the registered delegates one by one, lower priority first; at equal priority the later
// registered is asked first (a dialog opened over another). Delegates may be added, re-prioritised or removed
// during dispatch: changes take effect for the next touch, and a removed delegate is asked nothing more.
// A delegate that is a counted object is retained while registered and held through each call, so a button
// can remove its own dialog. Owned by the director.

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Input/TouchDelegate.h"

namespace engine {

class TouchDispatcher : public Object {
 public:
  TouchDispatcher();
  ~TouchDispatcher() override;

  void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  void setPriority(int priority, TouchDelegate* delegate);
  bool isRegistered(const TouchDelegate* delegate) const;

  // Switches all dispatch off and on (the game blocks input while it loads).
  void setDispatchEvents(bool enabled) { enabled_ = enabled; }
  bool isDispatchEvents() const { return enabled_; }

  // Called by the platform loop and the test driver, in design units.
  void touchBegan(int id, Point location);
  void touchMoved(int id, Point location);
  void touchEnded(int id, Point location);
  void touchCancelled(int id, Point location);
  // Touches that are down now.
  size_t activeTouches() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
  bool enabled_ = true;
};

}  // namespace engine
