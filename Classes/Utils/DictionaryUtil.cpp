/*
 * Supplies the two autoreleased factories, one of them around a given dictionary; reading is left
 * to the base classes.
 */
#include "Classes/Utils/DictionaryUtil.h"

#include "Classes/Utils/ArrayUtil.h"

namespace kz {

DictionaryUtil* DictionaryUtil::create() { return engine::createAutoreleased<DictionaryUtil>(); }

DictionaryUtil* DictionaryUtil::create(engine::Dictionary* dictionary) {
  return engine::createAutoreleased<DictionaryUtil>(dictionary);
}

}  // namespace kz
