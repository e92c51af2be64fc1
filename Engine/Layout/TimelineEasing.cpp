/*
 * Turns the easing text of a layout into a kind and a parameter, and works out the curves that
 * need more than the inline cases. parse accepts a name with an optional number after a colon,
 * such as "in:3". applyOther then maps a time to a progress value, building most "in" and "inout"
 * curves by mirroring the matching "out" curve.
 */
#include "Engine/Layout/TimelineEasing.h"

#include <cmath>
#include <numbers>

#include "Engine/Layout/LayoutParse.h"

namespace engine {
namespace {

using Kind = TimelineEasing::Kind;

constexpr float kDefaultRate = 2;
constexpr float kDefaultPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

struct NamedKind {
  std::string_view name;
  Kind kind;
  float defaultParameter;
};

// Names match exactly, case included. The parameter is a rate for in, out and inout and a period
// for the elastic kinds; the rows with 0 do not use it.
constexpr NamedKind kKinds[] = {
    {"linear", Kind::kLinear, 0},
    {"instant", Kind::kInstant, 0},
    {"in", Kind::kIn, kDefaultRate},
    {"out", Kind::kOut, kDefaultRate},
    {"inout", Kind::kInOut, kDefaultRate},
    {"backin", Kind::kBackIn, 0},
    {"backout", Kind::kBackOut, 0},
    {"backinout", Kind::kBackInOut, 0},
    {"bouncein", Kind::kBounceIn, 0},
    {"bounceout", Kind::kBounceOut, 0},
    {"bounceinout", Kind::kBounceInOut, 0},
    {"elasticin", Kind::kElasticIn, kDefaultPeriod},
    {"elasticout", Kind::kElasticOut, kDefaultPeriod},
    {"elasticinout", Kind::kElasticInOut, kDefaultPeriod},
};

// Four parabolas that meet at 1, each later one shallower. At t = 0.5 the second applies: 7.5625 *
// 0.04545 squared + 0.75 gives about 0.7656.
float bounceOut(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1 / kSpan) return kScale * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
  // Returns the ends exactly; at t = 1 the decaying sine would still leave the result slightly off
  // 1.
  if (t <= 0 || t >= 1) return t;
  // A quarter period makes the sine start at -1, so the curve leaves from 0.
  const float shift = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi_v<float> / period) + 1;
}

}  // namespace

std::optional<TimelineEasing> TimelineEasing::parse(std::string_view text) {
  const size_t colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  for (const NamedKind& named : kKinds) {
    if (named.name != name) continue;
    TimelineEasing easing{named.kind, named.defaultParameter};
    if (colon != std::string_view::npos) {
      const auto parameter = layout::parseFloat(text.substr(colon + 1));
      // Zero and negative values are refused, since the parameter is used as a divisor by kOut and
      // the elastic kinds.
      if (!parameter || *parameter <= 0) return std::nullopt;
      easing.parameter = *parameter;
    }
    // Rate 2, given or by default, switches to the kinds worked out inline. The inner tests leave
    // an elastic period of 2 alone.
    if (easing.parameter == kDefaultRate) {
      if (easing.kind == Kind::kIn) easing.kind = Kind::kSquareIn;
      if (easing.kind == Kind::kOut) easing.kind = Kind::kRootOut;
      if (easing.kind == Kind::kInOut) easing.kind = Kind::kSquareInOut;
    }
    return easing;
  }
  return std::nullopt;
}

float TimelineEasing::libmPower(float x, float rate) { return std::pow(x, rate); }

float TimelineEasing::applyOther(float t) const {
  switch (kind) {
    case Kind::kLinear:
    case Kind::kSquareIn:
    case Kind::kRootOut:
    case Kind::kSquareInOut:
      // apply has to settle these four itself; if it called back here, the two would recurse
      // without end.
      return apply(t);  // worked out inline
    case Kind::kInstant:
      return t < 1 ? 0 : 1;
    case Kind::kIn:
      return power(t, parameter);
    case Kind::kOut:
      return power(t, 1 / parameter);
    case Kind::kInOut:
      return inOut(t, parameter);
    case Kind::kBackIn:
      // Dips below 0 first: t = 0.5 gives about -0.088.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Kind::kBackOut:
      t -= 1;
      return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    case Kind::kBackInOut:
      // Each half of the time runs over a full unit and is scaled to half the progress; both
      // formulas give 0.5 at the middle.
      t *= 2;
      if (t < 1) return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot) / 2;
      t -= 2;
      return t * t * ((kBackInOutOvershoot + 1) * t + kBackInOutOvershoot) / 2 + 1;
    case Kind::kBounceIn:
      // The "out" curve with time and progress both reversed.
      return 1 - bounceOut(1 - t);
    case Kind::kBounceOut:
      return bounceOut(t);
    case Kind::kBounceInOut:
      return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    case Kind::kElasticIn:
      return 1 - elasticOut(1 - t, parameter);
    case Kind::kElasticOut:
      return elasticOut(t, parameter);
    case Kind::kElasticInOut:
      return t < 0.5f ? (1 - elasticOut(1 - 2 * t, parameter)) / 2
                      : (1 + elasticOut(2 * t - 1, parameter)) / 2;
  }
  return t;
}

}  // namespace engine
