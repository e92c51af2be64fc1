/*
 * Reads the text of a node's properties into each kind a loader may ask for, and records which
 * properties the loaders have used. The parsing happens in the PropertyValue constructor, so the
 * getters do no text work of their own. They go through take, which finds a value by name and
 * marks it, and then hand out the text or the ready-parsed member. What stays unmarked comes back
 * from untaken, which is meaningful once the loaders are done.
 */
#include "Engine/Layout/LayoutProperties.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutParse.h"

namespace engine {

namespace {

constexpr size_t kTakenBits = 64;

}  // namespace

// The parsers read this->text, because the parameter of the same name has been moved from by then.
// Members initialise in the order the struct declares them, so text has to stay declared ahead of
// the parsed ones. A kind the text does not read as is left empty, and nothing is logged here.
PropertyValue::PropertyValue(std::string name, std::string text)
    : name(std::move(name)),
      text(std::move(text)),
      number(layout::parseFloat(this->text)),
      whole(layout::parseInt(this->text)),
      flag(layout::parseBool(this->text)),
      lengths(layout::parseLengths(this->text)),
      pair(layout::parsePair(this->text)),
      rect(layout::parseRect(this->text)),
      color(layout::parseColor(this->text)),
      blend(layout::parseBlend(this->text)) {}

LayoutProperties::LayoutProperties(Context context, std::span<const PropertyValue> values)
    : context_(std::move(context)), values_(values) {
  // With 80 values the first 64 use takenBits_ and this vector gets 16 entries, all false; a usual
  // node allocates nothing.
  if (values.size() > kTakenBits) moreTaken_.resize(values.size() - kTakenBits);
}

bool LayoutProperties::has(std::string_view name) const {
  return std::any_of(values_.begin(), values_.end(),
                     [&](const PropertyValue& value) { return value.name == name; });
}

bool LayoutProperties::taken(size_t index) const {
  // Index 70 is looked up as moreTaken_[6]; take writes with the same split.
  return index < kTakenBits ? (takenBits_ >> index) & 1 : bool(moreTaken_[index - kTakenBits]);
}

std::optional<size_t> LayoutProperties::take(std::string_view name) {
  // Loaders ask for every property their class knows, and a node gives few: most names are told apart by
  // their length and first letter.
  for (size_t index = 0; index < values_.size(); ++index) {
    const std::string& given = values_[index].name;
    // The sizes are equal once front is reached, so testing given for emptiness covers name as
    // well.
    if (given.size() != name.size() || (!given.empty() && given.front() != name.front()) || given != name)
      continue;
    // A name occurs once among the values, so a taken match ends the search instead of looking
    // further.
    if (taken(index)) return std::nullopt;
    if (index < kTakenBits) {
      // The one must be 64 bits wide: shifting a plain int by, say, 40 would be undefined.
      takenBits_ |= uint64_t(1) << index;
    } else {
      moreTaken_[index - kTakenBits] = true;
    }
    return index;
  }
  return std::nullopt;
}

std::optional<std::string> LayoutProperties::takeText(std::string_view name) {
  const auto index = take(name);
  if (!index) return std::nullopt;
  return values_[*index].text;
}

std::optional<std::string> LayoutProperties::takeTranslated(std::string_view name) {
  const auto index = take(name);
  if (!index) return std::nullopt;
  const std::string& text = values_[*index].text;
  return context_.translate ? context_.translate(text) : text;
}

std::optional<std::string> LayoutProperties::takePath(std::string_view name) {
  const auto index = take(name);
  if (!index) return std::nullopt;
  const std::string& file = values_[*index].text;
  return context_.path ? context_.path(file) : file;
}

// The property is marked taken before its value is checked. An unreadable one is therefore
// reported here once, as the wrong kind, and not a second time by untaken as unknown.
template <typename T>
std::optional<T> LayoutProperties::takeParsed(std::string_view name, std::string_view kind,
                                              std::optional<T> PropertyValue::*parsed) {
  const auto index = take(name);
  if (!index) return std::nullopt;
  const PropertyValue& value = values_[*index];
  if (!(value.*parsed)) complain(fmt::format("{}=\"{}\" is not a {}", name, value.text, kind));
  return value.*parsed;
}

std::optional<float> LayoutProperties::takeFloat(std::string_view name) {
  return takeParsed(name, "number", &PropertyValue::number);
}

std::optional<int> LayoutProperties::takeInt(std::string_view name) {
  return takeParsed(name, "whole number", &PropertyValue::whole);
}

std::optional<bool> LayoutProperties::takeBool(std::string_view name) {
  return takeParsed(name, "flag", &PropertyValue::flag);
}

std::optional<Point> LayoutProperties::takePoint(std::string_view name) {
  const auto lengths = takeParsed(name, "point", &PropertyValue::lengths);
  if (!lengths) return std::nullopt;
  // The percentages are resolved at this point because the compiled value is shared by builds
  // whose parents differ in size.
  return lengths->resolve(context_.parentSize);
}

std::optional<Size> LayoutProperties::takeSize(std::string_view name) {
  const auto lengths = takeParsed(name, "size", &PropertyValue::lengths);
  if (!lengths) return std::nullopt;
  const Point resolved = lengths->resolve(context_.parentSize);
  return Size(resolved.x, resolved.y);
}

std::optional<Point> LayoutProperties::takePair(std::string_view name) {
  return takeParsed(name, "number or pair", &PropertyValue::pair);
}

std::optional<Rect> LayoutProperties::takeRect(std::string_view name) {
  return takeParsed(name, "rectangle", &PropertyValue::rect);
}

std::optional<Color3B> LayoutProperties::takeColor(std::string_view name) {
  return takeParsed(name, "colour", &PropertyValue::color);
}

std::optional<BlendFunc> LayoutProperties::takeBlend(std::string_view name) {
  return takeParsed(name, "blend function", &PropertyValue::blend);
}

std::vector<std::string> LayoutProperties::untaken() const {
  std::vector<std::string> names;
  for (size_t index = 0; index < values_.size(); ++index) {
    if (!taken(index)) names.push_back(values_[index].name);
  }
  return names;
}

void LayoutProperties::complain(std::string_view message) const {
  // The place is worked out just when there is something to log; without a where function the
  // message begins with "layout".
  logLine(LogLevel::kAssertion, fmt::format("{}: {}", context_.where ? context_.where() : "layout", message));
}

}  // namespace engine
