#include "Engine/Actions/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Engine/Core/Log.h"

namespace engine {

bool ActionEase::init(ActionInterval* action) {
  if (!ENGINE_ASSERT(action, "ease: the action is null")) return false;
  inner_ = action;
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

namespace curves {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kExponent = 10;

// The bounces of bounceOut: below `end` the curve is kBounceSteepness (t - centre)^2 + floor.
struct Bounce {
  float end, centre, floor;
};
constexpr float kBounceSteepness = 7.5625f;
constexpr std::array<Bounce, 4> kBounces{{{1 / 2.75f, 0, 0},
                                          {2 / 2.75f, 1.5f / 2.75f, 0.75f},
                                          {2.5f / 2.75f, 2.25f / 2.75f, 0.9375f},
                                          {1, 2.625f / 2.75f, 0.984375f}}};

bool atEnd(float t) { return t <= 0 || t >= 1; }

// Both halves of an in-out curve from the in curve.
template <typename In>
float inOutOf(float t, In in) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float in(float t, float rate) { return std::pow(t, rate); }
float out(float t, float rate) { return std::pow(t, 1 / rate); }
float inOut(float t, float rate) {
  return inOutOf(t, [&](float x) { return std::pow(x, rate); });
}

float sineIn(float t, float) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t, float) { return std::sin(t * kPi / 2); }
float sineInOut(float t, float) { return (1 - std::cos(kPi * t)) / 2; }

float exponentialIn(float t, float) { return t <= 0 ? 0 : std::pow(2.0f, kExponent * (t - 1)); }
float exponentialOut(float t, float) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -kExponent * t); }
float exponentialInOut(float t, float) {
  return atEnd(t) ? t : inOutOf(t, [](float x) { return exponentialIn(x, 0); });
}

float backIn(float t, float) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float backOut(float t, float) { return 1 - backIn(1 - t, 0); }
float backInOut(float t, float) {
  const float s = kBackInOutOvershoot;
  return inOutOf(t, [&](float x) { return x * x * ((s + 1) * x - s); });
}

float elasticIn(float t, float period) {
  if (atEnd(t)) return t;
  const float shift = period / 4;
  const float u = t - 1;
  return -std::pow(2.0f, kExponent * u) * std::sin((u - shift) * 2 * kPi / period);
}
float elasticOut(float t, float period) { return atEnd(t) ? t : 1 - elasticIn(1 - t, period); }
float elasticInOut(float t, float period) {
  return atEnd(t) ? t : inOutOf(t, [&](float x) { return elasticIn(x, period); });
}

float bounceOut(float t, float) {
  for (const Bounce& bounce : kBounces) {
    if (t < bounce.end) return kBounceSteepness * (t - bounce.centre) * (t - bounce.centre) + bounce.floor;
  }
  return 1;
}
float bounceIn(float t, float) { return 1 - bounceOut(1 - t, 0); }
float bounceInOut(float t, float) {
  return inOutOf(t, [](float x) { return bounceIn(x, 0); });
}

}  // namespace curves

}  // namespace engine
