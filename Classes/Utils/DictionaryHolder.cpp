/*
 * Swaps the held dictionary and reads its entries by position.
 */
#include "Classes/Utils/DictionaryHolder.h"

#include <algorithm>

namespace kz {

bool DictionaryHolder::init() { return init(engine::Dictionary::create()); }

bool DictionaryHolder::init(engine::Dictionary* dictionary) {
  dictionary_ = dictionary;
  return true;
}

engine::Object* DictionaryHolder::getObjectByKeyIndex(int index) const {
  if (!dictionary_) return nullptr;
  const auto& entries = dictionary_->entries();
  // Clamping before the cast keeps -1 from becoming a huge size_t; with three entries, index 3
  // gives null.
  const size_t position = static_cast<size_t>(std::max(index, 0));
  return position < entries.size() ? entries[position].value : nullptr;
}

}  // namespace kz
