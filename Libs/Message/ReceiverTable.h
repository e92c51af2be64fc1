#pragma once
// The bus's index from a receiver's key (an object id, never 0) to what it keeps for that receiver: an
// open-addressing table over a power-of-two array of buckets, so that the look-up that every registration,
// addressed post and removal makes is a multiplication and a probe or two, and a receiver that goes leaves no
// tombstone behind. The values live in slots of their own that stay where they are; a slot that its key
// left is taken, with whatever capacity it grew, by the next new key (the newest left first): pieces come and
// go by the hundred. A slot stays where it is until `clear`.
//
// Owned by the bus, by value. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

template <typename Value>
class ReceiverTable {
 public:
  Value* find(intptr_t key) {
    if (count_ == 0) return nullptr;
    for (size_t at = home(key);; at = next(at)) {
      const Bucket& bucket = buckets_[at];
      if (bucket.key == key) return bucket.value;
      if (bucket.key == kEmpty) return nullptr;
    }
  }
  const Value* find(intptr_t key) const { return const_cast<ReceiverTable*>(this)->find(key); }

  // The key's value; a new key gets a slot whose value the last key to leave it left empty.
  Value& findOrAdd(intptr_t key) {
    if (Value* found = find(key)) return *found;
    if ((count_ + 1) * 2 > buckets_.size()) grow();
    Value* value = nullptr;
    if (spare_.empty()) {
      value = &slots_.emplace_back();
    } else {
      value = spare_.back();
      spare_.pop_back();
    }
    place(Bucket{key, value});
    ++count_;
    return *value;
  }

  // The key leaves the table; its value, which the caller leaves empty, waits in its slot for a new key.
  void erase(intptr_t key) {
    if (count_ == 0) return;
    size_t hole = home(key);
    while (buckets_[hole].key != key) {
      if (buckets_[hole].key == kEmpty) return;
      hole = next(hole);
    }
    spare_.push_back(buckets_[hole].value);
    --count_;
    // The buckets after the hole that probed past it move back into it, so that no look-up stops short.
    for (size_t at = next(hole); buckets_[at].key != kEmpty; at = next(at)) {
      const size_t wanted = home(buckets_[at].key);
      const bool stays = hole < at ? (hole < wanted && wanted <= at) : (hole < wanted || wanted <= at);
      if (stays) continue;
      buckets_[hole] = buckets_[at];
      hole = at;
    }
    buckets_[hole] = Bucket{};
  }

  // Every key's value, in no particular order. The function must not add or erase keys.
  template <typename Function>
  void forEach(Function&& function) {
    for (const Bucket& bucket : buckets_) {
      if (bucket.key != kEmpty) function(*bucket.value);
    }
  }

  // Every key leaves the table; the values, which the caller leaves empty, wait in their slots.
  void eraseAll() {
    for (Bucket& bucket : buckets_) {
      if (bucket.key != kEmpty) spare_.push_back(bucket.value);
      bucket = Bucket{};
    }
    count_ = 0;
  }

  void clear() {
    buckets_.clear();
    slots_.clear();
    spare_.clear();
    count_ = 0;
    shift_ = kNoBits;
  }

 private:
  static constexpr intptr_t kEmpty = 0;
  static constexpr int kNoBits = 64;
  static constexpr size_t kFirstBuckets = 64;
  struct Bucket {
    intptr_t key = kEmpty;
    Value* value = nullptr;  // in `slots_`
  };

  // Fibonacci hashing: object ids are consecutive, and the top bits of the product spread them.
  size_t home(intptr_t key) const {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  size_t next(size_t at) const { return (at + 1) & (buckets_.size() - 1); }

  void place(Bucket bucket) {
    size_t at = home(bucket.key);
    while (buckets_[at].key != kEmpty) at = next(at);
    buckets_[at] = bucket;
  }

  void grow() {
    std::vector<Bucket> old = std::exchange(buckets_, {});
    const size_t size = old.empty() ? kFirstBuckets : old.size() * 2;
    buckets_.resize(size);
    shift_ = kNoBits;
    for (size_t bits = size; bits > 1; bits >>= 1) --shift_;
    for (const Bucket& bucket : old) {
      if (bucket.key != kEmpty) place(bucket);
    }
  }

  std::vector<Bucket> buckets_;
  int shift_ = kNoBits;
  size_t count_ = 0;
  std::deque<Value> slots_;
  std::vector<Value*> spare_;
};
