/*
 * Keeps the members in a vector for order, with a map from each object to its vector position.
 * Both change together, and the set holds one reference per member.
 */
#include "Engine/Core/Set.h"

#include <utility>

namespace engine {

Set* Set::create() { return createAutoreleased<Set>(); }

Set::~Set() { removeAllObjects(); }

bool Set::containsObject(const Object* object) const { return index_.contains(object); }

void Set::addObject(Object* object) {
  if (!object || containsObject(object)) return;
  object->retain();
  index_.emplace(object, objects_.size());
  objects_.push_back(object);
}

void Set::removeObject(Object* object) {
  const auto found = index_.find(object);
  if (found == index_.end()) return;
  const size_t position = found->second;
  index_.erase(found);
  objects_.erase(objects_.begin() + static_cast<ptrdiff_t>(position));
  // Members behind the gap moved down one: removing B from A, B, C changes C from 2 to 1.
  for (size_t i = position; i < objects_.size(); ++i) index_[objects_[i]] = i;
  object->release();
}

void Set::removeAllObjects() {
  // Both containers are emptied before any release, so a destructor that reaches this set finds it
  // empty.
  std::vector<Object*> removed;
  removed.swap(objects_);
  index_.clear();
  for (Object* object : removed) object->release();
}

std::vector<Ref<Object>> Set::snapshot() const { return {objects_.begin(), objects_.end()}; }

}  // namespace engine
