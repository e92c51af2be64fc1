/*
 * Keeps entries in a vector in insertion order and finds them by walking it or, once it has grown
 * past `kLookedThrough`, through `index_`, which maps a key to its position. `set` and `remove`
 * change single entries, and both keep the vector, the index, `holes_` and `kind_` in step. A
 * removed entry stays as a null value until `compact` closes the gap and refiles the later
 * positions, so code that walks `entries_` directly has to skip nulls. Each value that is not null
 * holds one reference.
 */
#include "Engine/Core/Dictionary.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Array.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"

namespace engine {

namespace {

// The index that holds keys of the given kind.
template <typename Text, typename Integer, typename Key>
auto& indexFor(Text& text, Integer& integer, const Key&) {
  // Only the key's type matters. The branch is chosen at compile time because the two indexes are
  // unrelated types, and one `auto&` return can name just one of them.
  if constexpr (std::is_same_v<Key, std::string>) {
    return text;
  } else {
    return integer;
  }
}

// The same four calls on either index.
const size_t* positionIn(const TextIndex& index, const std::string& key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : &found->second;
}
const size_t* positionIn(const IntegerIndex& index, intptr_t key) { return index.find(key); }

// Gives the position the key already had, or the one passed in when the key is new; `set` tells
// the two apart by comparing with `entries_.size()`.
size_t fileIn(TextIndex& index, const std::string& key, size_t position) {
  return index.try_emplace(key, position).first->second;
}
size_t fileIn(IntegerIndex& index, intptr_t key, size_t position) { return index.emplace(key, position); }

std::optional<size_t> takeOut(TextIndex& index, const std::string& key) {
  const auto found = index.find(key);
  if (found == index.end()) return std::nullopt;
  const size_t position = found->second;
  index.erase(found);
  return position;
}
std::optional<size_t> takeOut(IntegerIndex& index, intptr_t key) {
  const size_t* found = index.find(key);
  if (!found) return std::nullopt;
  const size_t position = *found;
  index.erase(key);
  return position;
}

void refile(TextIndex& index, const std::string& key, size_t position) { index[key] = position; }
// The key must be filed already, as the result of `find` is dereferenced; `compact` calls this
// only for live entries, which are.
void refile(IntegerIndex& index, intptr_t key, size_t position) { *index.find(key) = position; }

}  // namespace

Dictionary* Dictionary::create() { return createAutoreleased<Dictionary>(); }

Dictionary* Dictionary::createWithDictionary(const Dictionary* other) {
  Dictionary* dictionary = create();
  if (other) {
    other->forEachEntry([dictionary](const Entry& entry) { dictionary->set(entry.key, entry.value); });
  }
  return dictionary;
}

Dictionary::~Dictionary() { removeAllObjects(); }

Object* Dictionary::objectForKey(std::string_view key) const { return findText(key); }

Object* Dictionary::objectForKey(intptr_t key) const { return find(Key(key)); }

const String* Dictionary::valueForKey(std::string_view key) const {
  return castTo<const String>(objectForKey(key));
}

void Dictionary::setObject(Object* object, std::string_view key) { set(Key(std::string(key)), object); }

void Dictionary::setObject(Object* object, intptr_t key) { set(Key(key), object); }

void Dictionary::removeObjectForKey(std::string_view key) { remove(Key(std::string(key))); }

void Dictionary::removeObjectForKey(intptr_t key) { remove(Key(key)); }

void Dictionary::removeAllObjects() {
  ++revision_;
  std::vector<Entry> removed;
  // All state is back to empty before the first release, so a destructor that comes back here
  // finds a usable, empty dictionary whose next key may be of either kind.
  removed.swap(entries_);
  index_.reset();
  holes_ = 0;
  kind_ = KeyKind::kNone;
  for (Entry& entry : removed) {
    if (entry.value) entry.value->release();
  }
}

std::vector<Dictionary::Key> Dictionary::keys() const {
  std::vector<Key> keys;
  keys.reserve(count());
  forEachEntry([&keys](const Entry& entry) { keys.push_back(entry.key); });
  return keys;
}

Array* Dictionary::allKeys() const {
  Array* keys = Array::createWithCapacity(count());
  forEachEntry([keys](const Entry& entry) {
    if (const auto* text = std::get_if<std::string>(&entry.key)) {
      keys->addObject(String::create(*text));
    } else {
      keys->addObject(Integer::create(static_cast<int>(std::get<intptr_t>(entry.key))));
    }
  });
  return keys;
}

Object* Dictionary::copyWithZone(Zone* zone) {
  auto* copy = zone && zone->copyObject ? static_cast<Dictionary*>(zone->copyObject) : new Dictionary();
  if (copy == this) return copy;
  copy->removeAllObjects();
  forEachEntry([copy](const Entry& entry) { copy->set(entry.key, entry.value); });
  return copy;
}

std::optional<size_t> Dictionary::positionOf(const Key& key) const {
  if (index_) {
    return std::visit(
        [this](const auto& value) -> std::optional<size_t> {
          const size_t* position = positionIn(indexFor(index_->text, index_->integer, value), value);
          return position ? std::optional(*position) : std::nullopt;
        },
        key);
  }
  for (size_t position = 0; position < entries_.size(); ++position) {
    // A hole still carries its old key, so the value is checked too; otherwise a removed key would
    // be found again.
    if (entries_[position].value && entries_[position].key == key) return position;
  }
  return std::nullopt;
}

void Dictionary::buildIndex() {
  index_ = std::make_unique<Index>();
  for (size_t position = 0; position < entries_.size(); ++position) {
    if (!entries_[position].value) continue;
    std::visit(
        [this, position](const auto& value) {
          fileIn(indexFor(index_->text, index_->integer, value), value, position);
        },
        entries_[position].key);
  }
}

Object* Dictionary::find(const Key& key) const {
  const std::optional<size_t> position = positionOf(key);
  return position ? entries_[*position].value : nullptr;
}

Object* Dictionary::findText(std::string_view key) const {
  if (index_) {
    // An integer-keyed dictionary has nothing in its text index, so this gives null without
    // looking at the kind.
    const auto found = index_->text.find(key);
    return found == index_->text.end() ? nullptr : entries_[found->second].value;
  }
  // A payload's few entries are walked, their keys all text or none.
  if (kind_ != KeyKind::kText) return nullptr;
  for (const Entry& entry : entries_) {
    if (entry.value && *std::get_if<std::string>(&entry.key) == key) return entry.value;
  }
  return nullptr;
}

void Dictionary::set(Key key, Object* object) {
  if (!object) {
    remove(key);
    return;
  }
  const KeyKind kind = std::holds_alternative<std::string>(key) ? KeyKind::kText : KeyKind::kInteger;
  if (kind_ == KeyKind::kNone) kind_ = kind;
  if (!ENGINE_ASSERT(kind == kind_, "dictionary key of the other kind")) return;

  ++revision_;
  // Retained before the old value is released below, so setting the same object again cannot
  // destroy it.
  object->retain();
  size_t position = entries_.size();
  if (index_) {
    position = std::visit(
        [this](const auto& value) {
          // A new key is filed under the position `push_back` is about to give it; a known key
          // keeps its old one. With 10 entries, a result of 10 means new and 4 means replace the
          // value at 4.
          return fileIn(indexFor(index_->text, index_->integer, value), value, entries_.size());
        },
        key);
  } else if (const std::optional<size_t> found = positionOf(key)) {
    position = *found;
  }
  if (position == entries_.size()) {
    if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
    entries_.push_back({std::move(key), object});
    // The vector's size counts holes, so the ninth slot brings the index even if some of the nine
    // are empty.
    if (!index_ && entries_.size() > kLookedThrough) buildIndex();
  } else {
    // Released after the entry changed: the old value's destructor may look at this dictionary.
    std::exchange(entries_[position].value, object)->release();
  }
}

void Dictionary::remove(const Key& key) {
  const std::optional<size_t> position =
      index_ ? std::visit(
                   [this](const auto& value) {
                     // The key leaves the index as its entry becomes a hole, so a position found
                     // through the index always has a value.
                     return takeOut(indexFor(index_->text, index_->integer, value), value);
                   },
                   key)
             : positionOf(key);
  if (!position) return;

  ++revision_;
  Object* removed = std::exchange(entries_[*position].value, nullptr);
  ++holes_;
  if (holes_ == entries_.size()) {
    entries_.clear();
    holes_ = 0;
    kind_ = KeyKind::kNone;
    index_.reset();  // the index is empty: an emptied dictionary walks its entries again
  } else if (holes_ * 2 > entries_.size()) {
    // With 10 entries the fifth removal leaves the holes (10 is not above 10); the sixth closes
    // them and 4 entries remain.
    compact();
  }
  removed->release();
}

// The reference is to the live vector, so a later `set` or `remove` can move or empty what it
// shows.
const std::vector<Dictionary::Entry>& Dictionary::entries() const {
  if (holes_ > 0) compact();
  return entries_;
}

// Const because callers see the same contents in the same order, and so `revision_` stays as it
// is. With A, a hole, C and D, the first hole is at 1: C moves to 1 and D to 2, and both are
// refiled, while A keeps its place.
void Dictionary::compact() const {
  const auto firstHole =
      std::find_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.value; });
  const auto from = static_cast<size_t>(firstHole - entries_.begin());
  entries_.erase(std::remove_if(firstHole, entries_.end(), [](const Entry& entry) { return !entry.value; }),
                 entries_.end());
  holes_ = 0;
  if (!index_) return;
  for (size_t i = from; i < entries_.size(); ++i) {
    std::visit(
        [this, i](const auto& value) { refile(indexFor(index_->text, index_->integer, value), value, i); },
        entries_[i].key);
  }
}

}  // namespace engine
