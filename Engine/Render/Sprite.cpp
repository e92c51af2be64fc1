/*
 * Turns a texture rectangle into one quad. The init methods go through initWithTexture(), which
 * starts from a plain untrimmed picture; a sprite frame is then laid over that by
 * setDisplayFrame(). Rectangle, rotation, offset and untrimmed size belong together:
 * setTextureRect() and setDisplayFrame() replace all four, and localQuad() reads them to place the
 * picture inside the content size.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Render/CreateWith.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Render/TextureRegion.h"

namespace engine {
namespace {

constexpr Point kCentre{0.5f, 0.5f};

}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
  return createWith<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  // Tested here because createWithTexture() with a rectangle accepts null and would return a
  // sprite without a texture.
  if (!texture) return nullptr;
  return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (!texture) return nullptr;
  return createWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWith<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return createWith<Sprite>([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
  return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  if (!Node::init()) return false;
  setAnchorPoint(kCentre);
  texture_ = texture;
  setTextureRect(rect);
  return true;
}

bool Sprite::initWithFile(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  return texture && initWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !initWithTexture(frame->getTexture(), frame->getRect())) return false;
  // Comes second, because initWithTexture() clears the rotation, offset and untrimmed size that
  // the frame sets.
  setDisplayFrame(frame);
  return true;
}

void Sprite::setTexture(Texture2D* texture) {
  texture_ = texture;
  // Raised by the setters for texture, rectangle, frame, flips and blend function; a new setter of
  // that kind has to do the same.
  drawSetupChanged_ = true;
  // A sprite made empty shows the whole picture it is given; any other keeps its rectangle.
  if (texture && rect_.size == Size()) setTextureRect(Rect(Point(), texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  drawSetupChanged_ = true;
  // A bare rectangle knows no trimming or rotation, so what a previous frame left is dropped;
  // flips stay.
  rotated_ = false;
  offset_ = Point();
  untrimmedSize_ = rect.size;
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  texture_ = frame->getTexture();
  rect_ = frame->getRect();
  drawSetupChanged_ = true;
  rotated_ = frame->isRotated();
  offset_ = frame->getOffset();
  // A frame without an original size counts as untrimmed. The content size is the untrimmed one,
  // so differently trimmed frames of one animation keep the node's size.
  untrimmedSize_ = frame->getOriginalSize() == Size() ? rect_.size : frame->getOriginalSize();
  setContentSize(untrimmedSize_);
}

SpriteFrame* Sprite::displayFrame() const {
  // Makes a new autoreleased frame on each call, so compare with isFrameDisplayed(), not by
  // pointer.
  return SpriteFrame::createWithTexture(texture_.get(), rect_, rotated_, offset_, untrimmedSize_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
         frame->isRotated() == rotated_ && frame->getOffset() == offset_;
}

Quad Sprite::localQuad() const {
  const Size& size = rect_.size;
  // A trimmed frame sits at its offset from the centre of the untrimmed picture; flips mirror that too.
  float x = (untrimmedSize_.width - size.width) / 2 + offset_.x;
  float y = (untrimmedSize_.height - size.height) / 2 + offset_.y;
  // An untrimmed width of 100, a rectangle of 60 and an offset of 10 give x = 30; flipped, that
  // gap moves to the other side and x = 100 - 30 - 60 = 10.
  if (flipX_) x = untrimmedSize_.width - x - size.width;
  if (flipY_) y = untrimmedSize_.height - y - size.height;
  const TextureRegion region{texture_.get(), rect_, rotated_};
  // The flip above moves the rectangle; swapping the texture edges mirrors the pixels within it.
  const float left = flipX_ ? size.width : 0, right = flipX_ ? 0 : size.width;
  const float top = flipY_ ? size.height : 0, bottom = flipY_ ? 0 : size.height;
  return region.quad(Rect(Point(x, y), size), left, top, right, bottom, getDisplayedColor());
}

void Sprite::draw(Renderer& renderer, const Transform& transform) {
  if (!texture_) return;
  Quad quad = localQuad();
  transformQuad(quad, transform);
  renderer.addQuads(texture_.get(), getShaderProgram(), blend_, std::span<const Quad>(&quad, 1));
}

}  // namespace engine
