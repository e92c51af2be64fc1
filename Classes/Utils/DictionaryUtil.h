#pragma once
// Typed reading of a dictionary built in code (a bus payload, a reward record): values are boxes of the kind
// asked for and are read without conversion. Counted; also usable as a local around a payload.

#include "Classes/Utils/DictionaryHolder.h"
#include "Classes/Utils/NestedWrappers.h"
#include "Classes/Utils/ScalarReading.h"
#include "Classes/Utils/TypedGetters.h"

namespace kz {

class ArrayUtil;

class DictionaryUtil : public DictionaryHolder,
                       public TypedGetters<DictionaryUtil, DataKey, BoxedScalars>,
                       public UtilNesting<DictionaryUtil, DataKey, DictionaryUtil, ArrayUtil> {
 public:
  DictionaryUtil() = default;
  explicit DictionaryUtil(engine::Dictionary* dictionary) : DictionaryHolder(dictionary) {}
  static DictionaryUtil* create();
  static DictionaryUtil* create(engine::Dictionary* dictionary);
};

}  // namespace kz

// Its nested wrappers are of the other kind; callers get both.
#include "Classes/Utils/ArrayUtil.h"
