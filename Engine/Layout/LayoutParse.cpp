/*
 * Turns attribute text into numbers, points, rectangles, colours and blends. Lists are cut by
 * splitList, and each decimal part then goes through parseNumber, which accepts a part only as a
 * whole; one bad part makes the whole value fail. Nothing is logged here, so the caller decides
 * what a missing result means. The parts of a list are views into the caller's text and must not
 * outlive it.
 */
#include "Engine/Layout/LayoutParse.h"

#include <cctype>
#include <charconv>
#include <string>

namespace engine::layout {
namespace {

// The casts matter: isspace is undefined for a negative char, which bytes of UTF-8 text can be.
std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A number, its percent sign noted.
std::optional<std::pair<float, bool>> parseLength(std::string_view text) {
  text = trim(text);
  // The sign is looked for after trimming, and parseFloat trims again, so "50 %" reads as 50
  // percent. A lone "%" leaves empty text and fails.
  const bool percent = !text.empty() && text.back() == '%';
  if (percent) text.remove_suffix(1);
  const auto value = parseFloat(text);
  if (!value) return std::nullopt;
  return std::pair(*value, percent);
}

// 50 percent of a reference of 320 is 50 * 320 / 100 = 160; a plain value ignores the reference.
float resolveLength(float value, bool percent, float reference) {
  return percent ? value * reference / 100 : value;
}

struct NamedBlend {
  std::string_view name;
  BlendFunc blend;
};
constexpr NamedBlend kNamedBlends[] = {
    {"alpha", kBlendAlpha}, {"additive", kBlendAdditive}, {"premultiplied", kBlendPremultiplied}};

constexpr int kHexColorDigits = 6;
constexpr int kHexBase = 16;
constexpr int kColorMax = 255;

// The whole text as one number, with an optional leading '+'.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
  text = trim(text);
  // from_chars takes a leading '-' but no '+', so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached, so "12px" fails, and so does "1.5" read as an int. A number too large
  // for T fails through the error code.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// With commas, empty parts are kept so that callers see a wrong count: "1,,2" gives three parts.
// With blanks they are dropped, so "10  20" gives two and empty text gives none.
std::vector<std::string_view> splitList(std::string_view text) {
  const char separator = text.find(',') != std::string_view::npos ? ',' : ' ';
  std::vector<std::string_view> parts;
  while (true) {
    const size_t end = text.find(separator);
    const std::string_view part = trim(text.substr(0, end));
    if (!part.empty() || separator == ',') parts.push_back(part);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }

std::optional<bool> parseBool(std::string_view text) {
  text = trim(text);
  if (text == "true" || text == "yes" || text == "1") return true;
  if (text == "false" || text == "no" || text == "0") return false;
  return std::nullopt;
}

// The first value is measured against the width and the second against the height: "50%,100%" of
// 320 by 480 gives (160, 480).
Point Lengths::resolve(Size reference) const {
  return {resolveLength(values[0], percent[0], reference.width),
          resolveLength(values[1], percent[1], reference.height)};
}

std::optional<Lengths> parseLengths(std::string_view text) {
  const auto parts = splitList(text);
  if (parts.size() != 2) return std::nullopt;
  const auto a = parseLength(parts[0]);
  const auto b = parseLength(parts[1]);
  if (!a || !b) return std::nullopt;
  return Lengths{{a->first, b->first}, {a->second, b->second}};
}

std::optional<Point> parsePoint(std::string_view text, Size reference) {
  const auto lengths = parseLengths(text);
  if (!lengths) return std::nullopt;
  return lengths->resolve(reference);
}

std::optional<Size> parseSize(std::string_view text, Size reference) {
  const auto lengths = parseLengths(text);
  if (!lengths) return std::nullopt;
  const Point resolved = lengths->resolve(reference);
  return Size(resolved.x, resolved.y);
}

// One part fills both values, so "1.5" gives (1.5, 1.5); any count other than one is left to
// parsePoint, which insists on two.
std::optional<Point> parsePair(std::string_view text) {
  const auto parts = splitList(text);
  if (parts.size() == 1) {
    const auto value = parseFloat(parts[0]);
    if (!value) return std::nullopt;
    return Point(*value, *value);
  }
  return parsePoint(text);
}

std::optional<Rect> parseRect(std::string_view text) {
  const auto parts = splitList(text);
  if (parts.size() != 4) return std::nullopt;
  float values[4];
  for (size_t i = 0; i < 4; ++i) {
    // parseFloat knows no percent sign, so a rectangle takes plain numbers only.
    const auto value = parseFloat(parts[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return Rect(values[0], values[1], values[2], values[3]);
}

std::optional<Color3B> parseColor(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, kHexBase);
    // Exactly six digits are needed, so the short form "#fff" is refused.
    if (text.size() != kHexColorDigits || error != std::errc() || end != text.data() + text.size()) {
      return std::nullopt;
    }
    // Each cast keeps the low eight bits: for "#ff8000" the shifts give 0xff, 0xff80 and 0xff8000,
    // which become 255, 128 and 0.
    return Color3B{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
  }
  const auto parts = splitList(text);
  if (parts.size() != 3) return std::nullopt;
  uint8_t channels[3];
  for (size_t i = 0; i < 3; ++i) {
    const auto value = parseInt(parts[i]);
    // Checked before narrowing, since 256 would otherwise wrap to 0.
    if (!value || *value < 0 || *value > kColorMax) return std::nullopt;
    channels[i] = uint8_t(*value);
  }
  return Color3B{channels[0], channels[1], channels[2]};
}

// Names are tried first, by exact case. Other text must be two non-negative integers, so an
// unknown name fails on its count of parts.
std::optional<BlendFunc> parseBlend(std::string_view text) {
  text = trim(text);
  for (const NamedBlend& named : kNamedBlends) {
    if (named.name == text) return named.blend;
  }
  const auto parts = splitList(text);
  if (parts.size() != 2) return std::nullopt;
  const auto src = parseInt(parts[0]);
  const auto dst = parseInt(parts[1]);
  if (!src || !dst || *src < 0 || *dst < 0) return std::nullopt;
  return BlendFunc{unsigned(*src), unsigned(*dst)};
}

}  // namespace engine::layout
