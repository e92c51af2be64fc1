#include "Engine/Actions/CallActions.h"

#include <functional>
#include <string_view>

namespace engine {

namespace {

// The object to initialise: the one handed in through the zone, or a new one.
template <typename T>
T* copyTarget(Zone* zone) {
  return zone && zone->copyObject ? static_cast<T*>(zone->copyObject) : new T();
}

}  // namespace

CallFunc* CallFunc::create(Object* target, CallSelector selector) {
  return createAutoreleased<CallFunc>(target, selector);
}

bool CallFunc::init(Object* target, CallSelector selector) {
  callee_ = target;
  selector_ = selector;
  return true;
}

// The action and the callee are held through the call: the callee may drop the last other reference to
// either, removing the node that runs this action, say.
void CallFunc::execute() {
  const Ref<Action> self(this);
  const Ref<Object> callee = callee_;
  invoke(callee);
}

void CallFunc::invoke(Object* callee) { selector_(callee); }

void CallFunc::update(float) { execute(); }

long CallFunc::getClassTypeInfo() const {
  static const long kTypeInfo = long(std::hash<std::string_view>{}("CallFunc"));
  return kTypeInfo;
}

Object* CallFunc::copyWithZone(Zone* zone) {
  CallFunc* copy = copyTarget<CallFunc>(zone);
  copy->callee_ = callee_;
  copy->selector_ = selector_;
  return copy;
}

CallFuncN* CallFuncN::create(Object* target, NodeSelector selector) {
  return createAutoreleased<CallFuncN>(target, selector);
}

bool CallFuncN::init(Object* target, NodeSelector selector) {
  callee_ = target;
  selector_ = selector;
  return true;
}

void CallFuncN::invoke(Object* callee) { selector_(callee, target_); }

Object* CallFuncN::copyWithZone(Zone* zone) {
  CallFuncN* copy = copyTarget<CallFuncN>(zone);
  Zone base{copy};
  CallFunc::copyWithZone(&base);
  copy->selector_ = selector_;
  return copy;
}

CallFuncND* CallFuncND::create(Object* target, NodeDataSelector selector, void* data) {
  return createAutoreleased<CallFuncND>(target, selector, data);
}

bool CallFuncND::init(Object* target, NodeDataSelector selector, void* data) {
  callee_ = target;
  selector_ = selector;
  data_ = data;
  return true;
}

void CallFuncND::invoke(Object* callee) { selector_(callee, target_, data_); }

Object* CallFuncND::copyWithZone(Zone* zone) {
  CallFuncND* copy = copyTarget<CallFuncND>(zone);
  Zone base{copy};
  CallFunc::copyWithZone(&base);
  copy->selector_ = selector_;
  copy->data_ = data_;
  return copy;
}

CallFuncO* CallFuncO::create(Object* target, ObjectSelector selector, Object* object) {
  return createAutoreleased<CallFuncO>(target, selector, object);
}

bool CallFuncO::init(Object* target, ObjectSelector selector, Object* object) {
  callee_ = target;
  selector_ = selector;
  object_ = object;
  return true;
}

void CallFuncO::invoke(Object* callee) {
  const Ref<Object> object = object_;
  selector_(callee, object);
}

Object* CallFuncO::copyWithZone(Zone* zone) {
  CallFuncO* copy = copyTarget<CallFuncO>(zone);
  Zone base{copy};
  CallFunc::copyWithZone(&base);
  copy->selector_ = selector_;
  copy->object_ = object_;
  return copy;
}

}  // namespace engine
