/*
 * Supplies defaults for self-loading tables: an empty dictionary and a load that reads nothing.
 */
#include "Classes/Utils/BaseData.h"

namespace kz {

BaseData* BaseData::create() { return engine::createAutoreleased<BaseData>(); }

bool BaseData::init() { return DictionaryData::init(); }

BaseData* BaseData::load() { return this; }

}  // namespace kz
