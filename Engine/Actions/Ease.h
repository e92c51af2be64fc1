#pragma once
// Easing: an action that runs another over the same time with its progress reshaped by a curve. Each kind is
// one curve; the ones with a parameter take it at creation (a rate for EaseIn/Out/InOut, a period for the
// elastic kinds), the others ignore it.
//
//   EaseInOut::create(ScaleTo::create(0.4f, 1), 2)      EaseBackOut::create(MoveTo::create(0.3f, point))

#include "Engine/Actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
 public:
  bool init(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 protected:
  virtual float ease(float t) const = 0;

 private:
  Ref<ActionInterval> inner_;
};

namespace curves {
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float sineIn(float t, float);
float sineOut(float t, float);
float sineInOut(float t, float);
float exponentialIn(float t, float);
float exponentialOut(float t, float);
float exponentialInOut(float t, float);
float backIn(float t, float);
float backOut(float t, float);
float backInOut(float t, float);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t, float);
float bounceOut(float t, float);
float bounceInOut(float t, float);
}  // namespace curves

template <float (*Curve)(float, float), float kDefaultParameter>
class CurveEase : public ActionEase {
 public:
  static CurveEase* create(ActionInterval* action, float parameter = kDefaultParameter) {
    return createAutoreleased<CurveEase>(action, parameter);
  }
  bool init(ActionInterval* action, float parameter) {
    parameter_ = parameter;
    return ActionEase::init(action);
  }

 protected:
  float ease(float t) const override { return Curve(t, parameter_); }

 private:
  float parameter_ = kDefaultParameter;
};

inline constexpr float kDefaultEaseRate = 2;
inline constexpr float kDefaultElasticPeriod = 0.3f;
inline constexpr float kNoParameter = 0;

using EaseIn = CurveEase<curves::in, kDefaultEaseRate>;
using EaseOut = CurveEase<curves::out, kDefaultEaseRate>;
using EaseInOut = CurveEase<curves::inOut, kDefaultEaseRate>;
using EaseSineIn = CurveEase<curves::sineIn, kNoParameter>;
using EaseSineOut = CurveEase<curves::sineOut, kNoParameter>;
using EaseSineInOut = CurveEase<curves::sineInOut, kNoParameter>;
using EaseExponentialIn = CurveEase<curves::exponentialIn, kNoParameter>;
using EaseExponentialOut = CurveEase<curves::exponentialOut, kNoParameter>;
using EaseExponentialInOut = CurveEase<curves::exponentialInOut, kNoParameter>;
using EaseBackIn = CurveEase<curves::backIn, kNoParameter>;
using EaseBackOut = CurveEase<curves::backOut, kNoParameter>;
using EaseBackInOut = CurveEase<curves::backInOut, kNoParameter>;
using EaseElasticIn = CurveEase<curves::elasticIn, kDefaultElasticPeriod>;
using EaseElasticOut = CurveEase<curves::elasticOut, kDefaultElasticPeriod>;
using EaseElasticInOut = CurveEase<curves::elasticInOut, kDefaultElasticPeriod>;
using EaseBounceIn = CurveEase<curves::bounceIn, kNoParameter>;
using EaseBounceOut = CurveEase<curves::bounceOut, kNoParameter>;
using EaseBounceInOut = CurveEase<curves::bounceInOut, kNoParameter>;

}  // namespace engine
