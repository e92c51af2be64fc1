#pragma once
// A set of counted objects by identity, kept in insertion order so that walks repeat from run to run.

#include <unordered_map>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

class Set : public Object {
 public:
  static Set* create();
  bool init() { return true; }
  ~Set() override;

  size_t count() const { return objects_.size(); }
  bool containsObject(const Object* object) const;
  void addObject(Object* object);
  void removeObject(Object* object);
  void removeAllObjects();
  Object* anyObject() const { return objects_.empty() ? nullptr : objects_.front(); }
  std::vector<Ref<Object>> snapshot() const;
  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }

 private:
  std::vector<Object*> objects_;
  std::unordered_map<const Object*, size_t> index_;
};

}  // namespace engine
