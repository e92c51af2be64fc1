/*
 * Builds a one-rule list from the data and hands it to FunctionalRule, so a list given to setRules
 * plays no part here.
 */
#include "Classes/Components/Functionals/FunctionalFruitComp.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"

namespace kz {

FunctionalFruitComp::FunctionalFruitComp() { engine::log("FunctionalFruitComp create"); }
FunctionalFruitComp::~FunctionalFruitComp() { engine::log("FunctionalFruitComp destroy"); }

void FunctionalFruitComp::getExecResult(engine::Dictionary* data, engine::Set* result) {
  auto* rule = engine::Dictionary::create();
  rule->setObject(engine::Integer::create(kRuleKind), "type");
  if (data) rule->setObject(data->objectForKey("kindEntityId"), "kind");
  auto* rules = engine::Array::create();
  rules->addObject(rule);
  // The data must also hold "column" and "row"; the cell they name is left out.
  getExecResultByRules(data, result, rules);
}

}  // namespace kz
