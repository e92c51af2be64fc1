/*
 * Keeps the wrapped list and guards access by index.
 */
#include "Classes/Utils/ArrayHolder.h"

namespace kz {

bool ArrayHolder::init() { return init(engine::Array::create()); }

bool ArrayHolder::init(engine::Array* array) {
  array_ = array;
  return true;
}

engine::Object* ArrayHolder::objectFor(int index) const {
  // A negative index must be refused before the cast, which would turn it into a huge unsigned
  // value.
  if (index < 0 || static_cast<size_t>(index) >= count()) return nullptr;
  return array_->objectAtIndex(static_cast<size_t>(index));
}

}  // namespace kz
