/*
 * Makes autoreleased wrappers, and loads a file by passing its parsed dictionary to the inherited
 * init, which replaces the one held.
 */
#include "Classes/Utils/DictionaryData.h"

#include "Classes/Utils/ArrayData.h"
#include "Engine/Core/Cast.h"
#include "Engine/Files/PropertyList.h"

namespace kz {

DictionaryData* DictionaryData::create() { return engine::createAutoreleased<DictionaryData>(); }

DictionaryData* DictionaryData::create(engine::Dictionary* dictionary) {
  return engine::createAutoreleased<DictionaryData>(dictionary);
}

void DictionaryData::loadFromFile(const std::string& path) {
  init(engine::PropertyList::dictionaryFromFile(path));
}

DictionaryData* DictionaryData::getDictionaryDataByKeyIndex(int index) const {
  // A negative index reads the first row, because getObjectByKeyIndex clamps it to 0.
  return detail::wrap<DictionaryData>(engine::castTo<engine::Dictionary>(getObjectByKeyIndex(index)));
}

}  // namespace kz
