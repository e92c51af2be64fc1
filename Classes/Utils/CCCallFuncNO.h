#pragma once
// An instant action that calls a member function with the node that runs it and an extra object: the last
// step of a board-wide effect's sequence. Retains the object it calls and the object it passes for as long
// as it lives; its copy retains them again. One of the engine's call-function family (same type id).

#include "Engine/Actions/CallActions.h"
#include "Engine/Core/Selector.h"

namespace kz {

class CCCallFuncNO : public engine::CallFunc {
 public:
  // f(node, object)
  using Handler = engine::Selector<engine::Node*, engine::Object*>;

  static CCCallFuncNO* create(engine::Object* target, Handler handler, engine::Object* argument);
  // Retains target and argument, releasing the previous ones.
  bool initWithTarget(engine::Object* target, Handler handler, engine::Object* argument);
  engine::Object* getArgument() const { return argument_.get(); }
  engine::Object* copyWithZone(engine::Zone* zone) override;

 protected:
  void invoke(engine::Object* callee) override;

 private:
  Handler handler_;
  engine::Ref<engine::Object> argument_;
};

}  // namespace kz
