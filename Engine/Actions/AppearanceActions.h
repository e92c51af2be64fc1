#pragma once
// Actions on how a node looks: opacity (fades), colour (tints) and blinking.

#include <cstdint>
#include <optional>

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"

namespace engine {

// From the opacity the node has when the action starts.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  bool init(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  std::optional<uint8_t> fixedStart_;  // where FadeIn and FadeOut always start
  float from_ = 0;
  float to_ = 0;
};

// From fully transparent to opaque, whatever the opacity was.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  bool init(float duration);
};

// From opaque to fully transparent, whatever the opacity was.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  bool init(float duration);
};

// From the colour the node has when the action starts.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  bool init(float duration, Color3B color);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Color3B from_;
  Color3B to_;
};

// Adds to each channel of the starting colour (kept within 0..255).
class TintBy : public TintTo {
 public:
  static TintBy* create(float duration, int16_t red, int16_t green, int16_t blue);
  bool init(float duration, int16_t red, int16_t green, int16_t blue);
  void startWithTarget(Node* target) override;

 private:
  int16_t red_ = 0, green_ = 0, blue_ = 0;
};

// Hides and shows the node the given number of times; when it stops, the node's visibility is as before.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, unsigned blinks);
  bool init(float duration, unsigned blinks);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  unsigned blinks_ = 1;
  bool wasVisible_ = true;
};

}  // namespace engine
