#pragma once
// A textured rectangle: from a file, a sprite frame, or a texture and a rectangle of it. A sprite with no
// texture draws nothing and serves as a container. The anchor is the centre.

#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
 public:
  static Sprite* create();
  // Null, with a log line naming the file, when it cannot be read.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // Null, quietly, when the frame cache has no such frame.
  static Sprite* createWithSpriteFrameName(const std::string& name);

  Sprite();
  ~Sprite() override;
  bool init() override;
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  bool initWithFile(const std::string& file);
  bool initWithSpriteFrame(SpriteFrame* frame);

  // Keeps the current rectangle.
  virtual void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_.get(); }
  // Sets the rectangle and the content size to its size.
  virtual void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }
  virtual void setDisplayFrame(SpriteFrame* frame);
  SpriteFrame* displayFrame() const;
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setFlipX(bool flip) {
    flipX_ = flip;
    drawSetupChanged_ = true;
  }
  void setFlipY(bool flip) {
    flipY_ = flip;
    drawSetupChanged_ = true;
  }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }
  void setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    drawSetupChanged_ = true;
  }
  const BlendFunc& getBlendFunc() const { return blend_; }

  // The picture's corners in the sprite's own space, with trimming, flips and the displayed colour.
  Quad localQuad() const;
  void draw(Renderer& renderer, const Transform& transform) override;

 protected:
  Ref<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Point offset_;  // from a trimmed frame
  Size untrimmedSize_;
  bool flipX_ = false, flipY_ = false;
  BlendFunc blend_ = kBlendAlpha;
};

}  // namespace engine
