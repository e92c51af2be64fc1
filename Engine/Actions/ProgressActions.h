#pragma once
// Actions that move the percentage of a node that is a ProgressTarget. Run on any other node they log an
// assertion and do nothing.

#include "Engine/Actions/Action.h"

namespace engine {

class ProgressTarget;

class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool init(float duration, float fromPercentage, float toPercentage);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  ProgressTarget* progress_ = nullptr;
  float from_ = 0;
  float to_ = 0;
};

// From the percentage the node shows when the action starts.
class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(float duration, float percentage);
  bool init(float duration, float percentage);
  void startWithTarget(Node* target) override;
};

}  // namespace engine
