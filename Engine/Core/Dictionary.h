#pragma once
// A map from text or integer keys to counted objects, kept in insertion order (file order for property
// lists); setting an existing key keeps its place, removing it and setting it again puts it last. One
// dictionary uses one kind of key: the first key decides, and a key of the other kind logs an assertion.
//
// A removal leaves a hole in the order instead of moving every later entry (the bus removes receivers from
// tables of thousands as tiles come and go); the holes are closed when they are half the entries, or when
// `entries()` is asked for.
//
// Most dictionaries are a message's payload or a node's handful of settings: up to `kLookedThrough` entries
// are found by walking them, and only a larger dictionary keeps an index of its keys.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Engine/Core/IntegerIndex.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TextHash.h"

namespace engine {

class Array;

// Where each text key of a dictionary stands in its order; a look-up needs no string of its own.
using TextIndex = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;

class Dictionary : public Object {
 public:
  using Key = std::variant<std::string, intptr_t>;

  static Dictionary* create();
  static Dictionary* createWithDictionary(
      const Dictionary* other);  // shallow: the same values retained again
  bool init() { return true; }
  ~Dictionary() override;

  size_t count() const { return entries_.size() - holes_; }
  Object* objectForKey(std::string_view key) const;
  Object* objectForKey(intptr_t key) const;
  // A String value's text, or null when absent or of another kind.
  const class String* valueForKey(std::string_view key) const;

  void setObject(Object* object, std::string_view key);  // null removes the key
  void setObject(Object* object, intptr_t key);
  void removeObjectForKey(std::string_view key);
  void removeObjectForKey(intptr_t key);
  void removeAllObjects();

  // Keys in order, as text or integers; the game walks a snapshot of keys and looks each up again.
  std::vector<Key> keys() const;
  Array* allKeys() const;  // boxed: String or Integer
  bool isIntegerKeyed() const { return kind_ == KeyKind::kInteger; }
  Object* copyWithZone(Zone* zone) override;

  struct Entry {
    Key key;
    Object* value;
  };
  // In order, without holes.
  const std::vector<Entry>& entries() const;
  // Moves on with every change of what the dictionary holds: a reader that kept something it found here
  // knows it still stands while the revision has not moved.
  uint32_t revision() const { return revision_; }

 private:
  enum class KeyKind { kNone, kText, kInteger };
  static constexpr size_t kLookedThrough = 8;
  static constexpr size_t kFirstRoom = 4;  // a payload's few entries, in one block
  Object* find(const Key& key) const;
  // A text key's entry, found without making a key of it.
  Object* findText(std::string_view key) const;
  // The entry under the key, holes aside, or none.
  std::optional<size_t> positionOf(const Key& key) const;
  // Files every entry in the index, once the dictionary has outgrown the walk.
  void buildIndex();
  void set(Key key, Object* object);
  void remove(const Key& key);
  // Closes the holes and renumbers the index from the first.
  void compact() const;
  template <typename Visit>
  void forEachEntry(Visit visit) const {
    for (const Entry& entry : entries_) {
      if (entry.value) visit(entry);
    }
  }

  KeyKind kind_ = KeyKind::kNone;
  uint32_t revision_ = 0;
  // A removed entry keeps its place with a null value until the next compaction.
  mutable std::vector<Entry> entries_;
  mutable size_t holes_ = 0;
  // Every key's place, made once the dictionary outgrows the walk; a payload's few entries go without, and
  // without its block and the lines the empty maps would take in every dictionary.
  struct Index {
    TextIndex text;
    IntegerIndex integer;
  };
  std::unique_ptr<Index> index_;
};

}  // namespace engine
