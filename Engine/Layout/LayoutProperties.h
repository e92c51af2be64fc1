#pragma once
// The properties of one node while it is read: its style's values first, then its own, which replace them.
// Loaders take the properties they know; whatever is left untaken is reported as unknown for the class.
// Every typed getter reports a value that does not read as its kind, names the file and the node, and then
// behaves as if the property were absent.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine {

class Node;

// One word a property may take, and what it means: {"bar", ProgressTimer::Type::kBar}.
template <typename T>
struct NamedValue {
  std::string_view name;
  T value;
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

  explicit LayoutProperties(Context context) : context_(std::move(context)) {}

  // Replaces an earlier value of the same name and marks it untaken.
  void set(std::string_view name, std::string value);
  // Given and not yet taken.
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
  struct Entry {
    std::string name;
    std::string value;
    bool taken = false;
  };
  Entry* find(std::string_view name);
  // The value of an untaken property, now marked taken; null when absent or taken. It lives as long as
  // these properties.
  const std::string* take(std::string_view name);
  template <typename T, typename Parse>
  std::optional<T> takeParsed(std::string_view name, std::string_view kind, Parse parse);

  Context context_;
  std::vector<Entry> entries_;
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
