/*
 * Opens fonts through SDL_ttf and turns UTF-8 text into widths, pen advances and alpha masks. Each
 * request first gets its face from font(), which caches open faces and remembers files that
 * failed, then swaps characters the face lacks for look-alikes. Measuring, rendering and advancing
 * share that swap, so they agree on which glyphs are drawn.
 */
#include "Engine/Render/Backend/FontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/Utf8.h"

namespace engine {
namespace {

constexpr int kSmallestSize = 1;
// The colour is thrown away later: maskOf keeps the alpha alone, and an opaque white leaves the
// glyph's coverage there undimmed.
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Takes over `rendered` and frees it on each path, so the caller must not touch it again. A null
// surface, as SDL_ttf returns on failure, gives an empty mask.
AlphaMask maskOf(SDL_Surface* rendered) {
  AlphaMask mask;
  if (!rendered) return mask;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return mask;
  mask.width = surface->w;
  mask.height = surface->h;
  mask.alpha.resize(size_t(mask.width) * size_t(mask.height));
  SDL_LockSurface(surface);
  for (int row = 0; row < mask.height; ++row) {
    // Rows are stepped by the pitch, in bytes, because SDL may pad a row beyond width * 4.
    const auto* pixels = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                           size_t(row) * size_t(surface->pitch));
    for (int column = 0; column < mask.width; ++column) {
      // In ARGB8888 alpha is the top byte of the 32-bit value whatever the machine's byte order:
      // 0x80FFFFFF gives 0x80.
      mask.alpha[size_t(row) * size_t(mask.width) + size_t(column)] = uint8_t(pixels[column] >> 24);
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return mask;
}

// Characters the game's texts use that the face may lack, each with a look-alike it is likely to have: the
// full-width forms of the dashes and signs of scores and prices, and the dot that hides a password.
struct LookAlike {
  char32_t wanted;
  char32_t drawn;
};
constexpr LookAlike kLookAlikes[] = {
    {U'\uFF0D', U'\u2212'},  // full-width hyphen-minus: minus sign
    {U'\uFF0B', U'+'},      {U'\uFF1A', U':'}, {U'\uFF0F', U'/'}, {U'\u25CF', U'*'},
};

// When neither the character nor its look-alike is in the face, the character comes back unchanged
// and the face draws its own missing-glyph shape.
char32_t drawable(TTF_Font* face, char32_t character) {
  if (TTF_GlyphIsProvided32(face, Uint32(character))) return character;
  for (const LookAlike& alike : kLookAlikes) {
    if (alike.wanted == character && TTF_GlyphIsProvided32(face, Uint32(alike.drawn))) return alike.drawn;
  }
  return character;
}

// The text with every character the face lacks replaced by a look-alike it has, so that it draws no empty
// box where one will do.
std::string drawable(TTF_Font* face, std::string_view text) {
  const std::string clean = utf8::sanitise(text);
  std::string out;
  // The cleaned size is enough: each look-alike takes no more UTF-8 bytes than what it replaces,
  // such as three for U+FF0D and three for U+2212, or three for U+FF0B and one for a plus.
  out.reserve(clean.size());
  for (size_t offset = 0; offset < clean.size();)
    utf8::append(out, drawable(face, utf8::next(clean, offset)));
  return out;
}

}  // namespace

FontRasterizer& FontRasterizer::shared() {
  static FontRasterizer instance;
  return instance;
}

FontRasterizer::FontRasterizer() {
  ready_ = TTF_Init() == 0;
  if (!ready_)
    logLine(LogLevel::kAssertion, fmt::format("text: the font library did not start: {}", TTF_GetError()));
}

// Faces must be closed before the library shuts down. If it never started, font() has opened none
// and the map is empty.
FontRasterizer::~FontRasterizer() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

// The outline width is part of the key because SDL_ttf stores it in the face: a shared face would
// stroke the fill too. The returned face belongs to the cache, so callers must not close it.
TTF_Font* FontRasterizer::font(const std::string& file, int pixelSize, int outline) {
  // Failure is remembered by file alone, so one failed open rules the file out at all sizes and
  // outlines.
  if (!ready_ || failed_.count(file)) return nullptr;
  // Clamped before the key is built, so sizes 0 and 1 share one face.
  pixelSize = std::max(pixelSize, kSmallestSize);
  const auto key = std::make_tuple(file, pixelSize, outline);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    failed_.insert(file);
    logMissing("font", file);
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_.emplace(key, font);
  return font;
}

// `out` is left untouched when the result is false.
bool FontRasterizer::metrics(const std::string& file, int pixelSize, FontMetrics& out) {
  TTF_Font* face = font(file, pixelSize, 0);
  if (!face) return false;
  out.ascent = TTF_FontAscent(face);
  out.height = TTF_FontHeight(face);
  out.lineSkip = TTF_FontLineSkip(face);
  return true;
}

int FontRasterizer::measure(const std::string& file, int pixelSize, std::string_view text) {
  TTF_Font* face = font(file, pixelSize, 0);
  if (!face || text.empty()) return 0;
  int width = 0, height = 0;
  // SDL_ttf wants a terminated string, which a string_view does not promise; the copy from
  // `drawable` supplies the terminator.
  const std::string terminated = drawable(face, text);
  if (TTF_SizeUTF8(face, terminated.c_str(), &width, &height) != 0) return 0;
  return width;
}

AlphaMask FontRasterizer::render(const std::string& file, int pixelSize, int outline, std::string_view text) {
  TTF_Font* face = font(file, pixelSize, outline);
  if (!face || text.empty()) return {};
  const std::string terminated = drawable(face, text);
  return maskOf(TTF_RenderUTF8_Blended(face, terminated.c_str(), kWhite));
}

int FontRasterizer::advance(const std::string& file, int pixelSize, char32_t character) {
  TTF_Font* face = font(file, pixelSize, 0);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (!face ||
      TTF_GlyphMetrics32(face, Uint32(drawable(face, character)), &minX, &maxX, &minY, &maxY, &advance) != 0)
    return 0;
  return advance;
}

}  // namespace engine
