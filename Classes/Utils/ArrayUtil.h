#pragma once
// Typed reading of a list built in code (a bus payload): values are boxes of the kind asked for and are read
// without conversion. Counted; also usable as a local around a payload.

#include "Classes/Utils/ArrayHolder.h"
#include "Classes/Utils/NestedWrappers.h"
#include "Classes/Utils/ScalarReading.h"
#include "Classes/Utils/TypedGetters.h"

namespace kz {

class DictionaryUtil;

class ArrayUtil : public ArrayHolder,
                  public TypedGetters<ArrayUtil, int, BoxedScalars>,
                  public UtilNesting<ArrayUtil, int, DictionaryUtil, ArrayUtil> {
 public:
  ArrayUtil() = default;
  explicit ArrayUtil(engine::Array* array) : ArrayHolder(array) {}
  static ArrayUtil* create();
  static ArrayUtil* create(engine::Array* array);
};

}  // namespace kz

// Its nested wrappers are of the other kind; callers get both.
#include "Classes/Utils/DictionaryUtil.h"
