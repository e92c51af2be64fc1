#pragma once
// The event that runs now, or none: the network client stores each event reply's record here (replacing the
// previous one) and drops it when the reply names no event. Owned by the model registry; the event goes when
// the connection is lost.

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/EventProperty.h"
#include "Classes/Modles/ModleSlot.h"

namespace kz {

class EventModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kEvent;
  // Event ids below this mean that no event runs.
  static constexpr int kFirstEventId = 1;

  void resetAccountData() override { event_.reset(); }

  EventProperty* getEvent() const { return event_.get(); }
  // Holds the record (retained) in place of the previous one; null drops it.
  void setEvent(EventProperty* event) { event_ = event; }

 private:
  engine::Ref<EventProperty> event_;
};

}  // namespace kz
