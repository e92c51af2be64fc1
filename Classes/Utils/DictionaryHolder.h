#pragma once
// The dictionary that a data or util wrapper reads: retained, or none (then it reads as empty). Entries keep
// their insertion order, which for a file is the order of its keys.

#include "Classes/Utils/DataKey.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"

namespace kz {

class DictionaryHolder : public engine::Object {
 public:
  DictionaryHolder() = default;
  explicit DictionaryHolder(engine::Dictionary* dictionary) : dictionary_(dictionary) {}

  // A new empty dictionary.
  bool init();
  // Holds the given one (retained; the previous one is released).
  bool init(engine::Dictionary* dictionary);
  engine::Dictionary* getDictionaryObject() const { return dictionary_.get(); }

  // The stored object, null when absent.
  engine::Object* objectFor(DataKey key) const { return key.lookUp(dictionary_.get()); }
  // The value of the i-th entry in order: a negative i gives the first, one past the end none.
  engine::Object* getObjectByKeyIndex(int index) const;

 protected:
  engine::Ref<engine::Dictionary> dictionary_;
};

}  // namespace kz
