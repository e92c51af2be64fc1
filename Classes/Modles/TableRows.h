#pragma once
// Reading the data tables the way the models do: a row by id, one column of it, a value of a table of
// settings, and every row in file order. A row that is not there reads as a column that is not there (0, or
// the empty text): several ids come from the server, and a table the hot update replaced may lack rows.

#include <functional>
#include <string>

#include "Classes/Config/DataFactory.h"
#include "Classes/Config/DataTable.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

// The row of a dictionary table by id, or null; autoreleased. One column of it, where a missing row reads as
// a missing column does.
inline DictionaryData* tableRow(DataTable table, int id) {
  return DataFactory::sharedDataFactory()->getRow(table, id);
}
inline int rowInt(DataTable table, int id, const char* column) {
  return DataFactory::sharedDataFactory()->getRowInt(table, id, column);
}
inline float rowFloat(DataTable table, int id, const char* column) {
  return DataFactory::sharedDataFactory()->getRowFloat(table, id, column);
}
inline std::string rowText(DataTable table, int id, const char* column) {
  return DataFactory::sharedDataFactory()->getRowString(table, id, column);
}

// A value of a table of settings ("Global", "Race", "Pve", "TaskCommon").
int settingInt(DataTable table, DataKey key);
float settingFloat(DataTable table, DataKey key);

// Every row of a table in file order, dictionary or list alike; entries that are not rows are skipped.
void forEachRow(DataTable table, const std::function<void(DictionaryData& row)>& visit);
// The first row in file order that passes the test, or null.
DictionaryData* findRow(DataTable table, const std::function<bool(DictionaryData& row)>& test);
// The id that a table's key stands for (a decimal text, or an integer key).
int keyAsId(const engine::Dictionary::Key& key);
// The number of entries of a table of either kind.
size_t tableSize(DataTable table);

}  // namespace kz
