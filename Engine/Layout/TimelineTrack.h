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

// What a property sets on a node, so that a playing track writes it without a call through the table.
enum class TrackKind : uint8_t { kPosition, kScale, kRotation, kOpacity, kColor, kVisible, kFrame };

struct TrackProperty {
  std::string_view name;
  TrackKind kind;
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
  // Below 2^23 the value and a half add exactly in double, and truncating the sum rounds halves away from 0.
  return uint8_t(int(double(value) + std::copysign(0.5, double(value))));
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
  struct Key {
    float time = 0;
    // The next key's time (infinite for the last key): the segment that starts here ends there.
    float next = 0;
    TrackSample value;
    TimelineEasing easing;
    // Towards the next key: its time less this one's and its numbers less this one's.
    float span = 0;
    float dx = 0, dy = 0;
    bool holds = false;       // the value holds until the next key (no easing needed), or this is the last
    bool colorMoves = false;  // the colour differs from the next key's
  };

  // Where a time falls: on a key's own value (`to` null), or between `from` and `to` at an eased progress.
  struct Place {
    const Key* from;
    const Key* to;
    float eased;

    // The numbers of a continuous property there, and its colour.
    float x() const { return to ? from->value.x + from->dx * eased : from->value.x; }
    float y() const { return to ? from->value.y + from->dy * eased : from->value.y; }
    Color3B color() const {
      return to && from->colorMoves ? mixColors(from->value.color, to->value.color, eased)
                                    : from->value.color;
    }
    // The key whose value a discrete property shows there.
    const TrackSample& held() const { return to && !(eased < 1) ? to->value : from->value; }
  };

  // Keys sorted by time, at least one.
  TimelineTrack(const TrackProperty& property, const std::vector<Keyframe>& keys);

  const TrackProperty& property() const { return *property_; }
  float firstTime() const { return keys_.front().time; }
  float lastTime() const { return keys_.back().time; }
  const TrackSample& firstValue() const { return keys_.front().value; }

  const Key* firstKey() const { return keys_.data(); }

  // The place of a time: the first key's before it, the last key's after it, eased between two keys.
  // `cursor` is the caller's, one of this track's keys (the first to begin with), kept from one sample to the
  // next: it starts the search for the key. Inline: every playing channel samples once a frame.
  [[gnu::always_inline]] Place locate(float time, const Key*& cursor) const {
    return locate(keys_.data(), time, cursor);
  }
  // The same for the track whose first key is `first`.
  [[gnu::always_inline]] static Place locate(const Key* first, float time, const Key*& cursor) {
    // Frames move forwards: the segment of the last sample, or one of the next few, nearly always holds.
    const Key* from = cursor;
    if (!(time > from->time && time < from->next)) {
      if (time <= first->time) return {first, nullptr, 0};
      if (from->time > time) from = first;
      while (time >= from->next) ++from;
      cursor = from;
    }
    if (from->holds) return {from, nullptr, 0};
    return {from, from + 1, from->easing.apply((time - from->time) / from->span)};
  }

  // The whole value at a time, with the cursor as the index of a key (any other number starts the search
  // from the first key).
  void sample(float time, uint32_t& cursor, TrackSample& value) const {
    const Key* at = cursor <= last_ ? &keys_[cursor] : keys_.data();
    const Place place = locate(time, at);
    cursor = uint32_t(at - keys_.data());
    if (discrete_) {
      value = place.held();
      return;
    }
    value = place.from->value;
    value.x = place.x();
    value.y = place.y();
    value.color = place.color();
  }

 private:
  const TrackProperty* property_;
  bool discrete_;
  std::vector<Key> keys_;
  uint32_t last_ = 0;                     // the last key's index
  std::vector<Ref<SpriteFrame>> frames_;  // the frames that the keys name
};

using SharedTrack = std::shared_ptr<const TimelineTrack>;

}  // namespace engine
