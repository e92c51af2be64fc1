/*
 * Binds a member pointer, its target and one argument into an autoreleased object, so the call can
 * be made later through exec.
 */
#include "Classes/Components/Effects/GlobalEffectFunction.h"

#include "Engine/Core/Log.h"

GlobalEffectFunction* GlobalEffectFunction::create(Callback callback, engine::Object* target,
                                                   engine::Object* argument) {
  auto* function = new GlobalEffectFunction();
  function->init(callback, target, argument);
  function->autorelease();
  return function;
}

bool GlobalEffectFunction::init(Callback callback, engine::Object* target, engine::Object* argument) {
  callback_ = callback;
  target_ = target;
  argument_ = argument;
  return true;
}

void GlobalEffectFunction::exec() {
  engine::log("GlobalEffectFunction::exec");
  // The callback may make the holder let go of this object; the extra reference keeps it, and with
  // it the target and argument, alive until the call returns.
  engine::Ref<GlobalEffectFunction> self(this);
  callback_(target_.get(), argument_.get());
}
