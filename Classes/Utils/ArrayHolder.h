#pragma once
// The list that a data or util wrapper reads: retained, or none (then it reads as empty).

#include "Engine/Core/Array.h"
#include "Engine/Core/Object.h"

namespace kz {

class ArrayHolder : public engine::Object {
 public:
  ArrayHolder() = default;
  explicit ArrayHolder(engine::Array* array) : array_(array) {}

  // A new empty list.
  bool init();
  // Holds the given one (retained; the previous one is released).
  bool init(engine::Array* array);
  engine::Array* getArrayObject() const { return array_.get(); }
  size_t count() const { return array_ ? array_->count() : 0; }

  // The element at the index; null outside the list.
  engine::Object* objectFor(int index) const;

 protected:
  engine::Ref<engine::Array> array_;
};

}  // namespace kz
