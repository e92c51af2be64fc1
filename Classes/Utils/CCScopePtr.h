#pragma once
// A counted holder that owns one plain object (a received protocol message, the ladder result record) for as
// long as a bus message or a container keeps the holder, and deletes it with the holder. A poster makes the
// holder, posts it as the payload and lets its own reference go.

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

namespace kz {

template <typename T>
class CCScopePtr : public engine::Object {
 public:
  explicit CCScopePtr(T* object) : object_(object) {}
  ~CCScopePtr() override { engine::log("ccscope destry"); }
  CCScopePtr(const CCScopePtr&) = delete;
  CCScopePtr& operator=(const CCScopePtr&) = delete;

  // Takes ownership of the object; the holder is autoreleased.
  static CCScopePtr* create(T* object) {
    auto* holder = new CCScopePtr(object);
    holder->autorelease();
    return holder;
  }
  T* get() const { return object_.get(); }

 private:
  std::unique_ptr<T> object_;
};

}  // namespace kz
