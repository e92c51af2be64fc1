#pragma once
// A data-table wrapper meant as a base for tables that load themselves: the dictionary reading of
// DictionaryData with `init` and `load` open to overriding. Counted; made autoreleased.

#include "Classes/Utils/DictionaryData.h"

namespace kz {

class BaseData : public DictionaryData {
 public:
  static BaseData* create();

  // A new empty dictionary, as DictionaryData's own.
  virtual bool init();
  // Loads nothing here; a derived table reads its file. Returns the object.
  virtual BaseData* load();
};

}  // namespace kz
