#pragma once
// The shape of every shipped table and the columns the game reads from its rows, as the data check expects
// them. The game itself does not look inside a table; this is what its readers rely on.

#include <string_view>
#include <vector>

namespace datacheck {

enum class Shape {
  kRowsById,      // a dictionary of rows keyed by decimal id
  kRowList,       // a list of rows
  kSettings,      // one dictionary of settings
  kRowListsById,  // a dictionary of lists of rows, keyed by decimal id
  kGridsById,     // a dictionary of lists of lists of whole numbers, keyed by decimal id
};

enum class Kind { kInteger, kReal, kText, kTextList };

struct Column {
  std::string_view name;
  Kind kind;
};

struct TableSchema {
  std::string_view name;
  Shape shape;
  std::vector<Column> columns;  // every row has all of them
};

// The 34 tables in the order the game loads them.
const std::vector<TableSchema>& tableSchemas();
const TableSchema& schemaOf(std::string_view table);
bool isListTable(std::string_view table);

}  // namespace datacheck
