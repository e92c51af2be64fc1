#pragma once
// The shape of the engine's `create` functions that take arguments: construct, run one of the class's
// init functions, autorelease; null (and the object deleted) when the init fails.

namespace engine {

template <typename T, typename Init>
T* createWith(Init&& initialise) {
  T* object = new T();
  if (!initialise(*object)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
