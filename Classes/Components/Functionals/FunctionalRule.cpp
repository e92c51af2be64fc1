/*
 * Interprets rule dictionaries as areas of the board. getExecResultByRules reads the acting cell
 * from the data and passes each rule to applyRule, which turns it into cells; takeCell filters
 * these and takes them into the shared result set. Apart from points and kinds, a rule's numbers
 * are offsets from the acting cell or sizes.
 */
#include "Classes/Components/Functionals/FunctionalRule.h"

#include <cmath>

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 8;

// A key counts only if its value is an Integer; a value of another type fails just like a missing
// one.
bool has(engine::Dictionary* rule, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (!dynamic_cast<engine::Integer*>(rule->objectForKey(key))) return false;
  }
  return true;
}
}  // namespace

FunctionalRule::FunctionalRule() { engine::log("FunctionalRule create"); }
FunctionalRule::~FunctionalRule() { engine::log("FunctionalRule destroy"); }

void FunctionalRule::getExecResult(engine::Dictionary* data, engine::Set* result) {
  getExecResultByRules(data, result, rules_);
}

void FunctionalRule::getExecResultByRules(engine::Dictionary* data, engine::Set* result,
                                          engine::Array* rules) {
  // An absent list or acting cell leaves the result untouched and is not treated as a rule error.
  if (!rules || rules->empty() || !data || !has(data, {"column", "row"})) return;
  const int column = functional_data::intFor(data, "column");
  const int row = functional_data::intFor(data, "row");
  for (engine::Object* object : rules->snapshot()) {
    auto* rule = dynamic_cast<engine::Dictionary*>(object);
    if (!rule || !applyRule(rule, column, row, result)) {
      // Tiles taken by earlier rules stay in the result; nothing is rolled back.
      ENGINE_ASSERT(false, "functional rule type error");
    }
  }
}

void FunctionalRule::takeCell(int column, int row, int actingColumn, int actingRow, engine::Set* result,
                              int kind) {
  // The acting cell is left out of the area, so callers need not cut it from their loops.
  if (column == actingColumn && row == actingRow) return;
  GameEntity* entity = tileAt(column, row);
  // Kind 0 accepts whatever the cell holds; with another kind, an empty cell fails too.
  if (kind != 0 && (!entity || entity->category != kind)) return;
  takeAt(column, row, result);
}

bool FunctionalRule::applyRule(engine::Dictionary* rule, int column, int row, engine::Set* result) {
  using functional_data::intFor;
  const int type = intFor(rule, "type");
  switch (type) {
    case kRulePoints: {
      auto* points = dynamic_cast<engine::Array*>(rule->objectForKey("points"));
      if (!points) return false;
      for (engine::Object* object : points->snapshot()) {
        auto* point = dynamic_cast<CCPointValue*>(object);
        if (!point) continue;
        // Points are board cells, not offsets from the acting cell. Fractions are cut off, so
        // (2.9, 3.2) means column 2, row 3.
        takeCell(static_cast<int>(std::trunc(point->getValue().x)),
                 static_cast<int>(std::trunc(point->getValue().y)), column, row, result);
      }
      return true;
    }
    case kRuleRectangle: {
      if (!has(rule, {"column", "row", "width", "height"})) return false;
      // From cell (3, 4), offsets -1, -1 and size 3 x 3 cover columns 2 to 4 and rows 3 to 5:
      // eight cells without the acting one.
      const int left = column + intFor(rule, "column");
      const int bottom = row + intFor(rule, "row");
      for (int r = bottom; r < bottom + intFor(rule, "height"); ++r) {
        for (int c = left; c < left + intFor(rule, "width"); ++c) takeCell(c, r, column, row, result);
      }
      return true;
    }
    case kRuleColumns: {
      if (!has(rule, {"column", "width"})) return false;
      // Only the column is relative here; each column is taken over its full height.
      const int left = column + intFor(rule, "column");
      for (int c = left; c < left + intFor(rule, "width"); ++c) {
        for (int r = 0; r < kRows; ++r) takeCell(c, r, column, row, result);
      }
      return true;
    }
    case kRuleRows: {
      if (!has(rule, {"row", "height"})) return false;
      const int bottom = row + intFor(rule, "row");
      for (int r = bottom; r < bottom + intFor(rule, "height"); ++r) {
        for (int c = 0; c < kColumns; ++c) takeCell(c, r, column, row, result);
      }
      return true;
    }
    case kRuleBands: {
      if (!has(rule, {"column", "row", "width", "height"})) return false;
      // From cell (3, 4), offsets -1, -1 and size 3 x 3 give rows 3 to 5 over the full width, then
      // columns 2 to 4 in rows 0 to 2, 6 and 7.
      const int bottom = row + intFor(rule, "row");
      const int top = bottom + intFor(rule, "height");
      for (int r = bottom; r < top; ++r) {
        for (int c = 0; c < kColumns; ++c) takeCell(c, r, column, row, result);
      }
      const int left = column + intFor(rule, "column");
      for (int c = left; c < left + intFor(rule, "width"); ++c) {
        for (int r = 0; r < kRows; ++r) {
          // The column band leaves out the rows of the row band; the acting cell lies inside them.
          if (r >= bottom && r < top) continue;
          // No cell in this loop matches -1, -1, as r starts at 0, so takeCell leaves none out as
          // the acting cell.
          takeCell(c, r, -1, -1, result);
        }
      }
      return true;
    }
    case kRuleKind: {
      const int kind = intFor(rule, "kind");
      // Without a kind the rule takes nothing; that is not an error.
      if (kind == 0) return true;
      for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) takeCell(c, r, column, row, result, kind);
      }
      return true;
    }
    default:
      // An unknown type is reported to the caller as a rule error.
      return false;
  }
}

}  // namespace kz
