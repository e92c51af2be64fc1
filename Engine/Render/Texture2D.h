#pragma once
// A picture in memory. Decoded at once, so sizes are known with drawing off; sent to the GPU on first use.
// Owned by whoever retains it; the texture cache keeps one per file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace engine {

class Texture2D : public Object {
 public:
  // Straight RGBA, rows from the top.
  static Texture2D* createWithPixels(std::vector<uint8_t> rgba, int width, int height);
  ~Texture2D() override;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  // In design units: one pixel is one unit.
  Size getContentSize() const { return Size(float(width_), float(height_)); }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Replaces the picture (text labels re-rasterise into their texture).
  void setPixels(std::vector<uint8_t> rgba, int width, int height);
  void setAntiAlias(bool smooth);
  // The GL name, uploading first when needed. Needs a current GL context.
  unsigned glName();
  // How many times the pixels went to the GPU; the text cache is checked with it.
  unsigned uploads() const { return uploads_; }
  const std::string& getPath() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }

 private:
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  unsigned name_ = 0;
  unsigned context_ = 0;  // the GL context that `name_` belongs to
  bool dirty_ = true;
  bool smooth_ = true;
  unsigned uploads_ = 0;
  std::string path_;
};

// One texture per file path. A file that cannot be read gives null and a log line that names it.
class TextureCache {
 public:
  static TextureCache* getInstance();
  Texture2D* addImage(const std::string& path);
  // What a caller keeps beside a name that it asks for again and again: the texture the cache answered
  // with, good for as long as the cache would still answer so (nothing has left it and the resource root
  // has stayed), and found again without the name. An empty ticket is filled by the next ask.
  struct Ticket {
    Texture2D* texture = nullptr;
    uint64_t era = 0;
  };
  // The same answer as addImage(path), through the ticket while it holds; refills it otherwise.
  Texture2D* addImage(const std::string& path, Ticket& ticket);
  Texture2D* textureForKey(const std::string& path) const;
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& path);
  // Drops the textures that only the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();
  // Every cached texture, for walking (developer screens list them).
  std::vector<Texture2D*> allTextures() const;

 private:
  struct State;
  TextureCache();
  std::unique_ptr<State> state_;
};

}  // namespace engine
