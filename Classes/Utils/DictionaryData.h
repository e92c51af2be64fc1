#pragma once
// Typed reading of a dictionary loaded from a property-list file (a data table's row, or a whole table keyed
// by decimal id): every scalar is text, converted on reading. Counted; made autoreleased, and callers that
// keep one beyond the frame retain it.

#include <string>

#include "Classes/Utils/DictionaryHolder.h"
#include "Classes/Utils/NestedWrappers.h"
#include "Classes/Utils/ScalarReading.h"
#include "Classes/Utils/TypedGetters.h"

namespace kz {

class ArrayData;

class DictionaryData : public DictionaryHolder,
                       public TypedGetters<DictionaryData, DataKey, TextScalars>,
                       public DataNesting<DictionaryData, DataKey, DictionaryData, ArrayData> {
 public:
  static DictionaryData* create();
  static DictionaryData* create(engine::Dictionary* dictionary);

  // Holds the file's dictionary in place of the previous one; an unreadable file gives an empty one.
  void loadFromFile(const std::string& path);
  // Data come from files only: a text is not read, and the dictionary stays as it is.
  void loadFromString(const std::string&) {}
  // The i-th entry, which must be a dictionary, wrapped; null past the end. Walks rows keyed by id in file
  // order.
  DictionaryData* getDictionaryDataByKeyIndex(int index) const;
};

}  // namespace kz

// Its nested wrappers are of the other kind; callers get both.
#include "Classes/Utils/ArrayData.h"
