#include "Engine/Core/IntegerIndex.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr size_t kFirstSlots = 8;
// Grown before the table is more than half full: most lookups of the bus are for keys that are not there,
// and such a probe runs to the next free slot.
constexpr size_t kMostFullEighths = 4;
// Fibonacci hashing: object ids come in runs, and this spreads them over the table.
constexpr uint64_t kSpread = 0x9e3779b97f4a7c15ULL;

}  // namespace

size_t IntegerIndex::home(intptr_t key) const {
  const int shift = 64 - std::countr_zero(slots_.size());
  return size_t((uint64_t(key) * kSpread) >> shift);
}

const size_t* IntegerIndex::find(intptr_t key) const {
  if (size_ == 0) return nullptr;
  for (size_t slot = home(key);; slot = next(slot)) {
    const Slot& at = slots_[slot];
    if (!at.used()) return nullptr;
    if (at.key == key) return &at.position;
  }
}

size_t* IntegerIndex::find(intptr_t key) { return const_cast<size_t*>(std::as_const(*this).find(key)); }

size_t& IntegerIndex::emplace(intptr_t key, size_t position) {
  if ((size_ + 1) * 8 > slots_.size() * kMostFullEighths) grow();
  size_t slot = home(key);
  for (; slots_[slot].used(); slot = next(slot)) {
    if (slots_[slot].key == key) return slots_[slot].position;
  }
  slots_[slot] = {key, position};
  ++size_;
  return slots_[slot].position;
}

bool IntegerIndex::erase(intptr_t key) {
  if (size_ == 0) return false;
  size_t hole = home(key);
  for (;; hole = next(hole)) {
    if (!slots_[hole].used()) return false;
    if (slots_[hole].key == key) break;
  }
  // Moves back each later entry of the run that may stand in the hole, so that no probe stops short.
  for (size_t slot = next(hole); slots_[slot].used(); slot = next(slot)) {
    const size_t wanted = home(slots_[slot].key);
    const bool fromBeyondHole =
        ((slot - wanted) & (slots_.size() - 1)) >= ((slot - hole) & (slots_.size() - 1));
    if (!fromBeyondHole) continue;
    slots_[hole] = slots_[slot];
    hole = slot;
  }
  slots_[hole] = {};
  --size_;
  return true;
}

void IntegerIndex::clear() {
  slots_.clear();
  size_ = 0;
}

void IntegerIndex::grow() {
  std::vector<Slot> old =
      std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFirstSlots : slots_.size() * 2));
  size_ = 0;
  for (const Slot& slot : old) {
    if (slot.used()) emplace(slot.key, slot.position);
  }
}

}  // namespace engine
