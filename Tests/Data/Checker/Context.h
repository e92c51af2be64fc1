#pragma once
// What the rules share while they run over one data set: the data, the findings, and the string keys that
// rows name (checked against the string table at the end).

#include <string>
#include <string_view>
#include <vector>

#include "Tests/Data/Checker/DataSet.h"
#include "Tests/Data/Checker/Findings.h"

namespace datacheck {

struct NamedKey {
  std::string key;
  std::string place;
};

class Context {
 public:
  Context(const DataSet& data, Findings& findings) : data(data), findings(findings) {}

  void fail(const std::string& place, std::string problem) { findings.add(place, std::move(problem)); }
  // The text in `column` of the row is a key of the string table.
  void needKey(const Row& row, std::string_view column);
  // Whether a row of that id exists in the table, and a finding at the row's column when it does not.
  bool needRow(const Row& row, std::string_view column, std::string_view table);
  bool needRow(const Row& row, std::string_view column, std::string_view table, long id);

  const DataSet& data;
  Findings& findings;
  std::vector<NamedKey> keys;
  // Texts that the game looks up as keys but uses as they stand when the key is missing: they must stay out
  // of the string table.
  std::vector<NamedKey> notKeys;
};

std::string at(const Row& row, std::string_view column);

}  // namespace datacheck
