#pragma once
// The properties of one node while it is built: its style's values first, then its own, which replace them.
// Loaders take the properties they know; whatever is left untaken is reported as unknown for the class.
// Every typed getter reports a value that does not read as its kind, names the file and the node, and then
// behaves as if the property were absent.
//
// The values themselves are read once, when the layout is compiled (`PropertyValue`), and belong to the
// compiled layout, which outlives the node's build; these properties only mark what the loaders took.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Layout/LayoutParse.h"

namespace engine {

class Node;

// One word a property may take, and what it means: {"bar", ProgressTimer::Type::kBar}.
template <typename T>
struct NamedValue {
  std::string_view name;
  T value;
};

// One property as the layout writes it, and what its text reads as for each kind a loader may take it as.
// Points and sizes keep their percentages, resolved against the parent when taken.
struct PropertyValue {
  PropertyValue(std::string name, std::string text);

  std::string name;
  std::string text;
  std::optional<float> number;
  std::optional<int> whole;
  std::optional<bool> flag;
  std::optional<layout::Lengths> lengths;
  std::optional<Point> pair;
  std::optional<Rect> rect;
  std::optional<Color3B> color;
  std::optional<BlendFunc> blend;
};

class LayoutProperties {
 public:
  struct Context {
    // "<file>: <Class> tag <n>" for messages.
    std::function<std::string()> where;
    // Joins a file name to the reader's root path.
    std::function<std::string(const std::string&)> path;
    // Passes a text through the reader's translator.
    std::function<std::string(const std::string&)> translate;
    // The parent's content size, the reference of percentages.
    Size parentSize;
  };

  // The values (each name once) must outlive these properties.
  LayoutProperties(Context context, std::span<const PropertyValue> values);

  // Given, taken or not.
  bool has(std::string_view name) const;

  // Each getter marks the property taken; a property already taken (by a derived class's loader) is absent.
  std::optional<std::string> takeText(std::string_view name);
  std::optional<std::string> takeTranslated(std::string_view name);
  std::optional<std::string> takePath(std::string_view name);
  std::optional<float> takeFloat(std::string_view name);
  std::optional<int> takeInt(std::string_view name);
  std::optional<bool> takeBool(std::string_view name);
  // Percentages of the parent's content size.
  std::optional<Point> takePoint(std::string_view name);
  std::optional<Size> takeSize(std::string_view name);
  std::optional<Point> takePair(std::string_view name);
  std::optional<Rect> takeRect(std::string_view name);
  std::optional<Color3B> takeColor(std::string_view name);
  std::optional<BlendFunc> takeBlend(std::string_view name);
  // One of the words of a table.
  template <typename T, size_t N>
  std::optional<T> takeNamed(std::string_view name, const NamedValue<T> (&table)[N]);

  std::vector<std::string> untaken() const;
  // Logs an author's mistake at assertion level with the file and node.
  void complain(std::string_view message) const;
  const Context& context() const { return context_; }

 private:
  // The index of an untaken property, now marked taken; none when absent or taken.
  std::optional<size_t> take(std::string_view name);
  bool taken(size_t index) const;
  template <typename T>
  std::optional<T> takeParsed(std::string_view name, std::string_view kind,
                              std::optional<T> PropertyValue::*parsed);

  Context context_;
  std::span<const PropertyValue> values_;
  // Which values are taken: the first 64 in bits, any further ones beside them.
  uint64_t takenBits_ = 0;
  std::vector<bool> moreTaken_;
};

template <typename T, size_t N>
std::optional<T> LayoutProperties::takeNamed(std::string_view name, const NamedValue<T> (&table)[N]) {
  const auto text = takeText(name);
  if (!text) return std::nullopt;
  for (const NamedValue<T>& named : table) {
    if (named.name == *text) return named.value;
  }
  std::string words;
  for (const NamedValue<T>& named : table)
    words += std::string(words.empty() ? "" : ", ") + std::string(named.name);
  complain(std::string(name) + "=\"" + *text + "\" is not one of " + words);
  return std::nullopt;
}

}  // namespace engine
