/*
 * Makes autoreleased wrappers, with or without a given list, for reading boxed values by index.
 */
#include "Classes/Utils/ArrayUtil.h"

#include "Classes/Utils/DictionaryUtil.h"

namespace kz {

ArrayUtil* ArrayUtil::create() { return engine::createAutoreleased<ArrayUtil>(); }

ArrayUtil* ArrayUtil::create(engine::Array* array) { return engine::createAutoreleased<ArrayUtil>(array); }

}  // namespace kz
