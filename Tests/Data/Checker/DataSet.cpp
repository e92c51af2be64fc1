/*
 * Loads one Document folder into memory and hands out its tables as rows. Loading puts an entry
 * for each table of the schema into one of two maps, with an empty root where the file can't be
 * used, so the accessors dereference a lookup without a test. A table's shape in the schema picks
 * the map and the numbering: row lists count from 1, a settings table is the single row 0, and
 * other tables use their decimal keys. Entries of an unexpected type are left out of the rows
 * without a finding.
 */
#include "Tests/Data/Checker/DataSet.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Files/PropertyList.h"
#include "Tests/Data/Checker/Schema.h"

namespace datacheck {
namespace {

// The caller gets a usable root on each path: problems become findings and the fresh empty root is
// returned, so one bad file does not stop the others from loading.
template <typename Root>
engine::Ref<Root> readRoot(const std::filesystem::path& path, const std::string& place, Findings& findings) {
  engine::Ref<Root> empty = engine::Ref<Root>::adopt(new Root());
  if (!std::filesystem::is_regular_file(path)) {
    findings.add(place, "the file is missing");
    return empty;
  }
  engine::Object* root = engine::PropertyList::readFile(path.string());
  if (!root) {
    findings.add(place, "not a readable property list");
    return empty;
  }
  auto* typed = dynamic_cast<Root*>(root);
  if (!typed) {
    findings.add(place, std::is_same_v<Root, engine::Array> ? "the root must be a list (array)"
                                                            : "the root must be a dictionary");
    return empty;
  }
  return engine::Ref<Root>(typed);
}

// Keys are held as text or as an integer; both end up as decimal text, so the integer 12 and the
// text "12" each give "12".
std::string stringKey(const engine::Dictionary::Key& key) {
  if (const auto* text = std::get_if<std::string>(&key)) return *text;
  return std::to_string(std::get<intptr_t>(key));
}

}  // namespace

std::optional<long> idOfKey(std::string_view key) {
  // Only the form that std::to_string would print may pass, because row() turns an id back into a
  // key that way: "012" would become 12 and then be sought as "12". "0" passes, while "-0" and
  // "-05" do not.
  if (key.empty() || (key.size() > 1 && key[0] == '0') || (key.size() > 1 && key.substr(0, 2) == "-0"))
    return std::nullopt;
  long id = 0;
  const auto [stop, error] = std::from_chars(key.data(), key.data() + key.size(), id);
  // from_chars stops at the first character that does not fit, so "12x" reads 12 but stops before
  // the end. A number too large for long sets the error instead.
  if (error != std::errc() || stop != key.data() + key.size()) return std::nullopt;
  return id;
}

std::unique_ptr<DataSet> DataSet::load(const std::filesystem::path& document, Findings& findings) {
  // The constructor is private, which keeps std::make_unique out.
  std::unique_ptr<DataSet> data(new DataSet());
  const std::filesystem::path datas = std::filesystem::absolute(document) / "Datas";
  data->config_ = readRoot<engine::Dictionary>(datas / "config.plist", "config", findings);
  for (const TableSchema& schema : tableSchemas()) {
    const std::filesystem::path path = datas / (std::string(schema.name) + ".plist");
    const std::string place(schema.name);
    if (schema.shape == Shape::kRowList)
      data->lists_.emplace(place, readRoot<engine::Array>(path, place, findings));
    else
      data->dictionaries_.emplace(place, readRoot<engine::Dictionary>(path, place, findings));
  }
  const std::filesystem::path strings = document / "Xml" / "stringtable.xml";
  if (std::ifstream file{strings}) {
    std::stringstream text;
    text << file.rdbuf();
    data->strings_ = StringTable::parse(text.str(), "stringtable", findings);
  } else {
    findings.add("stringtable", "the file is missing");
  }
  // Runs only after the last file is read, when the roots already sit in the data set's own
  // references.
  engine::AutoreleasePool::shared().drain();
  return data;
}

// The table must be in the schema with a shape other than a row list; for another name find()
// gives end(), which must not be dereferenced.
const engine::Dictionary& DataSet::dictionary(std::string_view table) const {
  return *dictionaries_.find(table)->second;
}

const engine::Array& DataSet::list(std::string_view table) const { return *lists_.find(table)->second; }

engine::Dictionary& DataSet::editDictionary(std::string_view table) {
  return *dictionaries_.find(table)->second;
}

engine::Array& DataSet::editList(std::string_view table) { return *lists_.find(table)->second; }

std::vector<Row> DataSet::rows(std::string_view table) const {
  std::vector<Row> rows;
  const std::string name(table);
  switch (schemaOf(table).shape) {
    case Shape::kRowList: {
      long index = 0;
      for (engine::Object* object : list(table)) {
        // Counts before the type test, so the number is the entry's place in the file: if the
        // second of three entries is no dictionary, the rows are 1 and 3.
        ++index;
        if (const auto* fields = dynamic_cast<const engine::Dictionary*>(object))
          rows.emplace_back(name + " row " + std::to_string(index), index, fields);
      }
      break;
    }
    case Shape::kSettings:
      rows.emplace_back(name, 0, &dictionary(table));
      break;
    default:
      for (const engine::Dictionary::Entry& entry : dictionary(table).entries()) {
        const std::string key = stringKey(entry.key);
        const auto* fields = dynamic_cast<const engine::Dictionary*>(entry.value);
        const std::optional<long> id = idOfKey(key);
        // An entry needs both a decimal key and a dictionary value to count as a row.
        if (fields && id) rows.emplace_back(name + " " + key, *id, fields);
      }
      break;
  }
  return rows;
}

std::optional<Row> DataSet::row(std::string_view table, long id) const {
  if (schemaOf(table).shape == Shape::kRowList) {
    const std::vector<Row> all = rows(table);
    if (id < 1 || id > static_cast<long>(all.size())) return std::nullopt;
    return all[id - 1];
  }
  const auto* fields =
      dynamic_cast<const engine::Dictionary*>(dictionary(table).objectForKey(std::to_string(id)));
  if (!fields) return std::nullopt;
  return Row(std::string(table) + " " + std::to_string(id), id, fields);
}

// An entry whose key is no id or whose value is no list is dropped, but an empty list still gives
// a pair with no rows. Row numbers start again at 1 in each list.
std::vector<std::pair<long, std::vector<Row>>> DataSet::rowLists(std::string_view table) const {
  std::vector<std::pair<long, std::vector<Row>>> entries;
  for (const engine::Dictionary::Entry& entry : dictionary(table).entries()) {
    const std::string key = stringKey(entry.key);
    const std::optional<long> id = idOfKey(key);
    const auto* list = dynamic_cast<const engine::Array*>(entry.value);
    if (!id || !list) continue;
    std::vector<Row> rows;
    long index = 0;
    for (engine::Object* object : *list) {
      ++index;
      if (const auto* fields = dynamic_cast<const engine::Dictionary*>(object))
        rows.emplace_back(std::string(table) + " " + key + " row " + std::to_string(index), index, fields);
    }
    entries.emplace_back(*id, std::move(rows));
  }
  return entries;
}

}  // namespace datacheck
