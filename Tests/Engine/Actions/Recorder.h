#pragma once
// An interval action that records how it is driven: the progress values it is given and whether anything
// stepped it directly.

#include <vector>

#include "Engine/Actions/Action.h"

namespace engine {

class Recorder : public ActionInterval {
 public:
  static Recorder* create(float duration, bool* destroyed = nullptr) {
    auto* recorder = createAutoreleased<Recorder>(duration);
    recorder->destroyed_ = destroyed;
    return recorder;
  }
  bool init(float duration) { return initWithDuration(duration); }
  ~Recorder() override {
    if (destroyed_) *destroyed_ = true;
  }
  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    ++starts;
  }
  void step(float dt) override {
    ++steps;
    ActionInterval::step(dt);
  }
  void update(float t) override { updates.push_back(t); }
  void stop() override {
    ++stops;
    ActionInterval::stop();
  }

  std::vector<float> updates;
  int starts = 0, steps = 0, stops = 0;

 private:
  bool* destroyed_ = nullptr;
};

}  // namespace engine
