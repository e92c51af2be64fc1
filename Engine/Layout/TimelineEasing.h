#pragma once
// How a timeline moves from one key to the next: the easing of the segment that STARTS at a key.
// Written "linear" (the default), "instant" (holds the key's value until the next key), "in", "out",
// "inout" (rate after a colon, 2 by default: "out:3"), "backin", "backout", "backinout", "bouncein",
// "bounceout", "bounceinout", "elasticin", "elasticout", "elasticinout" (period after a colon, 0.3).

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct TimelineEasing {
  enum class Kind : uint8_t {
    kLinear,
    // The powers at the rate of 2, all but every layout's: told apart when parsed, so that a frame neither
    // looks at the rate nor divides by it.
    kSquareIn,
    kRootOut,
    kSquareInOut,
    kInstant,
    kIn,
    kOut,
    kInOut,
    kBackIn,
    kBackOut,
    kBackInOut,
    kBounceIn,
    kBounceOut,
    kBounceInOut,
    kElasticIn,
    kElasticOut,
    kElasticInOut,
  };

  Kind kind = Kind::kLinear;
  float parameter = 0;

  static std::optional<TimelineEasing> parse(std::string_view text);
  // Eased progress for t in [0, 1]; 0 and 1 map to themselves. Inline: every playing key samples its
  // easing once a frame, nearly always one of these.
  [[gnu::always_inline]] float apply(float t) const {
    if (kind == Kind::kLinear) return t;
    if (kind == Kind::kRootOut) return power(t, 0.5f);
    if (kind == Kind::kSquareIn) return power(t, 2);
    if (kind == Kind::kSquareInOut) return inOut(t, 2);
    return applyOther(t);
  }

  // x to a rate, for the easings, with std::pow's float to the bit: the rules wait on timelines, so a
  // value must not move by a rounding. Between 0 and 1, x * x in double is exact and a double square root
  // nearly so; rounded to float they give pow's result unless they lie within a hair of the midpoint
  // between two floats, where pow's own rounding may fall either way. Those few, and every other rate, go
  // to pow. The tests compare every float between 0 and 1 with pow.
  [[gnu::always_inline]] static float power(float x, float rate) {
    if (!(x > 0 && x < 1) || (rate != 2 && rate != 0.5f)) return libmPower(x, rate);
    const double exact = rate == 2 ? double(x) * double(x) : std::sqrt(double(x));
    if (!(exact >= FLT_MIN)) return libmPower(x, rate);
    // The 29 bits of the double that rounding to float drops, against half a float's step: 1/256 of a step
    // from the midpoint is far more than pow's error.
    constexpr uint64_t kDropped = (uint64_t(1) << 29) - 1, kHalf = uint64_t(1) << 28, kMargin = kHalf >> 7;
    const uint64_t dropped = std::bit_cast<uint64_t>(exact) & kDropped;
    const uint64_t fromMidpoint = dropped > kHalf ? dropped - kHalf : kHalf - dropped;
    return fromMidpoint > kMargin ? float(exact) : libmPower(x, rate);
  }
  // std::pow itself. Out of line and opaque to the optimiser: with a rate it knows to be 2, the compiler
  // would put its own x * x in pow's place, which rounds the midpoints apart from pow.
  [[gnu::noinline, gnu::noipa]] static float libmPower(float x, float rate);

 private:
  static float inOut(float t, float rate) {
    t *= 2;
    return t < 1 ? 0.5f * power(t, rate) : 1 - 0.5f * power(2 - t, rate);
  }
  // The other kinds.
  float applyOther(float t) const;
};

}  // namespace engine
