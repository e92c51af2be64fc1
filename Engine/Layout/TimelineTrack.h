#pragma once
// The animated properties of a timeline and the keys of one node's property. Continuous properties
// (position, scale, rotation, skew, opacity, colour) move between keys; discrete ones (visible, frame,
// picture) change at a key and hold until the next.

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
  void (*write)(Node& node, const TrackValue& value);
};

// Null when no property has that name. "frame" and "picture" apply to sprites only.
const TrackProperty* findTrackProperty(std::string_view name);

struct Keyframe {
  float time = 0;
  TrackValue value;
  TimelineEasing easing;
};

// Sorted keys, never changed once made: shared by the reads of one file.
using SharedKeyframes = std::shared_ptr<const std::vector<Keyframe>>;

// The value between a and b at progress t in [0, 1].
TrackValue mixTrackValues(const TrackProperty& property, const TrackValue& a, const TrackValue& b, float t);
// The value of sorted keys at a time: the first key's before it, the last key's after it.
TrackValue sampleKeyframes(const TrackProperty& property, const std::vector<Keyframe>& keys, float time);

}  // namespace engine
