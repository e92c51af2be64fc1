#pragma once
// Where each integer key of a dictionary stands in its order: a hash table kept in one block (open
// addressing, linear probing, no tombstones), since the bus looks up and files object ids in its tables
// many thousand times a frame. Owned by its dictionary.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class IntegerIndex {
 public:
  // The position filed under the key, or null.
  size_t* find(intptr_t key);
  const size_t* find(intptr_t key) const;
  // Files the key at `position` unless it is there; either way, the position it now has.
  size_t& emplace(intptr_t key, size_t position);
  // False when the key was not there.
  bool erase(intptr_t key);
  void clear();
  size_t size() const { return size_; }

 private:
  static constexpr size_t kUnused = SIZE_MAX;  // the position of a free slot
  struct Slot {
    intptr_t key = 0;
    size_t position = kUnused;
    bool used() const { return position != kUnused; }
  };

  size_t home(intptr_t key) const;
  size_t next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
  void grow();

  std::vector<Slot> slots_;  // a power of two, or empty
  size_t size_ = 0;
};

}  // namespace engine
