#pragma once
// A counted holder that owns one block of memory from malloc and frees it with the holder. Assigning to a
// holder leaves it unchanged: a block has one owner.

#include <cstdlib>

#include "Engine/Core/Object.h"

namespace kz {

class CCAutoPtr : public engine::Object {
 public:
  explicit CCAutoPtr(void* block = nullptr) : block_(block) {}
  ~CCAutoPtr() override { std::free(block_); }
  CCAutoPtr(const CCAutoPtr&) = delete;
  CCAutoPtr& operator=(const CCAutoPtr&) { return *this; }

  void* get() const { return block_; }

 private:
  void* block_;
};

}  // namespace kz
