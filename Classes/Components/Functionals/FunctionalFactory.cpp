/*
 * Maps ids to maker functions and gives each new functional the same finishing steps.
 * createFunctional looks in the tile table first and passes any other id to createSkillFunctional,
 * which logs and returns null when its table has no entry either. finish then initialises the
 * object, sets its id and autoreleases it, so callers receive an object they must retain to keep.
 */
#include "Classes/Components/Functionals/FunctionalFactory.h"

#include <map>

#include "Classes/Components/Functionals/FunctionalAttackDecrease.h"
#include "Classes/Components/Functionals/FunctionalBarriers.h"
#include "Classes/Components/Functionals/FunctionalBeelzebub.h"
#include "Classes/Components/Functionals/FunctionalChangeNextFruit.h"
#include "Classes/Components/Functionals/FunctionalCross.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalDetonate.h"
#include "Classes/Components/Functionals/FunctionalExhaustion.h"
#include "Classes/Components/Functionals/FunctionalExplode.h"
#include "Classes/Components/Functionals/FunctionalFire.h"
#include "Classes/Components/Functionals/FunctionalFrostbolt.h"
#include "Classes/Components/Functionals/FunctionalFruitComp.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/Functionals/FunctionalLgnition.h"
#include "Classes/Components/Functionals/FunctionalMagnet.h"
#include "Classes/Components/Functionals/FunctionalPyroblast.h"
#include "Classes/Components/Functionals/FunctionalRebirth.h"
#include "Classes/Components/Functionals/FunctionalRemoveColumn.h"
#include "Classes/Components/Functionals/FunctionalRemoveRow.h"
#include "Classes/Components/Functionals/FunctionalRule.h"
#include "Classes/Components/Functionals/FunctionalTimeBomb.h"
#include "Classes/Components/Functionals/FunctionalVine.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {
template <typename T>
FunctionalBase* make() {
  return new T();
}

// Separate from make because its pointer type keeps FunctionalSkill, so createSkillFunctional can
// return the result without a cast.
template <typename T>
FunctionalSkill* makeSkill() {
  return new T();
}

// The three-wide cross has no class of its own: it is the general rule functional with its rules
// filled in, hence a maker that does more than call new.
FunctionalBase* makeCross3() {
  auto* rule = new FunctionalRule();
  rule->setRules(FunctionalFactory::cross3Rules());
  return rule;
}

const std::map<int, FunctionalBase* (*)()> kTileFunctionals = {
    {kFunctionalExplode, make<FunctionalExplode>},
    {kFunctionalFire, make<FunctionalFire>},
    {kFunctionalFruitComp, make<FunctionalFruitComp>},
    {kFunctionalCross, make<FunctionalCross>},
    {kFunctionalCross3, makeCross3},
    {kFunctionalDetonate, make<FunctionalDetonate>},
    {kFunctionalChangeNextFruit, make<FunctionalChangeNextFruit>},
    {kFunctionalRemoveRow, make<FunctionalRemoveRow>},
    {kFunctionalRemoveColumn, make<FunctionalRemoveColumn>},
};

const std::map<int, FunctionalSkill* (*)()> kSkillFunctionals = {
    {kFunctionalFrostbolt, makeSkill<FunctionalFrostbolt>},
    {kFunctionalPyroblast, makeSkill<FunctionalPyroblast>},
    {kFunctionalLgnition, makeSkill<FunctionalLgnition>},
    {kFunctionalBeelzebub, makeSkill<FunctionalBeelzebub>},
    {kFunctionalAttackDecrease, makeSkill<FunctionalAttackDecrease>},
    {kFunctionalRebirth, makeSkill<FunctionalRebirth>},
    {kFunctionalTimeBomb, makeSkill<FunctionalTimeBomb>},
    {kFunctionalBarriers, makeSkill<FunctionalBarriers>},
    {kFunctionalVine, makeSkill<FunctionalVine>},
    {kFunctionalMagnet, makeSkill<FunctionalMagnet>},
    {kFunctionalExhaustion, makeSkill<FunctionalExhaustion>},
};

// T is deduced from the maker, so a skill functional keeps its type through this step. The id is
// set after init, and autorelease comes last and hands over the reference that new created.
template <typename T>
T* finish(T* functional, int id) {
  functional->init();
  functional->setFunctionalId(id);
  functional->autorelease();
  return functional;
}
}  // namespace

FunctionalFactory* FunctionalFactory::sharedFunctionalFactory() {
  // The initialiser runs on the first call alone, and the lambda sits inside a member function, so
  // it can reach the private constructor.
  static FunctionalFactory* factory = [] {
    auto* made = new FunctionalFactory();
    made->init();
    return made;
  }();
  return factory;
}

FunctionalFactory::~FunctionalFactory() { engine::log("FunctionalFactory destroy"); }

// Each call builds a new list with one rule. Its column and row are both -1 and its width and
// height both 3, so both directions are described alike.
engine::Array* FunctionalFactory::cross3Rules() {
  auto* rule = engine::Dictionary::create();
  functional_data::setInt(rule, "type", FunctionalRule::kRuleBands);
  functional_data::setInt(rule, "column", -1);
  functional_data::setInt(rule, "width", 3);
  functional_data::setInt(rule, "row", -1);
  functional_data::setInt(rule, "height", 3);
  auto* rules = engine::Array::create();
  rules->addObject(rule);
  return rules;
}

FunctionalBase* FunctionalFactory::createFunctional(int id) {
  auto found = kTileFunctionals.find(id);
  // Skill ids are accepted here too: FunctionalComponent asks for kFunctionalFrostbolt through
  // this method and gets it from the skill table.
  if (found == kTileFunctionals.end()) return createSkillFunctional(id);
  return finish(found->second(), id);
}

FunctionalSkill* FunctionalFactory::createSkillFunctional(int id) {
  auto found = kSkillFunctionals.find(id);
  if (found == kSkillFunctionals.end()) {
    engine::log("FunctionalComponent::onChangeFunction unknow function %d", id);
    return nullptr;
  }
  return finish(found->second(), id);
}

}  // namespace kz
