#include "Classes/Modles/TableRows.h"

#include <cstdlib>
#include <string>
#include <variant>

namespace kz {

namespace {

DataFactory& data() { return *DataFactory::sharedDataFactory(); }

}  // namespace

int settingInt(DataTable table, DataKey key) {
  const DictionaryData* settings = data().getDictData(table);
  return settings ? settings->getInt(key) : 0;
}

float settingFloat(DataTable table, DataKey key) {
  const DictionaryData* settings = data().getDictData(table);
  return settings ? settings->getFloat(key) : 0;
}

void forEachRow(DataTable table, const std::function<void(DictionaryData& row)>& visit) {
  findRow(table, [&visit](DictionaryData& row) {
    visit(row);
    return false;
  });
}

DictionaryData* findRow(DataTable table, const std::function<bool(DictionaryData& row)>& test) {
  const size_t size = tableSize(table);
  for (size_t i = 0; i < size; ++i) {
    const int index = static_cast<int>(i);
    DictionaryData* row = isListTable(table) ? data().getArrayData(table)->getDictionaryData(index)
                                             : data().getDictData(table)->getDictionaryDataByKeyIndex(index);
    if (row && test(*row)) return row;
  }
  return nullptr;
}

int keyAsId(const engine::Dictionary::Key& key) {
  const auto* text = std::get_if<std::string>(&key);
  return text ? std::atoi(text->c_str()) : static_cast<int>(std::get<intptr_t>(key));
}

size_t tableSize(DataTable table) {
  if (isListTable(table)) {
    const ArrayData* list = data().getArrayData(table);
    return list ? list->count() : 0;
  }
  const DictionaryData* rows = data().getDictData(table);
  return rows && rows->getDictionaryObject() ? rows->getDictionaryObject()->count() : 0;
}

}  // namespace kz
