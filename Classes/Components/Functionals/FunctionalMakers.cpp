// The makers of the functional components, filed in the board's hooks when the library
// loads, and the factory's fillers of item and skill components.

#include "Classes/Components/Functionals/FunctionalMakers.h"

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Functionals/AIItemMultiFunctionalComponent.h"
#include "Classes/Components/Functionals/AISingleFunctionalComponent.h"
#include "Classes/Components/Functionals/AISkillMultiFunctionalComponent.h"
#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Components/Functionals/TargetMultiFunctionalComponent.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

namespace {

// The item columns read by createItemFunctionals, in the order in which the functionals are added.
constexpr const char* kItemFunctionalColumns[] = {"Functional1", "Functional2", "Functional3"};

// Attaches one component of type T and gives it the functional with this id. The player's and the
// computer's makers share it and differ in T and in the computerBoard flag.
template <typename T>
void attachSingle(GameEntity* entity, GameWorldContentComponent* board, int functionalId,
                  bool computerBoard) {
  auto* component = GameObjectFactory::attach<T>(
      entity, [&](T* made) { made->setEffectId(entity->effectId); },
      [&](T* made) { made->setEntityId(static_cast<int>(entity->entityId)); });
  FunctionalBase* functional = FunctionalFactory::sharedFunctionalFactory()->createFunctional(functionalId);
  // An id without a functional leaves the component without one: a run or a completion then does nothing.
  if (!functional) return;
  // All links are set before the component receives the functional, so it never holds a
  // half-prepared one from here.
  functional->setTileEntityId(static_cast<int>(entity->entityId));
  functional->setBoard(board);
  functional->setDelegate(component);
  functional->setComputerBoard(computerBoard);
  component->setFunctional(functional);
}

// Returns the component so that the item makers can go on to fill it; the other makers ignore the
// result.
template <typename T>
T* attachMulti(GameEntity* entity, GameWorldContentComponent* board) {
  return GameObjectFactory::attach<T>(entity, [&](T* made) { made->setBoard(board); });
}

}  // namespace

void installFunctionalMakers() {
  BoardHooks::Makers& makers = BoardHooks::shared().makers;
  makers.singleFunctional = [](GameEntity* entity, GameWorldContentComponent* board, int functionalId) {
    attachSingle<SingleFunctionalComponent>(entity, board, functionalId, false);
  };
  makers.aiSingleFunctional = [](GameEntity* entity, GameWorldContentComponent* board, int functionalId) {
    attachSingle<AISingleFunctionalComponent>(entity, board, functionalId, true);
  };
  makers.multiFunctional = [](GameEntity* entity, GameWorldContentComponent* board) {
    attachMulti<MultiFunctionalComponent>(entity, board);
  };
  makers.skillMultiFunctional = [](GameEntity* entity, GameWorldContentComponent* board) {
    attachMulti<SkillMultiFunctionalComponent>(entity, board);
  };
  makers.aiSkillMultiFunctional = [](GameEntity* entity, GameWorldContentComponent* board) {
    attachMulti<AISkillMultiFunctionalComponent>(entity, board);
  };
  makers.itemMultiFunctional = [](GameEntity* item, GameWorldContentComponent* board) {
    auto* component = attachMulti<TargetMultiFunctionalComponent>(item, board);
    const int itemId = static_cast<int>(item->entityId);
    // Fills the component from the item's data row. The row is fetched again below because this
    // call returns just the effect id.
    GameObjectFactory::sharedGameObjectFactory()->createItemFunctionals(itemId, component, false);
    DictionaryData* row = board::entities() ? board::entities()->getItemData(itemId) : nullptr;
    // Without a data row the component keeps the need-target setting it was made with.
    if (row) component->setNeedTarget(row->getInt("NeedTarget") != 0);
  };
  makers.aiItemMultiFunctional = [](GameEntity* item, GameWorldContentComponent* board) {
    auto* component = attachMulti<AIItemMultiFunctionalComponent>(item, board);
    // The computer's version marks its functionals as the computer's and sets no need-target flag.
    GameObjectFactory::sharedGameObjectFactory()->createItemFunctionals(static_cast<int>(item->entityId),
                                                                        component, true);
  };
}

namespace {
// The value itself is not used; its initializer matters, as it files the makers during static
// initialisation. Remove it and the makers stay unfiled until something calls
// installFunctionalMakers.
const bool kMakersFiled = [] {
  installFunctionalMakers();
  return true;
}();
}  // namespace

// Adds the functionals named in the item's row and returns the row's effect id. With no entities
// modle, row or component it returns 0 and changes nothing.
int GameObjectFactory::createItemFunctionals(int itemId, MultiFunctionalComponent* component,
                                             bool computerBoard) {
  DictionaryData* row = board::entities() ? board::entities()->getItemData(itemId) : nullptr;
  if (!row || !component) return 0;
  for (const char* column : kItemFunctionalColumns) {
    const int functionalId = row->getInt(column);
    // A zero skips the column and does not end the list: 23, 0, 24 adds functionals 23 and 24.
    if (functionalId == 0) continue;
    if (FunctionalBase* functional = component->addFunctionalWithId(functionalId, 0))
      functional->setComputerBoard(computerBoard);
  }
  // Set even when no functional was added, so an item may have an effect alone.
  component->setEffectId(row->getInt("Effect"));
  return component->getEffectId();
}

// Adds one functional for each entry the skill modle lists under this skill, with its parameters,
// and then sets the effect. With no skill modle or component it returns and leaves everything as
// it was.
void GameObjectFactory::createSkillFunctionals(int skillId, MultiFunctionalComponent* component,
                                               FunctionalSkillDelegate* delegate, bool computerBoard) {
  // The flag is inverted: board::skills gets false for the computer's board and true for the
  // player's.
  SkillModle* skills = board::skills(!computerBoard);
  if (!skills || !component) return;
  for (const auto& [functionalId, params] : skills->getSkillFunctinals(skillId)) {
    FunctionalSkill* functional =
        FunctionalFactory::sharedFunctionalFactory()->createSkillFunctional(functionalId);
    // An id for which the factory makes nothing is passed over, and the skill keeps its other
    // functionals.
    if (!functional) continue;
    // An entry may list fewer than three parameters; the rest become 0. A list holding just 5
    // gives 5, 0, 0.
    auto param = [&params](size_t i) { return i < params.size() ? static_cast<float>(params[i]) : 0.0f; };
    functional->setParams(param(0), param(1), param(2));
    functional->setSkillId(skillId);
    functional->setSkillDelegate(delegate);
    functional->setComputerBoard(computerBoard);
    component->addFunctional(functional);
  }
  DictionaryData* row = skills->getSkillData(skillId);
  // A missing row sets the effect to 0, replacing any earlier value.
  component->setEffectId(row ? row->getInt("Effect") : 0);
}

}  // namespace kz
