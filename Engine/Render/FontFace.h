#pragma once
// Which font file draws a font name. The game ships one family, M PLUS, and every name that a layout or the
// game gives maps to it: names that ask for a heavy weight get the extra-bold face, all others the medium
// one.

#include <string>
#include <string_view>

namespace engine {

// The full path of the font file for a font name.
std::string fontFileFor(std::string_view fontName);

}  // namespace engine
