/*
 * Builds autoreleased descriptions of a texture rectangle; the shorter factories end in the
 * five-argument one, with no rotation, zero offset and the rectangle's own size as the original
 * size.
 */
#include "Engine/Render/SpriteFrame.h"

#include "Engine/Render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
  return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Point& offset, const Size& originalSize) {
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  frame->originalSize_ = originalSize;
  // Gives up the creating reference, so a caller that keeps the frame must retain it.
  frame->autorelease();
  return frame;
}

SpriteFrame::~SpriteFrame() = default;

}  // namespace engine
