#pragma once
// How a timeline moves from one key to the next: the easing of the segment that STARTS at a key.
// Written "linear" (the default), "instant" (holds the key's value until the next key), "in", "out",
// "inout" (rate after a colon, 2 by default: "out:3"), "backin", "backout", "backinout", "bouncein",
// "bounceout", "bounceinout", "elasticin", "elasticout", "elasticinout" (period after a colon, 0.3).

#include <optional>
#include <string_view>

namespace engine {

struct TimelineEasing {
  enum class Kind {
    kLinear,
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
  // Eased progress for t in [0, 1]; 0 and 1 map to themselves.
  float apply(float t) const;
};

}  // namespace engine
