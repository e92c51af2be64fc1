#pragma once
// An action that does nothing for its duration: the wait between the steps of a sequence.

#include "Engine/Actions/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  bool init(float duration) { return initWithDuration(duration); }
  void update(float t) override;
};

}  // namespace engine
