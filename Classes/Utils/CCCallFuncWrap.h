#pragma once
// Calls a member function with one object later, outside the action system. Retains the object it calls and
// the object it passes for as long as it lives.

#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"

namespace kz {

class CCCallFuncWrap : public engine::Object {
 public:
  static CCCallFuncWrap* create(engine::Object* target, engine::ObjectSelector handler,
                                engine::Object* argument);
  bool init() { return true; }
  // Retains target and argument, releasing the previous ones.
  bool init(engine::Object* target, engine::ObjectSelector handler, engine::Object* argument);
  // Calls the handler on the target with the argument; a null handler or target does nothing.
  void execute();

 private:
  engine::Ref<engine::Object> target_;
  engine::ObjectSelector handler_;
  engine::Ref<engine::Object> argument_;
};

}  // namespace kz
