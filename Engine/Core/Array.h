#pragma once
// A list of counted objects that retains what it holds.

#include <initializer_list>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

class Array : public Object {
 public:
  static Array* create();
  static Array* createWithCapacity(size_t capacity);
  static Array* createWithArray(const Array* other);  // a shallow copy: the same objects, retained again
  bool init() { return true; }
  bool initWithCapacity(size_t capacity);
  ~Array() override;

  size_t count() const { return objects_.size(); }
  bool empty() const { return objects_.empty(); }
  // Out of range gives null and logs an assertion.
  Object* objectAtIndex(size_t index) const;
  Object* lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }
  Object* randomObject() const;  // through the engine's generator
  bool containsObject(const Object* object) const;
  // The first index of the object, or kNotFound.
  static constexpr size_t kNotFound = static_cast<size_t>(-1);
  size_t indexOfObject(const Object* object) const;

  void addObject(Object* object);  // null is ignored
  void addObjectsFromArray(const Array* other);
  void insertObject(Object* object, size_t index);
  void replaceObjectAtIndex(size_t index, Object* object);
  // Removes the first occurrence only.
  void removeObject(Object* object);
  void removeObjectAtIndex(size_t index);
  void removeLastObject();
  void removeAllObjects();
  void exchangeObjectAtIndex(size_t a, size_t b);
  void reverseObjects();
  Object* copyWithZone(Zone* zone) override;

  // A snapshot to walk while the array changes underneath.
  std::vector<Ref<Object>> snapshot() const;
  const std::vector<Object*>& data() const { return objects_; }
  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }

 private:
  // Most arrays are a message's or a search's handful: their first block holds a few, and growing from one
  // would make and let go of a block for each of the first doublings.
  static constexpr size_t kFirstRoom = 4;
  std::vector<Object*> objects_;
};

}  // namespace engine
