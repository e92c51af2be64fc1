#pragma once
// `dynamic_cast` with a quick answer for the common case: a value that is of exactly the kind asked for (a
// box, a text, a dictionary read from a file or a payload) is told by comparing its type once, where a full
// cast walks the class chain. Any other object takes the full cast, so the answer is always the same.

#include <typeinfo>

namespace engine {

template <typename T, typename U>
T* castTo(U* object) {
  if (!object) return nullptr;
  if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
  return dynamic_cast<T*>(object);
}

}  // namespace engine
