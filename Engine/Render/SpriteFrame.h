#pragma once
// A named rectangle of a texture, and the cache of frames by name loaded from sprite-sheet property lists.

#include <memory>
#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Object {
 public:
  static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Point& offset, const Size& originalSize);
  ~SpriteFrame() override;
  Texture2D* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Point& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Point offset_;
  Size originalSize_;
};

// A sheet is a property list: "texture" names its picture (relative to the sheet; the sheet's own name with
// ".png" when absent) and "frames" maps each frame's name to a dictionary of "rect" ("x y width height" in
// the picture's pixels from its top left, the upright size), "rotated" (stored a quarter turn clockwise),
// "offset" ("x y", the trimmed rectangle's offset from the centre of the untrimmed picture, y up) and
// "sourceSize" ("width height", the untrimmed size). Only "rect" is required.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  // A sheet: a property list of frames beside its picture. A damaged sheet logs its name and adds nothing.
  void addSpriteFramesWithFile(const std::string& plist);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null, quietly, when there is no such frame.
  SpriteFrame* spriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();

 private:
  SpriteFrameCache();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
