/*
 * Loads the tables into one process-wide object and answers asks for rows and single columns from
 * records it keeps. A column read goes through keptRow, which reuses a record while the table's
 * revision or the row's place still vouches for it and otherwise falls back on lookUpRow, and ends
 * in Row::valueOf, which checks its kept values against the row's own revision. The asks are
 * const, yet they fill and update these shared records. File names pass through the path helpers,
 * which the loading and the cache store both use.
 */
#include "Classes/Config/DataFactory.h"

#include <filesystem>

#include "Classes/Config/BuildConstants.h"
#include "Classes/Modles/BaseModle.h"
#include "Classes/Utils/PlistUtil.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"

namespace kz {

namespace {

constexpr std::string_view kExtension = ".plist";
constexpr std::string_view kDataFolder = "Document/Datas/";
constexpr std::string_view kCacheFolder = "Document/Caches/";
constexpr std::string_view kConfigFile = "Document/Datas/config.plist";

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Looks for the extension anywhere in the name, not only at its end, so "a.plist.bak" comes back
// unchanged.
std::string withExtension(std::string name) {
  if (!contains(name, kExtension)) name += kExtension;
  return name;
}

const std::string& writablePath() { return engine::FileUtils::shared().getWritablePath(); }

bool exists(const std::string& path) { return engine::FileUtils::shared().isFileExist(path); }

}  // namespace

DataFactory* DataFactory::sharedDataFactory() {
  // Stored before it loads, so that anything the loading reaches finds this one.
  static DataFactory* factory = nullptr;
  if (!factory) {
    factory = new DataFactory();
    // An ask that comes back here while this runs finds null for the tables not yet reached.
    factory->init();
  }
  return factory;
}

bool DataFactory::init() {
  setup();
  return true;
}

void DataFactory::setup() {
  for (size_t i = 0; i < tables_.size(); ++i) {
    const auto table = static_cast<DataTable>(i);
    const std::string name = getDataTableName(table);
    // The kept rows wrap dictionaries of the table about to be replaced, so a repeated setup
    // starts without them.
    tables_[i].rows.clear();
    // Only one of the two pointers is filled. For "Fuse" the dictionary stays null, and keptRow
    // relies on that to answer null for a list table.
    if (isListTable(table)) {
      tables_[i].list = newArrayData(name);
    } else {
      tables_[i].dictionary = newDictData(name);
    }
  }
}

DictionaryData* DataFactory::getDictData(DataTable table) const {
  return tables_[static_cast<size_t>(table)].dictionary.get();
}

ArrayData* DataFactory::getArrayData(DataTable table) const {
  return tables_[static_cast<size_t>(table)].list.get();
}

// Place, dictionary and key must all agree. A row kept at position 3 that now stands at 2 fails
// the test and is looked up again. An integer key never matches, since rows are kept under text
// keys.
bool DataFactory::Row::standsIn(const engine::Dictionary& table) const {
  const auto& entries = table.entries();
  if (position >= entries.size()) return false;
  const engine::Dictionary::Entry& entry = entries[position];
  const auto* text = std::get_if<std::string>(&entry.key);
  return entry.value == wrapper->getDictionaryObject() && text && *text == key;
}

// Tries the cheapest proof first. The result points into the unordered_map, so it survives the
// adding of other rows but not the clear in setup.
DataFactory::Row* DataFactory::keptRow(DataTable table, int id) const {
  const Table& loaded = tables_[static_cast<size_t>(table)];
  engine::Dictionary* rows = loaded.dictionary ? loaded.dictionary->getDictionaryObject() : nullptr;
  if (!rows) return nullptr;
  // The kept wrapper must still wrap what the table holds under the id: a table can be changed in place.
  const auto kept = loaded.rows.find(id);
  if (kept != loaded.rows.end()) {
    Row& row = kept->second;
    if (row.table.get() == rows && row.tableRevision == rows->revision()) return &row;
    // The table changed, but not at this row. Noting the new revision lets the next ask return at
    // the comparison above.
    if (row.standsIn(*rows)) {
      row.table = rows;
      row.tableRevision = rows->revision();
      return &row;
    }
  }
  return lookUpRow(loaded, *rows, id);
}

DictionaryData* DataFactory::getRow(DataTable table, int id) const {
  const Row* row = keptRow(table, id);
  return row ? row->wrapper.get() : nullptr;
}

DataFactory::Row* DataFactory::lookUpRow(const Table& loaded, engine::Dictionary& table, int id) const {
  std::string key = BaseModle::idToStringKey(id);
  auto* row = engine::castTo<engine::Dictionary>(table.objectForKey(key));
  // Tested before the map is touched, so an id the table lacks adds no record.
  if (!row) return nullptr;
  Row& kept = loaded.rows[id];
  // A row that has only moved keeps its wrapper, so pointers handed out earlier still name the
  // same object.
  if (!kept.wrapper || kept.wrapper->getDictionaryObject() != row) {
    kept.wrapper = DictionaryData::create(row);
    // These values came from the old row. The new row's revision could be the same number, and
    // valueOf would then take them for current.
    kept.columns.clear();
  }
  // Must be set before the walk below, because standsIn compares the entry's key with it.
  kept.key = std::move(key);
  // Found under the key, so found in the walk; a walk that found nothing would only send the next ask here.
  const size_t count = table.entries().size();
  for (kept.position = 0; kept.position < count && !kept.standsIn(table); ++kept.position) {
  }
  kept.table = &table;
  kept.tableRevision = table.revision();
  return &kept;
}

// Each column carries its own stamp: if the row goes from revision 4 to 5, a column is read again
// only when it is next asked for. A null result is kept too, so a column found missing is not
// looked up again until the row changes.
engine::Object* DataFactory::Row::valueOf(const char* column) {
  const engine::Dictionary* row = wrapper->getDictionaryObject();
  const uint32_t now = row->revision();
  for (Column& kept : columns) {
    if (kept.name != column) continue;
    if (kept.revision != now) {
      kept.value = row->objectForKey(column);
      kept.revision = now;
    }
    return kept.value;
  }
  return columns.emplace_back(Column{column, row->objectForKey(column), now}).value;
}

// The value is converted at once and returned by value, so callers hold nothing that a later
// change of the table could invalidate.
template <typename T>
T DataFactory::readColumn(DataTable table, int id, const char* column) const {
  Row* row = keptRow(table, id);
  T value{};
  if (const engine::Object* found = row ? row->valueOf(column) : nullptr) TextScalars::read(found, value);
  return value;
}

int DataFactory::getRowInt(DataTable table, int id, const char* column) const {
  return readColumn<int>(table, id, column);
}

float DataFactory::getRowFloat(DataTable table, int id, const char* column) const {
  return readColumn<float>(table, id, column);
}

std::string DataFactory::getRowString(DataTable table, int id, const char* column) const {
  return readColumn<std::string>(table, id, column);
}

engine::Ref<DictionaryData> DataFactory::newDictData(const std::string& name) const {
  engine::Ref<DictionaryData> data = DictionaryData::create();
  data->loadFromFile(findDataFile(name));
  return data;
}

engine::Ref<ArrayData> DataFactory::newArrayData(const std::string& name) const {
  engine::Ref<ArrayData> data = ArrayData::create();
  data->loadFromFile(findDataFile(name));
  return data;
}

// For "Fruit" this tests "Configs/1/Document/Datas/Fruit.plist" in the writable directory. The
// packaged path is returned without a test, so the loader is the one to meet a missing file.
std::string DataFactory::findDataFile(const std::string& name) {
  const std::string packaged = getConfigFile(name);
  const std::string updated = writablePath() + getConfigFileInUserDir(packaged);
  return exists(updated) ? updated : packaged;
}

std::string DataFactory::findConfigFile() {
  const std::string packaged(kConfigFile);
  for (const std::string& copy :
       {writablePath() + getConfigFileInUserDir(packaged), writablePath() + packaged}) {
    if (exists(copy)) return copy;
  }
  return packaged;
}

std::string DataFactory::getConfigFile(std::string path) {
  path = withExtension(std::move(path));
  if (!contains(path, kDataFolder)) path.insert(0, kDataFolder);
  return path;
}

std::string DataFactory::getConfigFileInUserDir(const std::string& path) {
  return "Configs/" + std::to_string(kResourceVersion) + "/" + path;
}

// A leading "/" also drops the prefix: "/a/b.plist" becomes "a/b.plist" in the writable directory.
// Nothing is put between the parts, so the prefix must end in "/".
std::string DataFactory::getWriteableFullPath(const std::string& path, const std::string& prefix) {
  const std::string relative = path.starts_with('/') ? path.substr(1) : prefix + path;
  return writablePath() + relative;
}

// The result is relative, and the loaders put the writable directory before it. It must agree with
// the path built in saveCache, so that data saved as "x" is found again as "x".
std::string DataFactory::getCacheFile(std::string name) {
  name = withExtension(std::move(name));
  return name.starts_with('/') ? name.substr(1) : std::string(kCacheFolder) + name;
}

template <typename Container>
bool DataFactory::saveCache(const Container* container, const std::string& name) const {
  const std::string path = getWriteableFullPath(withExtension(name), std::string(kCacheFolder));
  // The folders come first, since a file cannot be created in a folder that does not exist.
  engine::FileUtils::shared().createDirectories(std::filesystem::path(path).parent_path().string());
  return PlistUtil::getInstance()->writeToFile(container, path);
}

bool DataFactory::saveCahceData(const engine::Dictionary* dictionary, const std::string& name) const {
  return saveCache(dictionary, name);
}

bool DataFactory::saveCahceData(const engine::Array* array, const std::string& name) const {
  return saveCache(array, name);
}

engine::Ref<DictionaryData> DataFactory::newCacheDictData(const std::string& name) const {
  // The name goes in as an argument, so a percent sign in it is not read as a format.
  engine::log("%s", name.c_str());
  engine::Ref<DictionaryData> data = DictionaryData::create();
  data->loadFromFile(writablePath() + getCacheFile(name));
  return data;
}

engine::Ref<ArrayData> DataFactory::newCacheArrayData(const std::string& name) const {
  engine::Ref<ArrayData> data = ArrayData::create();
  data->loadFromFile(writablePath() + getCacheFile(name));
  return data;
}

}  // namespace kz
