/*
 * Builds autoreleased list wrappers and fills them from a property-list file; loading goes through
 * the inherited init, so the getters then read the new list.
 */
#include "Classes/Utils/ArrayData.h"

#include "Classes/Utils/DictionaryData.h"
#include "Engine/Files/PropertyList.h"

namespace kz {

ArrayData* ArrayData::create() { return engine::createAutoreleased<ArrayData>(); }

ArrayData* ArrayData::create(engine::Array* array) { return engine::createAutoreleased<ArrayData>(array); }

void ArrayData::loadFromFile(const std::string& path) { init(engine::PropertyList::arrayFromFile(path)); }

}  // namespace kz
