#pragma once
// The shipped game data as the game reads it: the tuning record "Datas/config.plist", the 34 tables under
// "Datas/" and the string table "Xml/stringtable.xml" of one Document folder. Owns what it loaded; tests
// change it in place to show that the check notices.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"
#include "Tests/Data/Checker/Findings.h"
#include "Tests/Data/Checker/Row.h"
#include "Tests/Data/Checker/StringTable.h"

namespace datacheck {

class DataSet {
 public:
  // A file that is missing, damaged or of the wrong root kind is a finding and reads as empty.
  static std::unique_ptr<DataSet> load(const std::filesystem::path& document, Findings& findings);

  const engine::Dictionary& config() const { return *config_; }
  // The root of a table whose file holds a dictionary (every table but the five lists), or of a list table.
  const engine::Dictionary& dictionary(std::string_view table) const;
  const engine::Array& list(std::string_view table) const;

  // Rows of a table by id (in file order), of a list table (in order) or the one row of a settings table.
  std::vector<Row> rows(std::string_view table) const;
  std::optional<Row> row(std::string_view table, long id) const;
  // A table whose entries are lists of rows (GuideTips, GuideSteps, GuideOperates): (id, rows) in file order.
  std::vector<std::pair<long, std::vector<Row>>> rowLists(std::string_view table) const;

  const StringTable& strings() const { return strings_; }

  // For tests: the same data to change.
  engine::Dictionary& editDictionary(std::string_view table);
  engine::Array& editList(std::string_view table);
  StringTable& editStrings() { return strings_; }

 private:
  DataSet() = default;

  engine::Ref<engine::Dictionary> config_;
  std::map<std::string, engine::Ref<engine::Dictionary>, std::less<>> dictionaries_;
  std::map<std::string, engine::Ref<engine::Array>, std::less<>> lists_;
  StringTable strings_;
};

// The decimal key of a row ("12"), or none for anything else ("012", "x", "").
std::optional<long> idOfKey(std::string_view key);

}  // namespace datacheck
