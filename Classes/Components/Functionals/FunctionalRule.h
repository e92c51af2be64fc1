#pragma once
// The functional whose area is data: a list of rule dictionaries ("type" and its numbers), applied in order
// to one result set. Serves the three-wide cross and, with a list of its own, the fruit-kind functional.
// Ownership: like every functional; it retains its rule list.

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalRule : public FunctionalBase {
 public:
  enum RuleType : int {
    kRulePoints = 1,
    kRuleRectangle = 2,
    kRuleColumns = 3,
    kRuleRows = 4,
    kRuleBands = 5,
    kRuleKind = 6,
  };

  FunctionalRule();
  ~FunctionalRule() override;

  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  // Applies every rule of the list to the result, each taking only takeable tiles not taken yet.
  void getExecResultByRules(engine::Dictionary* data, engine::Set* result, engine::Array* rules);

  engine::Array* getRules() const { return rules_.get(); }
  void setRules(engine::Array* rules) { rules_ = rules; }

 private:
  // One rule; false when its type is unknown or a key its type reads is missing.
  bool applyRule(engine::Dictionary* rule, int column, int row, engine::Set* result);
  void takeCell(int column, int row, int actingColumn, int actingRow, engine::Set* result, int kind = 0);

  engine::Ref<engine::Array> rules_;
};

}  // namespace kz
