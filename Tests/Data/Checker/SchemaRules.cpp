// Shapes, keys and columns of every table, before any rule reads a value.

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Tests/Data/Checker/Rules.h"
#include "Tests/Data/Checker/Schema.h"
#include "Tests/Data/Checker/Values.h"

namespace datacheck {
namespace {

// A dictionary key is either text or an integer. The integer is written in decimal, so the keys 7
// and "7" both give "7" and go through the same id check.
std::string keyText(const engine::Dictionary::Key& key) {
  if (const auto* text = std::get_if<std::string>(&key)) return *text;
  return std::to_string(std::get<intptr_t>(key));
}

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::kInteger:
      return "a whole number";
    case Kind::kReal:
      return "a number";
    case Kind::kText:
      return "a text";
    case Kind::kTextList:
      return "a list of texts";
  }
  return "";
}

// Numbers arrive as text too, so "12" fits kText as well as kInteger and kReal, while "0.25" fits
// kReal but not kInteger. An empty text still fits kText and neither number kind.
bool fits(const engine::Object* value, Kind kind) {
  switch (kind) {
    case Kind::kInteger:
      return integerOf(value).has_value();
    case Kind::kReal:
      return realOf(value).has_value();
    case Kind::kText:
      return textOf(value).has_value();
    // An empty list fits; a single item that is not text refuses the whole list.
    case Kind::kTextList: {
      const auto* list = dynamic_cast<const engine::Array*>(value);
      if (!list) return false;
      for (const engine::Object* item : *list) {
        if (!textOf(item)) return false;
      }
      return true;
    }
  }
  return false;
}

// Callers pass the result of a dynamic_cast unchecked. Null, for a row that is no dictionary, ends
// in one finding here instead of one per column. Otherwise a column yields at most one finding:
// missing, or of the wrong kind.
void checkColumns(Context& context, const TableSchema& schema, const std::string& place,
                  const engine::Dictionary* fields) {
  if (!fields) {
    context.fail(place, "is not a dictionary of columns");
    return;
  }
  for (const Column& column : schema.columns) {
    const engine::Object* value = fields->objectForKey(column.name);
    if (!value)
      context.fail(place + " " + std::string(column.name), "is missing (the game reads it)");
    else if (!fits(value, column.kind))
      context.fail(place + " " + std::string(column.name), std::string("must be ") + kindName(column.kind));
  }
}

void checkGrid(Context& context, const std::string& place, const engine::Object* value) {
  const auto* rows = dynamic_cast<const engine::Array*>(value);
  if (!rows) {
    context.fail(place, "must be a list of rows of whole numbers");
    return;
  }
  for (const engine::Object* row : *rows) {
    const auto* cells = dynamic_cast<const engine::Array*>(row);
    // A row that is no list starts out false, and an empty row stays true. Each bad row adds its
    // own finding, under the place of the whole grid.
    bool whole = cells != nullptr;
    if (cells) {
      for (const engine::Object* cell : *cells) whole = whole && integerOf(cell);
    }
    if (!whole) context.fail(place, "must be a list of rows of whole numbers");
  }
}

// Row lists and settings have no ids as keys, so both return before the key checks start. The list
// branch must come first because the table is fetched there as a list, not as a dictionary.
void checkTable(Context& context, const TableSchema& schema) {
  const std::string name(schema.name);
  if (schema.shape == Shape::kRowList) {
    long index = 0;
    for (const engine::Object* row : context.data.list(name))
      checkColumns(context, schema, name + " row " + std::to_string(++index),
                   dynamic_cast<const engine::Dictionary*>(row));
    return;
  }
  const engine::Dictionary& table = context.data.dictionary(name);
  if (schema.shape == Shape::kSettings) {
    checkColumns(context, schema, name, &table);
    return;
  }
  // The id comparison applies only where "Id" is the first column of the schema. The test for
  // empty keeps front() off a schema without columns.
  const bool keyedById = !schema.columns.empty() && schema.columns.front().name == "Id";
  for (const engine::Dictionary::Entry& entry : table.entries()) {
    const std::string key = keyText(entry.key);
    const std::string place = name + " " + key;
    // A row whose key is no id is reported and skipped, so its columns are not checked until the
    // key is right.
    const std::optional<long> id = idOfKey(key);
    if (!id) {
      context.fail(place, "a row key must be a decimal id without leading zeros");
      continue;
    }
    if (schema.shape == Shape::kGridsById) {
      checkGrid(context, place, entry.value);
    } else if (schema.shape == Shape::kRowListsById) {
      const auto* rows = dynamic_cast<const engine::Array*>(entry.value);
      if (!rows) {
        context.fail(place, "must be a list of rows");
        continue;
      }
      long index = 0;
      for (const engine::Object* row : *rows)
        checkColumns(context, schema, place + " row " + std::to_string(++index),
                     dynamic_cast<const engine::Dictionary*>(row));
    } else {
      const auto* fields = dynamic_cast<const engine::Dictionary*>(entry.value);
      checkColumns(context, schema, place, fields);
      // A missing or unreadable Id gives no number, which differs from every id, so such a row is
      // reported here as well as by checkColumns. Under key "12" both "12" and "12.0" pass.
      if (keyedById && fields && realOf(fields->objectForKey("Id")) != static_cast<double>(*id))
        context.fail(place + " Id", "must equal the row's key");
    }
  }
}

}  // namespace

void checkSchema(Context& context) {
  for (const TableSchema& schema : tableSchemas()) checkTable(context, schema);
}

}  // namespace datacheck
