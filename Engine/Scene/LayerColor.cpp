/*
 * Draws a layer as a single quad in its displayed colour. Creation goes through one helper that
 * picks an initWithColor overload, and the one without a size fills in the design size and calls
 * the other.
 */
#include <array>

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"

namespace engine {

namespace {

constexpr Color4B kTransparent{0, 0, 0, 0};

template <typename... Args>
LayerColor* createColored(Args... args) {
  auto* layer = new LayerColor();
  if (!layer->initWithColor(args...)) {
    // Not yet in the autorelease pool, so a failed layer is deleted directly.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

Vertex corner(const Transform& transform, Point point, const Color4B& color) {
  const Point placed = applyTransform(transform, point);
  return {placed.x, placed.y, color.r, color.g, color.b, color.a, 0, 0};
}

}  // namespace

LayerColor* LayerColor::create(const Color4B& color) { return createColored(color); }

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createColored(color, width, height);
}

bool LayerColor::init() { return initWithColor(kTransparent); }

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  color_ = {color.r, color.g, color.b};
  opacity_ = color.a;
  // Has to follow the base init, which sets the design size and would overwrite this one. The
  // anchor stays a fraction, so a 100 x 50 layer turns about (50, 25).
  setContentSize(Size(width, height));
  return true;
}

bool LayerColor::initWithColor(const Color4B& color) {
  const Size size = Director::getInstance()->getWinSize();
  return initWithColor(color, size.width, size.height);
}

void LayerColor::setColor(const Color3B& color) { Layer::setColor(color); }
void LayerColor::setOpacity(uint8_t opacity) { Layer::setOpacity(opacity); }

void LayerColor::draw(Renderer& renderer, const Transform& transform) {
  // Worked out on each draw, so a parent's cascading fade shows at once: opacity 128 under a
  // displayed 128 gives 64.
  const Color4B color = getDisplayedColor();
  const float width = contentSize_.width, height = contentSize_.height;
  // The corners go in rows, not around the edge: for 100 x 50 they are (0, 0), (100, 0), (0, 50),
  // (100, 50).
  const std::array<Quad, 1> quad{Quad{corner(transform, {0, 0}, color), corner(transform, {width, 0}, color),
                                      corner(transform, {0, height}, color),
                                      corner(transform, {width, height}, color)}};
  renderer.addQuads(nullptr, getShaderProgram(), blend_, quad);
}

}  // namespace engine
