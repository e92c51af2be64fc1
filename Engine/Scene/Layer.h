#pragma once
// A full-screen node that can take touches one by one. Layers ignore the anchor for position (their origin
// sits at the position) but scale and rotate about it; their anchor is the centre and their size the
// design size. Touches are off by default; when on, the layer registers on entering and leaves on exit.

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Scene/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate {
 public:
  static Layer* create();
  Layer();
  bool init() override;

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Re-registers a live layer at the new priority.
  virtual void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
  // Registers this layer with the touch dispatcher; override to register differently.
  virtual void registerWithTouchDispatcher();

  void onEnter() override;
  void onExit() override;

  // The base claims every touch that reaches it.
  bool onTouchBegan(Touch* touch, Event* event) override;

 private:
  bool touchEnabled_ = false;
  bool swallowsTouches_ = true;
  bool registered_ = false;
  int touchPriority_ = 0;
};

// A layer filled with one colour.
class LayerColor : public Layer {
 public:
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color, float width, float height);
  bool initWithColor(const Color4B& color);
  void setColor(const Color3B& color) override;
  void setOpacity(uint8_t opacity) override;
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  void draw(Renderer& renderer, const Transform& transform) override;

 private:
  BlendFunc blend_ = kBlendAlpha;
};

}  // namespace engine
