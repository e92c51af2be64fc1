#pragma once
// The animated properties of a timeline and the keys of one node's property. Continuous properties
// (position, scale, rotation, skew, opacity, colour) move between keys; discrete ones (visible, frame,
// picture) change at a key and hold until the next.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Layout/TimelineEasing.h"
#include "Engine/Render/SpriteFrame.h"

namespace engine {

class Node;

// A value as it is written to a node: plain numbers, and a frame that the track or the caller holds.
struct TrackSample {
  float x = 0, y = 0;
  Color3B color;
  bool flag = false;
  SpriteFrame* frame = nullptr;
};

// One value of any animated property; each property uses the fields it needs.
struct TrackValue {
  float x = 0, y = 0;  // position, scale and skew; x alone for rotation and opacity
  Color3B color;
  bool flag = false;
  Ref<SpriteFrame> frame;

  static TrackValue numbers(float x, float y = 0);
  static TrackValue ofColor(Color3B color);
  static TrackValue ofFlag(bool flag);
  static TrackValue ofFrame(SpriteFrame* frame);

  TrackSample sample() const { return {x, y, color, flag, frame.get()}; }
};

struct TrackParseContext {
  Size parentSize;                                      // percentages of positions
  std::function<std::string(const std::string&)> path;  // joins a picture to the root path
};

struct TrackProperty {
  std::string_view name;
  bool discrete;
  std::optional<TrackValue> (*parse)(std::string_view text, const TrackParseContext& context);
  TrackValue (*read)(const Node& node);
  void (*write)(Node& node, const TrackSample& value);
};

// Null when no property has that name. "frame" and "picture" apply to sprites only.
const TrackProperty* findTrackProperty(std::string_view name);

struct Keyframe {
  float time = 0;
  TrackValue value;
  TimelineEasing easing;
};

// uint8_t(std::lround(value)), to the bit, without the call: halves away from zero, and the wrap of a byte
// for values outside 0 to 255 (an easing that overshoots). Beyond 2^23, and for NaN, lround itself.
inline uint8_t roundedByte(float value) {
  if (!(std::fabs(value) < 8388608.0f)) return uint8_t(std::lround(value));
  // Below 2^23 the whole part is exact as an int, and the rest exact as a float.
  const int whole = int(value);
  const float rest = value - float(whole);
  return uint8_t(whole + int(rest >= 0.5f) - int(rest <= -0.5f));
}

// Each channel between a and b at progress t, rounded as the opacity is.
Color3B mixColors(const Color3B& a, const Color3B& b, float t);

// The value between a and b at progress t in [0, 1].
TrackSample mixTrackValues(const TrackProperty& property, const TrackSample& a, const TrackSample& b,
                           float t);

// One property's keys made ready for playing, never changed once made: the reads of one file share it, and
// each playing manager keeps its own cursor into it. Each key carries what the frames between it and the
// next key need (the span, the steps to the next value), so a sample neither searches nor copies a key.
class TimelineTrack {
 public:
  // Keys sorted by time, at least one.
  TimelineTrack(const TrackProperty& property, const std::vector<Keyframe>& keys);

  const TrackProperty& property() const { return *property_; }
  float firstTime() const { return keys_.front().time; }
  float lastTime() const { return keys_.back().time; }
  const TrackSample& firstValue() const { return keys_.front().value; }

  // The value at a time: the first key's before it, the last key's after it, eased between two keys.
  // `cursor` is the caller's, kept from one sample to the next: it starts the search for the key. Inline:
  // every playing channel samples once a frame.
  [[gnu::always_inline]] void sample(float time, uint32_t& cursor, TrackSample& value) const {
    const Key* keys = keys_.data();
    if (time <= keys[0].time) {
      value = keys[0].value;
      return;
    }
    // Frames move forwards: the segment of the last sample, or one of the next few, nearly always holds.
    uint32_t at = cursor;
    if (at > last_ || keys[at].time > time) at = 0;
    while (at < last_ && keys[at + 1].time <= time) ++at;
    cursor = at;
    const Key& from = keys[at];
    if (at == last_ || from.holds) {
      value = from.value;
      return;
    }
    const Key& to = keys[at + 1];
    const float progress = (time - from.time) / from.span;
    const float eased =
        from.easing.kind == TimelineEasing::Kind::kLinear ? progress : from.easing.apply(progress);
    if (discrete_) {
      value = eased < 1 ? from.value : to.value;
      return;
    }
    value = from.value;
    value.x = from.value.x + from.dx * eased;
    value.y = from.value.y + from.dy * eased;
    if (from.value.color != to.value.color) value.color = mixColors(from.value.color, to.value.color, eased);
  }

 private:
  struct Key {
    float time = 0;
    TrackSample value;
    TimelineEasing easing;
    // Towards the next key: its time less this one's, its numbers less this one's, and whether the value
    // holds until then (no easing needed).
    float span = 0;
    float dx = 0, dy = 0;
    bool holds = false;
  };

  const TrackProperty* property_;
  bool discrete_;
  std::vector<Key> keys_;
  uint32_t last_ = 0;                     // the last key's index
  std::vector<Ref<SpriteFrame>> frames_;  // the frames that the keys name
};

using SharedTrack = std::shared_ptr<const TimelineTrack>;

}  // namespace engine
