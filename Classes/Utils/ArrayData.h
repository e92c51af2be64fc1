#pragma once
// Typed reading of a list loaded from a property-list file (the tables whose root is a list): every scalar is
// text, converted on reading. Counted; made autoreleased.

#include <string>

#include "Classes/Utils/ArrayHolder.h"
#include "Classes/Utils/NestedWrappers.h"
#include "Classes/Utils/ScalarReading.h"
#include "Classes/Utils/TypedGetters.h"

namespace kz {

class DictionaryData;

class ArrayData : public ArrayHolder,
                  public TypedGetters<ArrayData, int, TextScalars>,
                  public DataNesting<ArrayData, int, DictionaryData, ArrayData> {
 public:
  static ArrayData* create();
  static ArrayData* create(engine::Array* array);

  // Holds the file's list in place of the previous one; an unreadable file gives an empty one.
  void loadFromFile(const std::string& path);
  // Data come from files only: a text is not read, and the list stays as it is.
  void loadFromString(const std::string&) {}
};

}  // namespace kz

// Its nested wrappers are of the other kind; callers get both.
#include "Classes/Utils/DictionaryData.h"
