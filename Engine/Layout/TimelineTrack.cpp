/*
 * Turns the text of a timeline's keys into values, moves those values on and off nodes, and
 * compiles a list of keyframes into a track that plays without searching. One table holds a row
 * for each property name, with its parser, reader and writer; findTrackProperty hands out pointers
 * into it, which stay good for the life of the program, so a track can keep one. A key's text goes
 * through its row's parser into a TrackValue, which owns its frame; the TimelineTrack constructor
 * then flattens the values into samples with raw frame pointers and works out the steps between
 * neighbours.
 */
#include "Engine/Layout/TimelineTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutParse.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Node.h"

namespace engine {
namespace {

constexpr float kOpacityMax = 255;

std::optional<TrackValue> parsePosition(std::string_view text, const TrackParseContext& context) {
  const auto point = layout::parsePoint(text, context.parentSize);
  if (!point) return std::nullopt;
  return TrackValue::numbers(point->x, point->y);
}

std::optional<TrackValue> parsePair(std::string_view text, const TrackParseContext&) {
  const auto pair = layout::parsePair(text);
  if (!pair) return std::nullopt;
  return TrackValue::numbers(pair->x, pair->y);
}

std::optional<TrackValue> parseNumber(std::string_view text, const TrackParseContext&) {
  const auto number = layout::parseFloat(text);
  if (!number) return std::nullopt;
  return TrackValue::numbers(*number);
}

// A number outside 0 to 255 is refused here because roundedByte keeps just the low byte: 300 would
// reach the node as 44.
std::optional<TrackValue> parseOpacity(std::string_view text, const TrackParseContext& context) {
  auto value = parseNumber(text, context);
  if (value && (value->x < 0 || value->x > kOpacityMax)) return std::nullopt;
  return value;
}

std::optional<TrackValue> parseColor(std::string_view text, const TrackParseContext&) {
  const auto color = layout::parseColor(text);
  if (!color) return std::nullopt;
  return TrackValue::ofColor(*color);
}

std::optional<TrackValue> parseFlag(std::string_view text, const TrackParseContext&) {
  const auto flag = layout::parseBool(text);
  if (!flag) return std::nullopt;
  return TrackValue::ofFlag(*flag);
}

std::optional<TrackValue> parseFrameName(std::string_view text, const TrackParseContext&) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(std::string(text));
  if (!frame) {
    logMissing("sprite frame", text);
    return std::nullopt;
  }
  return TrackValue::ofFrame(frame);
}

// Each successful parse makes a new frame that covers the whole texture, where parseFrameName
// shares the cache's frame. Without a path function in the context the text itself is the file
// name.
std::optional<TrackValue> parsePicture(std::string_view text, const TrackParseContext& context) {
  const std::string file = context.path ? context.path(std::string(text)) : std::string(text);
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return std::nullopt;  // the cache has logged the file
  return TrackValue::ofFrame(
      SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize())));
}

TrackValue readFrame(const Node& node) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return TrackValue::ofFrame(sprite ? sprite->displayFrame() : nullptr);
}

// A node that is no sprite, or a value without a frame, leaves the node as it was. A null frame
// does occur: readFrame gives one for a node that is not a sprite.
void writeFrame(Node& node, const TrackSample& value) {
  auto* sprite = dynamic_cast<Sprite*>(&node);
  if (sprite && value.frame) sprite->setDisplayFrame(value.frame);
}

// "frame" and "picture" differ in their parser alone: both set a sprite's display frame and so
// share a kind, a reader and a writer. A row's `discrete` flag decides whether mixTrackValues and
// the track blend its values or switch them.
const TrackProperty kProperties[] = {
    {"position", TrackKind::kPosition, false, parsePosition,
     [](const Node& node) { return TrackValue::numbers(node.getPositionX(), node.getPositionY()); },
     [](Node& node, const TrackSample& value) { node.setPosition(value.x, value.y); }},
    {"scale", TrackKind::kScale, false, parsePair,
     [](const Node& node) { return TrackValue::numbers(node.getScaleX(), node.getScaleY()); },
     [](Node& node, const TrackSample& value) {
       node.setScaleX(value.x);
       node.setScaleY(value.y);
     }},
    {"rotation", TrackKind::kRotation, false, parseNumber,
     [](const Node& node) { return TrackValue::numbers(node.getRotation()); },
     [](Node& node, const TrackSample& value) { node.setRotation(value.x); }},
    {"opacity", TrackKind::kOpacity, false, parseOpacity,
     [](const Node& node) { return TrackValue::numbers(float(node.getOpacity())); },
     [](Node& node, const TrackSample& value) { node.setOpacity(roundedByte(value.x)); }},
    {"color", TrackKind::kColor, false, parseColor,
     [](const Node& node) { return TrackValue::ofColor(node.getColor()); },
     [](Node& node, const TrackSample& value) { node.setColor(value.color); }},
    {"visible", TrackKind::kVisible, true, parseFlag,
     [](const Node& node) { return TrackValue::ofFlag(node.isVisible()); },
     [](Node& node, const TrackSample& value) { node.setVisible(value.flag); }},
    {"frame", TrackKind::kFrame, true, parseFrameName, readFrame, writeFrame},
    {"picture", TrackKind::kFrame, true, parsePicture, readFrame, writeFrame},
};

// Progress outside 0 to 1 carries on past the ends: from 10 to 20 at 1.5 gives 25.
float mix(float a, float b, float t) { return a + (b - a) * t; }

// An easing that overshoots wraps the byte: from 0 to 255 at 1.2 the mix is 306, which is stored
// as 50.
uint8_t mixChannel(uint8_t a, uint8_t b, float t) { return roundedByte(mix(float(a), float(b), t)); }

}  // namespace

// Fields that are not named keep their defaults. The track's constructor counts on it: it compares
// x, y and colour for any continuous property, so a rotation's unused y must be equal in all its
// keys.
TrackValue TrackValue::numbers(float x, float y) {
  TrackValue value;
  value.x = x;
  value.y = y;
  return value;
}

TrackValue TrackValue::ofColor(Color3B color) {
  TrackValue value;
  value.color = color;
  return value;
}

TrackValue TrackValue::ofFlag(bool flag) {
  TrackValue value;
  value.flag = flag;
  return value;
}

TrackValue TrackValue::ofFrame(SpriteFrame* frame) {
  TrackValue value;
  value.frame = frame;
  return value;
}

const TrackProperty* findTrackProperty(std::string_view name) {
  for (const TrackProperty& property : kProperties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

TrackSample mixTrackValues(const TrackProperty& property, const TrackSample& a, const TrackSample& b,
                           float t) {
  // A discrete property shows the earlier value right up to the end: at 0.99 it is still a's, at 1
  // it is b's.
  if (property.discrete) return t < 1 ? a : b;
  TrackSample value = a;
  value.x = mix(a.x, b.x, t);
  value.y = mix(a.y, b.y, t);
  // Only colour tracks change the colour: the other properties carry the same one in every key.
  if (a.color != b.color) value.color = mixColors(a.color, b.color, t);
  return value;
}

// Channels round separately, halves away from zero: from 10 to 20 at 0.25 is 12.5, stored as 13.
Color3B mixColors(const Color3B& a, const Color3B& b, float t) {
  return {mixChannel(a.r, b.r, t), mixChannel(a.g, b.g, t), mixChannel(a.b, b.b, t)};
}

// Needs at least one key, since the last key is patched through keys_.back(), and needs them
// sorted by time, since locate walks forwards from key to key. Two keys at the same time are fine:
// their segment has a span of 0, but locate steps past it before it would divide by the span.
TimelineTrack::TimelineTrack(const TrackProperty& property, const std::vector<Keyframe>& keys)
    : property_(&property), discrete_(property.discrete) {
  keys_.reserve(keys.size());
  for (const Keyframe& key : keys) {
    // The samples keep bare pointers, so the track holds a reference to each frame for as long as
    // it lives. A frame that several keys name is held once per key.
    if (key.value.frame) frames_.push_back(key.value.frame);
    Key& compiled = keys_.emplace_back();
    compiled.time = key.time;
    compiled.value = key.value.sample();
    compiled.easing = key.easing;
  }
  for (size_t i = 0; i + 1 < keys_.size(); ++i) {
    Key& key = keys_[i];
    const Key& next = keys_[i + 1];
    // With keys at 0 and 2 seconds whose x is 10 and 30, the span is 2 and dx is 20; at 0.5
    // seconds a linear easing gives 0.25, and Place::x() returns 10 + 20 * 0.25 = 15.
    key.next = next.time;
    key.span = next.time - key.time;
    key.dx = next.value.x - key.value.x;
    key.dy = next.value.y - key.value.y;
    key.colorMoves = key.value.color != next.value.color;
    // A continuous value that holds between two keys needs no easing: the mix would give it back unchanged.
    key.holds =
        !property.discrete && key.value.x == next.value.x && key.value.y == next.value.y && !key.colorMoves;
  }
  // No finite time reaches infinity, so the search in locate stops at the last key; `holds` then
  // makes it return before it takes the address of a following key.
  keys_.back().next = std::numeric_limits<float>::infinity();
  keys_.back().holds = true;
  last_ = uint32_t(keys_.size() - 1);
}

}  // namespace engine
