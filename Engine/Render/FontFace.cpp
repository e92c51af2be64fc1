#include "Engine/Render/FontFace.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kFontDir = POMUPIKU_FONT_DIR;
constexpr std::string_view kRegularFace = "Mplus2-Medium.otf";
constexpr std::string_view kBoldFace = "Mplus2-ExtraBold.otf";
// Words in a font name that ask for a heavy weight ("Helvetica-Bold", "Arial Black", "HiraKakuProN-W6").
constexpr std::array<std::string_view, 6> kHeavyWords = {"bold", "black", "heavy", "w6", "w7", "w8"};

}  // namespace

std::string fontFileFor(std::string_view fontName) {
  std::string lower(fontName);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool heavy = std::any_of(kHeavyWords.begin(), kHeavyWords.end(), [&](std::string_view word) {
    return lower.find(word) != std::string::npos;
  });
  std::string path(kFontDir);
  path += '/';
  path += heavy ? kBoldFace : kRegularFace;
  return path;
}

}  // namespace engine
