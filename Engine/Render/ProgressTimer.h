#pragma once
// Shows part of a sprite's picture by a percentage from 0 to 100: a bar or a radial sweep. Retains its
// sprite, which is drawn only through the timer (it is no child).
//
// - Bar: the midpoint is where the bar grows from, as a fraction of the picture; the change rate says how
//   much each axis follows the percentage (1 follows it, 0 always shows the whole axis). Midpoint (0, 0)
//   with rate (1, 0) fills from the left; midpoint (1, 0) from the right.
// - Radial: a sweep clockwise from twelve o'clock around the midpoint (the centre by default).
// The colour and opacity are the timer's own and are passed on to the sprite.

#include "Engine/Actions/ProgressTarget.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node, public ProgressTarget {
 public:
  enum class Type { kRadial, kBar };

  static ProgressTimer* create(Sprite* sprite);
  bool initWithSprite(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0..100.
  void setPercentage(float percentage) override;
  float getPercentage() const override { return percentage_; }
  void setMidpoint(const Point& midpoint);
  const Point& getMidpoint() const { return midpoint_; }
  void setBarChangeRate(const Point& rate);
  const Point& getBarChangeRate() const { return barChangeRate_; }

  void setColor(const Color3B& color) override;
  void setOpacity(uint8_t opacity) override;

  void draw(Renderer& renderer, const Transform& transform) override;

 private:
  void drawBar(Renderer& renderer, const Transform& transform, const Quad& picture);
  void drawRadial(Renderer& renderer, const Transform& transform, const Quad& picture);
  Ref<Sprite> sprite_;
  Type type_ = Type::kRadial;
  float percentage_ = 0;
  Point midpoint_{0.5f, 0.5f};
  Point barChangeRate_{1, 1};
};

}  // namespace engine
