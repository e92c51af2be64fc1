/*
 * Stores a receiver, a handler and an extra object, and calls the handler on the receiver when the
 * action runs.
 */
#include "Classes/Utils/CCCallFuncNO.h"

namespace kz {

CCCallFuncNO* CCCallFuncNO::create(engine::Object* target, Handler handler, engine::Object* argument) {
  auto* action = new CCCallFuncNO();
  action->initWithTarget(target, handler, argument);
  action->autorelease();
  return action;
}

bool CCCallFuncNO::initWithTarget(engine::Object* target, Handler handler, engine::Object* argument) {
  callee_ = target;
  handler_ = handler;
  argument_ = argument;
  return true;
}

void CCCallFuncNO::invoke(engine::Object* callee) {
  const engine::Ref<engine::Object> argument = argument_;  // the handler may let this action go
  // callee is the receiver stored by initWithTarget; target_ is the node running the action and
  // becomes the handler's first argument.
  handler_(callee, target_, argument);
}

engine::Object* CCCallFuncNO::copyWithZone(engine::Zone* zone) {
  auto* copy = zone && zone->copyObject ? static_cast<CCCallFuncNO*>(zone->copyObject) : new CCCallFuncNO();
  copy->initWithTarget(callee_, handler_, argument_);
  return copy;
}

}  // namespace kz
