/*
 * Holds a deferred call until execute makes it.
 */
#include "Classes/Utils/CCCallFuncWrap.h"

namespace kz {

CCCallFuncWrap* CCCallFuncWrap::create(engine::Object* target, engine::ObjectSelector handler,
                                       engine::Object* argument) {
  return engine::createAutoreleased<CCCallFuncWrap>(target, handler, argument);
}

bool CCCallFuncWrap::init(engine::Object* target, engine::ObjectSelector handler, engine::Object* argument) {
  // Both objects stay retained after execute too, so a receiver that owns this wrapper forms a
  // cycle until init replaces it or the owner lets go.
  target_ = target;
  handler_ = handler;
  argument_ = argument;
  return true;
}

void CCCallFuncWrap::execute() {
  engine::Ref<engine::Object> hold(this);  // the handler may drop the last other reference
  handler_(target_.get(), argument_.get());
}

}  // namespace kz
