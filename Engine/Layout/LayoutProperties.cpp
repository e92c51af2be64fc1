#include "Engine/Layout/LayoutProperties.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutParse.h"

namespace engine {

void LayoutProperties::set(std::string_view name, std::string value) {
  if (Entry* entry = find(name)) {
    entry->value = std::move(value);
    entry->taken = false;
    return;
  }
  entries_.push_back({std::string(name), std::move(value)});
}

bool LayoutProperties::has(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.name == name; });
}

LayoutProperties::Entry* LayoutProperties::find(std::string_view name) {
  for (Entry& entry : entries_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const std::string* LayoutProperties::take(std::string_view name) {
  Entry* entry = find(name);
  if (!entry || entry->taken) return nullptr;
  entry->taken = true;
  return &entry->value;
}

std::optional<std::string> LayoutProperties::takeText(std::string_view name) {
  const std::string* text = take(name);
  if (!text) return std::nullopt;
  return *text;
}

std::optional<std::string> LayoutProperties::takeTranslated(std::string_view name) {
  auto text = takeText(name);
  if (text && context_.translate) return context_.translate(*text);
  return text;
}

std::optional<std::string> LayoutProperties::takePath(std::string_view name) {
  auto file = takeText(name);
  if (file && context_.path) return context_.path(*file);
  return file;
}

template <typename T, typename Parse>
std::optional<T> LayoutProperties::takeParsed(std::string_view name, std::string_view kind, Parse parse) {
  const std::string* text = take(name);
  if (!text) return std::nullopt;
  std::optional<T> value = parse(*text);
  if (!value) complain(fmt::format("{}=\"{}\" is not a {}", name, *text, kind));
  return value;
}

std::optional<float> LayoutProperties::takeFloat(std::string_view name) {
  return takeParsed<float>(name, "number", layout::parseFloat);
}

std::optional<int> LayoutProperties::takeInt(std::string_view name) {
  return takeParsed<int>(name, "whole number", layout::parseInt);
}

std::optional<bool> LayoutProperties::takeBool(std::string_view name) {
  return takeParsed<bool>(name, "flag", layout::parseBool);
}

std::optional<Point> LayoutProperties::takePoint(std::string_view name) {
  return takeParsed<Point>(
      name, "point", [&](std::string_view text) { return layout::parsePoint(text, context_.parentSize); });
}

std::optional<Size> LayoutProperties::takeSize(std::string_view name) {
  return takeParsed<Size>(
      name, "size", [&](std::string_view text) { return layout::parseSize(text, context_.parentSize); });
}

std::optional<Point> LayoutProperties::takePair(std::string_view name) {
  return takeParsed<Point>(name, "number or pair", layout::parsePair);
}

std::optional<Rect> LayoutProperties::takeRect(std::string_view name) {
  return takeParsed<Rect>(name, "rectangle", layout::parseRect);
}

std::optional<Color3B> LayoutProperties::takeColor(std::string_view name) {
  return takeParsed<Color3B>(name, "colour", layout::parseColor);
}

std::optional<BlendFunc> LayoutProperties::takeBlend(std::string_view name) {
  return takeParsed<BlendFunc>(name, "blend function", layout::parseBlend);
}

std::vector<std::string> LayoutProperties::untaken() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) {
    if (!entry.taken) names.push_back(entry.name);
  }
  return names;
}

void LayoutProperties::complain(std::string_view message) const {
  logLine(LogLevel::kAssertion, fmt::format("{}: {}", context_.where ? context_.where() : "layout", message));
}

}  // namespace engine
