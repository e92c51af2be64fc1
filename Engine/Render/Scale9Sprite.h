#pragma once
// A picture stretched to any size by nine slices: the corners keep their size, the edges stretch along one
// axis and the middle along both. Made from a file (optionally a rectangle of it) or a sprite frame. The cap
// insets are the middle slice in the picture's pixels (origin top left); an empty rectangle means the middle
// third. The preferred size is the content size. When the size is smaller than two corners, the corners
// shrink to fit. The anchor is the centre.

#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Render/TextureRegion.h"
#include "Engine/Scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
 public:
  static Scale9Sprite* create();
  // Null, with a log line naming the file, when it cannot be read.
  static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
  static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
  // Null, quietly, when the frame cache has no such frame.
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());

  bool init() override;
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);
  // Keeps the preferred size.
  void setSpriteFrame(SpriteFrame* frame);
  Texture2D* getTexture() const { return texture_.get(); }

  void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
  const Rect& getCapInsets() const { return capInsets_; }
  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return getContentSize(); }
  // The picture's own size.
  Size getOriginalSize() const { return region_.rect.size; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const Transform& transform) override;

 private:
  Rect effectiveInsets() const;
  Ref<Texture2D> texture_;
  TextureRegion region_;
  Rect capInsets_;
  BlendFunc blend_ = kBlendAlpha;
};

}  // namespace engine
