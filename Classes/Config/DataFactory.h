#pragma once
// The game's data tables, loaded once from property lists by the first `sharedDataFactory` and held for the
// life of the process. A copy that the hot update put under "Configs/<version>/Document/Datas/" in the
// writable directory wins over the packaged file; a missing or unreadable file gives an empty table. Also a
// small cache store under "Document/Caches/" in the writable directory, which the running game does not use.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/Config/DataTable.h"
#include "Classes/Utils/ArrayData.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"

namespace kz {

class DataFactory : public engine::Object {
 public:
  // Made and loaded on the first call; never freed.
  static DataFactory* sharedDataFactory();
  bool init();
  // Loads every table, in the order of DataTable.
  void setup();

  // The table; null when asked in the wrong kind (a list table as a dictionary or the reverse).
  DictionaryData* getDictData(DataTable table) const;
  ArrayData* getArrayData(DataTable table) const;
  // The row of a dictionary table by id (its key is the id in decimal), or null. The wrapper is kept by the
  // factory for as long as the table is loaded and handed to every caller that asks for the row: a caller
  // that keeps it beyond the frame retains it, and nobody puts another dictionary into it.
  DictionaryData* getRow(DataTable table, int id) const;
  // One column of a row by id; a missing row reads like a missing column, as 0 or the empty text.
  int getRowInt(DataTable table, int id, const char* column) const;
  float getRowFloat(DataTable table, int id, const char* column) const;
  std::string getRowString(DataTable table, int id, const char* column) const;

  // A table by its name ("Fruit"), from the hot-updated copy when there is one, else from the package.
  engine::Ref<DictionaryData> newDictData(const std::string& name) const;
  engine::Ref<ArrayData> newArrayData(const std::string& name) const;
  // The file to read for a table name: the hot-updated copy's full path, or the packaged path.
  static std::string findDataFile(const std::string& name);
  // The configuration file to read: the hot update's copy under "Configs/<version>/Document/Datas/", else a
  // copy at "Document/Datas/" in the writable directory, else the packaged one.
  static std::string findConfigFile();

  // "Fruit" -> "Document/Datas/Fruit.plist"; a text that already holds ".plist" or "Document/Datas/" keeps
  // it.
  static std::string getConfigFile(std::string path);
  // "Document/Datas/Fruit.plist" -> "Configs/1/Document/Datas/Fruit.plist" (with the resource version).
  static std::string getConfigFileInUserDir(const std::string& path);
  // The writable directory, then the path less a leading "/", or the prefix and the path.
  static std::string getWriteableFullPath(const std::string& path, const std::string& prefix);

  // "/x" -> "x.plist", "x" -> "Document/Caches/x.plist".
  static std::string getCacheFile(std::string name);
  // Writes under the writable "Document/Caches/", making the folders; false when it could not be written.
  bool saveCahceData(const engine::Dictionary* dictionary, const std::string& name) const;
  bool saveCahceData(const engine::Array* array, const std::string& name) const;
  engine::Ref<DictionaryData> newCacheDictData(const std::string& name) const;
  engine::Ref<ArrayData> newCacheArrayData(const std::string& name) const;

 private:
  DataFactory() = default;
  template <typename Container>
  bool saveCache(const Container* container, const std::string& name) const;

  // A row asked for before: its wrapper, the id as the table's key, and where the table held the row. While
  // the table still holds the wrapped row under that key at that place, the row is handed out again without
  // looking it up by its text; while the table has not changed since that was last seen, without looking.
  struct Row {
    // What an ask of an unchanged table reads comes first, on the record's first line.
    engine::Ref<DictionaryData> wrapper;
    // The table the row was seen standing in, and its revision then.
    engine::Ref<engine::Dictionary> table;
    uint32_t tableRevision = 0;
    // The columns read through the factory so far, with what the row held under each at the row's revision:
    // the skills read a few columns of their rows every time a group ends, a board the picture of every
    // piece.
    struct Column {
      std::string name;
      engine::Object* value = nullptr;
      uint32_t revision = 0;
    };
    std::vector<Column> columns;
    std::string key;
    size_t position = 0;
    bool standsIn(const engine::Dictionary& table) const;
    // What the row holds under the column now.
    engine::Object* valueOf(const char* column);
  };
  struct Table {
    engine::Ref<DictionaryData> dictionary;
    engine::Ref<ArrayData> list;
    // The rows asked for so far, by id: a board asks for a fruit's row every time it makes one.
    mutable std::unordered_map<int, Row> rows;
  };
  // The kept row of the id, checked against the table or looked up again; null when the table has none.
  Row* keptRow(DataTable table, int id) const;
  // A column of the kept row, read as DictionaryData reads it; a missing row reads like a missing column.
  template <typename T>
  T readColumn(DataTable table, int id, const char* column) const;
  // The row looked up by its key, and kept.
  Row* lookUpRow(const Table& loaded, engine::Dictionary& table, int id) const;
  std::array<Table, static_cast<size_t>(DataTable::kCount)> tables_;
};

}  // namespace kz
