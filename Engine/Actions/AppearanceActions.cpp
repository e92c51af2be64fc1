#include "Engine/Actions/AppearanceActions.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Node.h"

namespace engine {

namespace {

constexpr float kOpaque = 255;

uint8_t channel(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, kOpaque))); }

uint8_t mix(uint8_t from, uint8_t to, float t) { return channel(from + (float(to) - float(from)) * t); }

}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
  to_ = opacity;
  return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = fixedStart_.value_or(target->getOpacity());
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(channel(from_ + (to_ - from_) * t));
}

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

bool FadeIn::init(float duration) {
  fixedStart_ = 0;
  return FadeTo::init(duration, uint8_t(kOpaque));
}

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

bool FadeOut::init(float duration) {
  fixedStart_ = uint8_t(kOpaque);
  return FadeTo::init(duration, 0);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return createAutoreleased<TintTo>(duration, Color3B{red, green, blue});
}

bool TintTo::init(float duration, Color3B color) {
  to_ = color;
  return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float t) {
  if (target_) target_->setColor({mix(from_.r, to_.r, t), mix(from_.g, to_.g, t), mix(from_.b, to_.b, t)});
}

TintBy* TintBy::create(float duration, int16_t red, int16_t green, int16_t blue) {
  return createAutoreleased<TintBy>(duration, red, green, blue);
}

bool TintBy::init(float duration, int16_t red, int16_t green, int16_t blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
  return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
  TintTo::startWithTarget(target);
  to_ = {channel(from_.r + red_), channel(from_.g + green_), channel(from_.b + blue_)};
}

Blink* Blink::create(float duration, unsigned blinks) { return createAutoreleased<Blink>(duration, blinks); }

bool Blink::init(float duration, unsigned blinks) {
  blinks_ = blinks;
  return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  wasVisible_ = target->isVisible();
}

// Each blink is hidden for its first half and shown for its second.
void Blink::update(float t) {
  if (!target_ || blinks_ == 0 || t >= 1) return;
  const float slice = 1.0f / float(blinks_);
  target_->setVisible(std::fmod(t, slice) >= slice / 2);
}

void Blink::stop() {
  if (target_) target_->setVisible(wasVisible_);
  ActionInterval::stop();
}

}  // namespace engine
