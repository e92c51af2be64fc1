#pragma once
// Actions that call a member function: on their first step, where a sequence reaches them, or when `execute`
// is called by hand (on a node given with `setTarget`, running nothing). Each retains the object it calls and
// the object it passes, for as long as the action lives; its copy retains them again.
//
// The family shares one class type id; copies follow the copy protocol, so a game class derived from one of
// them copies the engine's part by handing its own new object in as the zone.

#include "Engine/Actions/Action.h"
#include "Engine/Core/Selector.h"

namespace engine {

// f()
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(Object* target, CallSelector selector);
  bool init(Object* target, CallSelector selector);
  // Holds the action and the callee through the call, then calls `invoke`.
  virtual void execute();
  void update(float t) override;
  Object* getTargetCallback() const { return callee_.get(); }
  void setTargetCallback(Object* target) { callee_ = target; }
  long getClassTypeInfo() const override;
  Object* copyWithZone(Zone* zone) override;

 protected:
  // Calls the function on the callee with this kind's arguments.
  virtual void invoke(Object* callee);
  Ref<Object> callee_;

 private:
  CallSelector selector_;
};

// f(node): the node that runs the action.
class CallFuncN : public CallFunc {
 public:
  static CallFuncN* create(Object* target, NodeSelector selector);
  bool init(Object* target, NodeSelector selector);
  Object* copyWithZone(Zone* zone) override;

 protected:
  void invoke(Object* callee) override;

 private:
  NodeSelector selector_;
};

// f(node, data): the data pointer is passed as it is and not owned.
class CallFuncND : public CallFunc {
 public:
  static CallFuncND* create(Object* target, NodeDataSelector selector, void* data);
  bool init(Object* target, NodeDataSelector selector, void* data);
  Object* copyWithZone(Zone* zone) override;

 protected:
  void invoke(Object* callee) override;

 private:
  NodeDataSelector selector_;
  void* data_ = nullptr;
};

// f(object): the object is retained.
class CallFuncO : public CallFunc {
 public:
  static CallFuncO* create(Object* target, ObjectSelector selector, Object* object);
  bool init(Object* target, ObjectSelector selector, Object* object);
  Object* copyWithZone(Zone* zone) override;
  Object* getObject() const { return object_.get(); }
  void setObject(Object* object) { object_ = object; }

 protected:
  void invoke(Object* callee) override;

 private:
  ObjectSelector selector_;
  Ref<Object> object_;
};

}  // namespace engine
