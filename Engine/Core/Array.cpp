/*
 * Keeps a vector of raw pointers in which each slot owns one reference: putting an object in
 * retains it and taking it out releases it. Null is refused on the way in, so a null answer from a
 * look-up means there was nothing to give. A reference is given up only once `objects_` has its
 * new content, because a release may run a destructor that comes back to this array.
 */
#include "Engine/Core/Array.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace engine {

Array* Array::create() { return createAutoreleased<Array>(); }

Array* Array::createWithCapacity(size_t capacity) {
  Array* array = create();
  array->initWithCapacity(capacity);
  return array;
}

Array* Array::createWithArray(const Array* other) {
  Array* array = create();
  array->addObjectsFromArray(other);
  return array;
}

bool Array::initWithCapacity(size_t capacity) {
  objects_.reserve(capacity);
  return true;
}

Array::~Array() { removeAllObjects(); }

Object* Array::objectAtIndex(size_t index) const {
  if (!ENGINE_ASSERT(index < objects_.size(), "array index out of range")) return nullptr;
  return objects_[index];
}

Object* Array::randomObject() const {
  // Guards the remainder below, which would divide by zero on an empty array.
  if (objects_.empty()) return nullptr;
  return objects_[static_cast<size_t>(Random::lrand48()) % objects_.size()];
}

bool Array::containsObject(const Object* object) const { return indexOfObject(object) != kNotFound; }

// Compares addresses, not contents: two equal values in separate objects are different entries
// here. Null finds nothing, as no slot holds it.
size_t Array::indexOfObject(const Object* object) const {
  const auto found = std::find(objects_.begin(), objects_.end(), object);
  return found == objects_.end() ? kNotFound : static_cast<size_t>(found - objects_.begin());
}

void Array::addObject(Object* object) {
  if (!object) return;
  object->retain();
  if (objects_.capacity() == 0) objects_.reserve(kFirstRoom);
  objects_.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
  if (!other) return;
  // Room first, then by place up to the count it had: an array added to itself is not walked as it grows.
  const size_t count = other->objects_.size();
  // With 3 held and 5 to come this asks for room for 8; an empty array given 2 asks for 4.
  objects_.reserve(std::max(objects_.size() + count, kFirstRoom));
  for (size_t at = 0; at < count; ++at) addObject(other->objects_[at]);
}

void Array::insertObject(Object* object, size_t index) {
  // An index equal to the count is allowed and appends.
  if (!object || !ENGINE_ASSERT(index <= objects_.size(), "array insertion index out of range")) return;
  object->retain();
  objects_.insert(objects_.begin() + static_cast<ptrdiff_t>(index), object);
}

void Array::replaceObjectAtIndex(size_t index, Object* object) {
  if (!object || !ENGINE_ASSERT(index < objects_.size(), "array index out of range")) return;
  // Retained before the old one is released, so putting an object back in its own slot cannot
  // destroy it.
  object->retain();
  // Released after the slot changed: the old object's destructor may look at this array.
  std::exchange(objects_[index], object)->release();
}

void Array::removeObject(Object* object) {
  const size_t index = indexOfObject(object);
  if (index != kNotFound) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(size_t index) {
  if (!ENGINE_ASSERT(index < objects_.size(), "array index out of range")) return;
  Object* removed = objects_[index];
  objects_.erase(objects_.begin() + static_cast<ptrdiff_t>(index));
  removed->release();
}

void Array::removeLastObject() {
  if (!objects_.empty()) removeObjectAtIndex(objects_.size() - 1);
}

// The list is swapped out first, so a destructor run by the loop finds an empty array, and what it
// adds there is not released by this walk.
void Array::removeAllObjects() {
  std::vector<Object*> removed;
  removed.swap(objects_);
  for (Object* object : removed) object->release();
}

void Array::exchangeObjectAtIndex(size_t a, size_t b) {
  if (!ENGINE_ASSERT(a < objects_.size() && b < objects_.size(), "array index out of range")) return;
  std::swap(objects_[a], objects_[b]);
}

void Array::reverseObjects() { std::reverse(objects_.begin(), objects_.end()); }

Object* Array::copyWithZone(Zone* zone) {
  Array* copy = zone && zone->copyObject ? static_cast<Array*>(zone->copyObject) : new Array();
  // Given itself as the target it must stop here, or the next line would empty the source.
  if (copy == this) return copy;
  copy->removeAllObjects();
  copy->addObjectsFromArray(this);
  return copy;
}

std::vector<Ref<Object>> Array::snapshot() const { return {objects_.begin(), objects_.end()}; }

}  // namespace engine
