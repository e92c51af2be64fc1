#pragma once
// How a layout writes its values. Each reader returns nothing when the text is not of that form.
//
//   number      "12", "-0.5"
//   flag        "true" / "false" (also "yes" / "no", "1" / "0")
//   point, size "x,y" / "w,h"; each part may be a percentage of a reference size ("50%,100%")
//   pair        "s" (both parts the same) or "sx,sy": scale, skew
//   rectangle   "x,y,w,h"
//   colour      "#rrggbb" or "r,g,b" (0-255)
//   blend       "alpha", "additive", "premultiplied", or two GL factors "src,dst"

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine::layout {

// A point or size as written, its percentages kept: each read of a layout resolves them against its own
// reference size.
struct Lengths {
  float values[2] = {0, 0};
  bool percent[2] = {false, false};
  Point resolve(Size reference) const;
};

std::optional<float> parseFloat(std::string_view text);
std::optional<int> parseInt(std::string_view text);
std::optional<bool> parseBool(std::string_view text);
// Percentages are taken of `reference` (the parent's content size for positions and sizes).
std::optional<Lengths> parseLengths(std::string_view text);
std::optional<Point> parsePoint(std::string_view text, Size reference = {});
std::optional<Size> parseSize(std::string_view text, Size reference = {});
std::optional<Point> parsePair(std::string_view text);
std::optional<Rect> parseRect(std::string_view text);
std::optional<Color3B> parseColor(std::string_view text);
std::optional<BlendFunc> parseBlend(std::string_view text);
// Splits at commas (or at blanks when there is no comma) and trims the parts.
std::vector<std::string_view> splitList(std::string_view text);

}  // namespace engine::layout
