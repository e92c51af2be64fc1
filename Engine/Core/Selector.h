#pragma once
// A member function of a counted class, kept apart from the object it will be called on. Timers, actions,
// buttons, layout bindings and the game's message bus all store their handlers this way.
//
// Two selectors are equal only when they name the same function of the same class: a pointer to a virtual
// member, cast to the base, would otherwise compare equal across unrelated classes that put a virtual at the
// same slot, and a removal by handler would take too much. (The build also turns identical-code folding off,
// so two empty handlers keep distinct addresses.)

#include <cstring>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "Engine/Core/Object.h"

namespace engine {

template <typename... Args>
class Selector {
 public:
  using Method = void (Object::*)(Args...);

  Selector() = default;
  Selector(std::nullptr_t) {}
  template <typename T>
  requires std::is_base_of_v<Object, T> Selector(void (T::*method)(Args...))
      : method_(static_cast<Method>(method)), owner_(&typeid(T)) {}

  explicit operator bool() const { return method_ != nullptr; }
  // Calls the function on the target; a null selector or target does nothing.
  void operator()(Object* target, Args... args) const {
    if (method_ && target) (target->*method_)(args...);
  }
  friend bool operator==(const Selector& a, const Selector& b) {
    if (!a.method_ || !b.method_) return !a.method_ && !b.method_;
    return a.method_ == b.method_ && std::type_index(*a.owner_) == std::type_index(*b.owner_);
  }

 private:
  Method method_ = nullptr;
  const std::type_info* owner_ = nullptr;
};

using CallSelector = Selector<>;                        // f()
using UpdateSelector = Selector<float>;                 // f(dt): timers
using ObjectSelector = Selector<Object*>;               // f(sender): buttons, menu items, messages
using NodeSelector = Selector<class Node*>;             // f(node): call actions
using NodeDataSelector = Selector<class Node*, void*>;  // f(node, data)

}  // namespace engine
