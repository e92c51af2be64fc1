/*
 * Builds the "place column" text that findings and recorded keys share; string keys are only
 * collected here, not looked up.
 */
#include "Tests/Data/Checker/Context.h"

namespace datacheck {

std::string at(const Row& row, std::string_view column) { return row.place() + " " + std::string(column); }

void Context::needKey(const Row& row, std::string_view column) {
  const std::string key = row.text(column);
  if (key.empty()) {
    fail(at(row, column), "names no text");
    return;
  }
  keys.push_back({key, at(row, column)});
}

bool Context::needRow(const Row& row, std::string_view column, std::string_view table) {
  return needRow(row, column, table, row.integer(column));
}

// The id comes separately from the column, so a caller can check a computed id and still point at
// the column.
bool Context::needRow(const Row& row, std::string_view column, std::string_view table, long id) {
  if (data.row(table, id)) return true;
  fail(at(row, column), std::to_string(id) + " has no " + std::string(table) + " row");
  return false;
}

}  // namespace datacheck
