#include "Engine/Core/Dictionary.h"

#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Array.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"

namespace engine {

namespace {

// The index that holds keys of the given kind.
template <typename TextIndex, typename IntegerIndex, typename Key>
auto& indexFor(TextIndex& text, IntegerIndex& integer, const Key&) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return text;
  } else {
    return integer;
  }
}

}  // namespace

Dictionary* Dictionary::create() { return createAutoreleased<Dictionary>(); }

Dictionary* Dictionary::createWithDictionary(const Dictionary* other) {
  Dictionary* dictionary = create();
  if (other) {
    for (const Entry& entry : other->entries_) dictionary->set(entry.key, entry.value);
  }
  return dictionary;
}

Dictionary::~Dictionary() { removeAllObjects(); }

Object* Dictionary::objectForKey(std::string_view key) const { return find(Key(std::string(key))); }

Object* Dictionary::objectForKey(intptr_t key) const { return find(Key(key)); }

const String* Dictionary::valueForKey(std::string_view key) const {
  return dynamic_cast<const String*>(objectForKey(key));
}

void Dictionary::setObject(Object* object, std::string_view key) { set(Key(std::string(key)), object); }

void Dictionary::setObject(Object* object, intptr_t key) { set(Key(key), object); }

void Dictionary::removeObjectForKey(std::string_view key) { remove(Key(std::string(key))); }

void Dictionary::removeObjectForKey(intptr_t key) { remove(Key(key)); }

void Dictionary::removeAllObjects() {
  std::vector<Entry> removed;
  removed.swap(entries_);
  textIndex_.clear();
  integerIndex_.clear();
  kind_ = KeyKind::kNone;
  for (Entry& entry : removed) entry.value->release();
}

std::vector<Dictionary::Key> Dictionary::keys() const {
  std::vector<Key> keys;
  keys.reserve(entries_.size());
  for (const Entry& entry : entries_) keys.push_back(entry.key);
  return keys;
}

Array* Dictionary::allKeys() const {
  Array* keys = Array::createWithCapacity(entries_.size());
  for (const Entry& entry : entries_) {
    if (const auto* text = std::get_if<std::string>(&entry.key)) {
      keys->addObject(String::create(*text));
    } else {
      keys->addObject(Integer::create(static_cast<int>(std::get<intptr_t>(entry.key))));
    }
  }
  return keys;
}

Object* Dictionary::copyWithZone(Zone* zone) {
  auto* copy = zone && zone->copyObject ? static_cast<Dictionary*>(zone->copyObject) : new Dictionary();
  if (copy == this) return copy;
  copy->removeAllObjects();
  for (const Entry& entry : entries_) copy->set(entry.key, entry.value);
  return copy;
}

Object* Dictionary::find(const Key& key) const {
  return std::visit(
      [this](const auto& value) -> Object* {
        const auto& index = indexFor(textIndex_, integerIndex_, value);
        const auto found = index.find(value);
        return found == index.end() ? nullptr : entries_[found->second].value;
      },
      key);
}

void Dictionary::set(Key key, Object* object) {
  if (!object) {
    remove(key);
    return;
  }
  const KeyKind kind = std::holds_alternative<std::string>(key) ? KeyKind::kText : KeyKind::kInteger;
  if (kind_ == KeyKind::kNone) kind_ = kind;
  if (!ENGINE_ASSERT(kind == kind_, "dictionary key of the other kind")) return;

  object->retain();
  const size_t position = std::visit(
      [this](const auto& value) {
        return indexFor(textIndex_, integerIndex_, value).try_emplace(value, entries_.size()).first->second;
      },
      key);
  if (position == entries_.size()) {
    entries_.push_back({std::move(key), object});
  } else {
    // Released after the entry changed: the old value's destructor may look at this dictionary.
    std::exchange(entries_[position].value, object)->release();
  }
}

void Dictionary::remove(const Key& key) {
  const std::optional<size_t> position = std::visit(
      [this](const auto& value) -> std::optional<size_t> {
        auto& index = indexFor(textIndex_, integerIndex_, value);
        const auto found = index.find(value);
        if (found == index.end()) return std::nullopt;
        const size_t at = found->second;
        index.erase(found);
        return at;
      },
      key);
  if (!position) return;

  Object* removed = entries_[*position].value;
  entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(*position));
  for (size_t i = *position; i < entries_.size(); ++i) {
    std::visit([this, i](const auto& value) { indexFor(textIndex_, integerIndex_, value)[value] = i; },
               entries_[i].key);
  }
  if (entries_.empty()) kind_ = KeyKind::kNone;
  removed->release();
}

}  // namespace engine
