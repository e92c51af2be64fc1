/*
 * Cuts a picture into a three by three grid and draws up to nine quads. Each draw() works out the
 * cuts afresh from the current rectangle, cap insets and content size, with edges() pairing
 * picture and node cuts for one axis at a time. texture_ and region_ describe the same picture and
 * are replaced together: draw() tests and hands over the first, and takes texture coordinates from
 * the second.
 */
#include "Engine/Render/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "Engine/Render/CreateWith.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"

namespace engine {
namespace {

constexpr Point kCentre{0.5f, 0.5f};
constexpr int kSlices = 3;

// Slice edges along one axis: the picture's from 0 to `picture`, and the node's from 0 to `node`, where the
// two caps keep their size unless they do not fit.
struct Edges {
  std::array<float, kSlices + 1> picture, node;
};

// The caps are first fitted into the picture, the low one taking precedence. A picture of 30 with
// caps of 10 in a node of 100 gives {0, 10, 20, 30} and {0, 10, 90, 100}; in a node of 10 the caps
// halve, giving {0, 5, 5, 10} and an empty middle.
Edges edges(float picture, float low, float high, float node) {
  low = std::clamp(low, 0.f, picture);
  high = std::clamp(high, 0.f, picture - low);
  const float caps = low + high;
  const float shrink = caps > node && caps > 0 ? node / caps : 1;
  return {{0, low, picture - high, picture}, {0, low * shrink, node - high * shrink, node}};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

// Here a single rectangle is the cap insets; in Sprite::create() the same argument picks part of
// the texture.
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return nullptr;
  return createWith<Scale9Sprite>([&](Scale9Sprite& sprite) {
    return sprite.initWithTexture(texture, Rect(Point(), texture->getContentSize()), false, capInsets);
  });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return nullptr;
  return createWith<Scale9Sprite>(
      [&](Scale9Sprite& sprite) { return sprite.initWithTexture(texture, rect, false, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return nullptr;
  return createWith<Scale9Sprite>([&](Scale9Sprite& sprite) {
    // The frame's offset and original size are not used, so the node takes the size of the frame's
    // rectangle.
    return sprite.initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated(), capInsets);
  });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
  return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

bool Scale9Sprite::init() { return initWithTexture(nullptr, Rect(), false, Rect()); }

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                   const Rect& capInsets) {
  if (!Node::init()) return false;
  setAnchorPoint(kCentre);
  texture_ = texture;
  region_ = {texture, rect, rotated};
  capInsets_ = capInsets;
  setContentSize(rect.size);
  return true;
}

// The content size stays, so a node made by create() shows nothing until setPreferredSize() has
// been called as well.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  texture_ = frame->getTexture();
  region_ = {frame->getTexture(), frame->getRect(), frame->isRotated()};
}

Rect Scale9Sprite::effectiveInsets() const {
  const Size& size = region_.rect.size;
  // Only the size is tested, so insets with an origin but no size also give the middle third: a 30
  // x 30 picture yields (10, 10, 10, 10).
  if (capInsets_.size == Size())
    return Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
  return capInsets_;
}

void Scale9Sprite::draw(Renderer& renderer, const Transform& transform) {
  if (!texture_) return;
  const Size& picture = region_.rect.size;
  const Size& size = getContentSize();
  const Rect insets = effectiveInsets();
  const Edges across = edges(picture.width, insets.getMinX(), picture.width - insets.getMaxX(), size.width);
  // Rows run down the picture and up the node: the picture's top slice is the node's top.
  const Edges down = edges(picture.height, insets.getMinY(), picture.height - insets.getMaxY(), size.height);
  const Color4B color = getDisplayedColor();

  std::array<Quad, kSlices * kSlices> quads;
  size_t count = 0;
  for (int row = 0; row < kSlices; ++row) {
    // With node edges {0, 10, 90, 100}, row 0 covers y from 90 to 100.
    const float top = size.height - down.node[row], bottom = size.height - down.node[row + 1];
    for (int column = 0; column < kSlices; ++column) {
      const Rect area(across.node[column], bottom, across.node[column + 1] - across.node[column],
                      top - bottom);
      // A skipped slice leaves no gap in quads, because count advances only for slices that are
      // kept.
      if (area.size.width <= 0 || area.size.height <= 0) continue;
      Quad& quad = quads[count++];
      quad = region_.quad(area, across.picture[column], down.picture[row], across.picture[column + 1],
                          down.picture[row + 1], color);
      transformQuad(quad, transform);
    }
  }
  renderer.addQuads(texture_.get(), getShaderProgram(), blend_, std::span<const Quad>(quads.data(), count));
}

}  // namespace engine
