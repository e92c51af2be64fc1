/*
 * Makes board pieces in two steps. A create method gives an autoreleased GameEntity with its id,
 * category and a few fields; a setup method then files the components, reading the id and
 * functionalId, which must be final by then. The sets come in three families: plain, AI, and
 * simple, the last without functionals. Render, move and cover components are attached directly,
 * the others through the makers in kit_. The last two methods fill multi-functional components
 * from item and skill data.
 */
#include "Classes/Entities/GameObjectFactory.h"

#include <functional>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Entities/FruitRenderComponent.h"
#include "Classes/Components/Entities/MoveComponent.h"
#include "Classes/Components/Entities/MoveInstantComponent.h"
#include "Classes/Components/Entities/OverWrapComponent.h"
#include "Classes/Components/Entities/RenderComponent.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Components/Functionals/FunctionalSkill.h"
#include "Classes/Components/Functionals/MultiFunctionalComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

// Read in this order by createItemFunctionals, so it is also the order in which an item's
// functionals are added.
constexpr const char* kItemFunctionalColumns[] = {"Functional1", "Functional2", "Functional3"};

// Runs the maker of a component of another source; without one the piece would not play, which is a fault of
// the build, logged.
template <typename... Params, typename... Args>
void make(const std::function<void(Params...)>& maker, const char* component, Args&&... args) {
  // Params comes from the maker's signature and Args from the call, so the two lists need not
  // match exactly; the call converts. The test matters because calling an empty std::function
  // throws.
  if (maker) {
    maker(std::forward<Args>(args)...);
  } else {
    engine::log("GameObjectFactory: nothing attaches the %s", component);
    ENGINE_ASSERT(false, "GameObjectFactory: a component maker is missing");
  }
}

// A piece's picture, from its kind's row; none without a row.
std::string resourceOf(DataTable table, int id) { return rowText(table, id, "Res"); }

}  // namespace

// The makers are taken once, when the factory is built, so the kit has to be complete before the
// first call of sharedGameObjectFactory.
GameObjectFactory::GameObjectFactory() : kit_(standardPieceKit()) {}

GameObjectFactory* GameObjectFactory::sharedGameObjectFactory() {
  // Made on the first call and never deleted, so the pointer stays good until the process ends.
  static GameObjectFactory* factory = new GameObjectFactory();
  return factory;
}

// Pieces

GameEntity* GameObjectFactory::createTile(unsigned id, int category) {
  // Gives back a piece even when init fails, and the category then stays kCategoryNone. That is
  // why the other create methods use the result without a null check.
  auto* entity = new GameEntity();
  if (entity->init(id)) entity->category = category;
  // Nothing else holds the piece yet: a caller that wants to keep it must add it to a parent or
  // retain it before the autorelease pool is emptied.
  entity->autorelease();
  return entity;
}

GameEntity* GameObjectFactory::createFruit(int fruitId) { return createFruit(fruitId, 0); }

GameEntity* GameObjectFactory::createFruit(int fruitId, int functionalId) {
  GameEntity* fruit = createTile(static_cast<unsigned>(fruitId), kCategoryFruit);
  if (functionalId != 0) {
    // The functional and its visual effect are set as a pair, the effect looked up from the
    // functional. A plain fruit keeps 0 in both and needs no table for it.
    fruit->functionalId = functionalId;
    fruit->effectId = board::entities()->getSpecialEffectId(functionalId);
  }
  return fruit;
}

// Uses the given hit points and reads no row, so effectId and randCreate keep their defaults. The
// overload without hit points takes all three from the wrap's row.
GameEntity* GameObjectFactory::createWrap(int wrapId, int hp) {
  GameEntity* wrap = createTile(static_cast<unsigned>(wrapId), kCategoryWrap);
  wrap->hp = hp;
  return wrap;
}

GameEntity* GameObjectFactory::createWrap(int wrapId) {
  const DictionaryData* row = board::entities()->getWrapData(wrapId);
  // An unknown wrap id still gives a wrap, with 0 hit points.
  GameEntity* wrap = createWrap(wrapId, row ? row->getInt("HP") : 0);
  if (row) {
    if (const int effect = row->getInt("Effect")) wrap->effectId = effect;
    wrap->randCreate = row->getInt("RandCreate") != 0;
  }
  return wrap;
}

GameEntity* GameObjectFactory::createSkill(int skillId) {
  return createTile(static_cast<unsigned>(skillId), kCategorySkill);
}

GameEntity* GameObjectFactory::createItem(int itemId) {
  return createTile(static_cast<unsigned>(itemId), kCategoryItem);
}

int GameObjectFactory::eyeIdOf(int fruitId) {
  // A kind without an eye is given a 0 entry, as the table is read everywhere.
  return static_cast<int>(KZConfig::s_fruitsEye[static_cast<unsigned>(fruitId)]);
}

std::string GameObjectFactory::fruitResource(int fruitId) { return resourceOf(DataTable::kFruit, fruitId); }

std::string GameObjectFactory::wrapResource(int wrapId) { return resourceOf(DataTable::kWrap, wrapId); }

std::string GameObjectFactory::skillResource(int skillId) { return resourceOf(DataTable::kSkill, skillId); }

std::string GameObjectFactory::itemResource(int itemId) { return resourceOf(DataTable::kItem, itemId); }

// Component sets

void GameObjectFactory::setupFruitComponents(GameEntity* fruit, GameWorldContentComponent* board) {
  // The table ids are plain ints while the entity keeps an unsigned one, hence the casts here and
  // in the other sets.
  const int fruitId = static_cast<int>(fruit->entityId);
  addFruitRenderComponent(fruit, fruitResource(fruitId), eyeIdOf(fruitId));
  // An ordinary fruit gets no functional component at all. Setting functionalId after this call
  // would not add one, so it must be set before.
  if (fruit->functionalId != 0) addSingleFunctionalComponent(fruit, board, fruit->functionalId);
  addTileEffectComponent(fruit, board);
  addMoveComponent(fruit);
  addTransferEffectComponent(fruit);
}

// Without an inner piece the wrap has no wrap component, so code that asks for it by name must
// expect null. The other parts are those of a fruit, less the eye and the functional.
void GameObjectFactory::setupWrapComponents(GameEntity* wrap, GameEntity* inner,
                                            GameWorldContentComponent* board) {
  addRenderComponent(wrap, wrapResource(static_cast<int>(wrap->entityId)));
  if (inner) addWrapComponent(wrap, inner, board);
  addTileEffectComponent(wrap, board);
  addMoveComponent(wrap);
  addTransferEffectComponent(wrap);
}

// Neither this set nor the one for items has a move component: skill tiles and items get no mover
// in any of the three families.
void GameObjectFactory::setupSkillComponents(GameEntity* tile, GameWorldContentComponent* board) {
  addRenderComponent(tile, skillResource(static_cast<int>(tile->entityId)));
  addSkillMultiFunctionalComponent(tile, board);
  addSkillEffectComponent(tile, board);
}

void GameObjectFactory::setupItemComponents(GameEntity* item, GameEntity* covered,
                                            GameWorldContentComponent* board) {
  addRenderComponent(item, itemResource(static_cast<int>(item->entityId)));
  // Only an item placed over a piece gets the cover component, which takes hold of that piece.
  if (covered) addOverWrapComponent(item, covered, board);
  addItemMultiFunctionalComponent(item, board);
}

// Differs from the plain fruit set in three ways: the AI tile effect and AI functional replace the
// plain ones, MoveInstantComponent replaces MoveComponent, and there is no transfer effect. The
// effect is also filed before the functional here, and GameEntity cleans components up in filing
// order.
void GameObjectFactory::setupAIFruitComponents(GameEntity* fruit, GameWorldContentComponent* board) {
  const int fruitId = static_cast<int>(fruit->entityId);
  addFruitRenderComponent(fruit, fruitResource(fruitId), eyeIdOf(fruitId));
  addAITileEffectComponent(fruit);
  if (fruit->functionalId != 0) addAISingleFunctionalComponent(fruit, board, fruit->functionalId);
  addMoveInstantComponent(fruit);
}

// Has neither a tile effect nor a transfer effect, unlike the plain wrap set; the inner piece is
// handled in the same way.
void GameObjectFactory::setupAIWrapComponents(GameEntity* wrap, GameEntity* inner,
                                              GameWorldContentComponent* board) {
  addRenderComponent(wrap, wrapResource(static_cast<int>(wrap->entityId)));
  if (inner) addWrapComponent(wrap, inner, board);
  addMoveInstantComponent(wrap);
}

// As the plain skill set, but with the AI functional component and without the skill effect.
void GameObjectFactory::setupAISkillComponents(GameEntity* tile, GameWorldContentComponent* board) {
  addRenderComponent(tile, skillResource(static_cast<int>(tile->entityId)));
  addAISkillMultiFunctionalComponent(tile, board);
}

// Only the functional component differs from the plain item set; picture and cover are added the
// same way.
void GameObjectFactory::setupAIItemComponents(GameEntity* item, GameEntity* covered,
                                              GameWorldContentComponent* board) {
  addRenderComponent(item, itemResource(static_cast<int>(item->entityId)));
  if (covered) addOverWrapComponent(item, covered, board);
  addAIItemMultiFunctionalComponent(item, board);
}

// Takes no account of functionalId: a fruit that has one still shows its picture but gets no
// component to run it. It keeps the plain tile effect, which the AI set replaces, and moves by
// MoveInstantComponent.
void GameObjectFactory::setupSimpleFruitComponents(GameEntity* fruit, GameWorldContentComponent* board) {
  const int fruitId = static_cast<int>(fruit->entityId);
  addFruitRenderComponent(fruit, fruitResource(fruitId), eyeIdOf(fruitId));
  addTileEffectComponent(fruit, board);
  addMoveInstantComponent(fruit);
}

// The plain wrap set with MoveInstantComponent as its mover and without the transfer effect.
void GameObjectFactory::setupSimpleWrapComponents(GameEntity* wrap, GameEntity* inner,
                                                  GameWorldContentComponent* board) {
  addRenderComponent(wrap, wrapResource(static_cast<int>(wrap->entityId)));
  if (inner) addWrapComponent(wrap, inner, board);
  addTileEffectComponent(wrap, board);
  addMoveInstantComponent(wrap);
}

// A picture and nothing more, so no board is needed.
void GameObjectFactory::setupSimpleSkillComponents(GameEntity* tile) {
  addRenderComponent(tile, skillResource(static_cast<int>(tile->entityId)));
}

void GameObjectFactory::setupSimpleItemComponents(GameEntity* item) {
  addRenderComponent(item, itemResource(static_cast<int>(item->entityId)));
}

// Single components of this subsystem's own sources

void GameObjectFactory::addRenderComponent(GameEntity* entity, const std::string& resource) {
  // The resource has to be set before createBody, since the body is built from it. Nothing needs
  // doing in the first callback, so it is empty.
  attach<RenderComponent>(
      entity, [](RenderComponent*) {},
      [&](RenderComponent* render) {
        render->setResource(resource);
        render->createBody();
      });
}

void GameObjectFactory::addFruitRenderComponent(GameEntity* entity, const std::string& resource, int eyeId) {
  attach<FruitRenderComponent>(
      entity, [](FruitRenderComponent*) {},
      [&](FruitRenderComponent* render) {
        // Both the resource and the eye are in place before the body is built; an eye id of 0
        // stands for a kind that has no eye.
        render->setResource(resource);
        render->setEyeId(eyeId);
        render->createBody();
      });
}

void GameObjectFactory::addMoveComponent(GameEntity* entity) { attach<MoveComponent>(entity); }

void GameObjectFactory::addMoveInstantComponent(GameEntity* entity) { attach<MoveInstantComponent>(entity); }

void GameObjectFactory::addOverWrapComponent(GameEntity* item, GameEntity* covered,
                                             GameWorldContentComponent* board) {
  attach<OverWrapComponent>(item, [&](OverWrapComponent* cover) {
    // The board is set before the covered piece is taken, so the component already knows its board
    // when it receives the piece.
    cover->setBoard(board);
    cover->retainInner(covered);
  });
}

// Components of other sources, through the piece kit

void GameObjectFactory::addTileEffectComponent(GameEntity* entity, GameWorldContentComponent* board) {
  // The text is used only in the log line for an absent maker; it does not choose the component.
  // The same holds for the methods below.
  make(kit_.tileEffect, "TileEffectComponent", entity, board);
}

void GameObjectFactory::addAITileEffectComponent(GameEntity* entity) {
  // The AI maker takes no board, unlike the plain tile effect.
  make(kit_.aiTileEffect, "AITileEffectComponent", entity);
}

void GameObjectFactory::addTransferEffectComponent(GameEntity* entity) {
  make(kit_.transferEffect, "TransferEffectComponent", entity);
}

void GameObjectFactory::addWrapComponent(GameEntity* wrap, GameEntity* inner,
                                         GameWorldContentComponent* board) {
  make(kit_.wrap, "WrapComponent", wrap, inner, board);
}

void GameObjectFactory::addSkillEffectComponent(GameEntity* entity, GameWorldContentComponent* board) {
  make(kit_.skillEffect, "SkillEffectComponent", entity, board);
}

void GameObjectFactory::addSingleFunctionalComponent(GameEntity* entity, GameWorldContentComponent* board,
                                                     int functionalId) {
  // The id is passed on explicitly and not read from the entity here; the fruit sets pass the
  // fruit's own functionalId.
  make(kit_.singleFunctional, "SingleFunctionalComponent", entity, board, functionalId);
}

void GameObjectFactory::addAISingleFunctionalComponent(GameEntity* entity, GameWorldContentComponent* board,
                                                       int functionalId) {
  make(kit_.aiSingleFunctional, "AISingleFunctionalComponent", entity, board, functionalId);
}

void GameObjectFactory::addMultiFunctionalComponent(GameEntity* entity, GameWorldContentComponent* board) {
  make(kit_.multiFunctional, "MultiFunctionalComponent", entity, board);
}

void GameObjectFactory::addSkillMultiFunctionalComponent(GameEntity* entity,
                                                         GameWorldContentComponent* board) {
  make(kit_.skillMultiFunctional, "SkillMultiFunctionalComponent", entity, board);
}

void GameObjectFactory::addAISkillMultiFunctionalComponent(GameEntity* entity,
                                                           GameWorldContentComponent* board) {
  make(kit_.aiSkillMultiFunctional, "AISkillMultiFunctionalComponent", entity, board);
}

void GameObjectFactory::addItemMultiFunctionalComponent(GameEntity* item, GameWorldContentComponent* board) {
  make(kit_.itemMultiFunctional, "TargetMultiFunctionalComponent", item, board);
}

void GameObjectFactory::addAIItemMultiFunctionalComponent(GameEntity* item,
                                                          GameWorldContentComponent* board) {
  make(kit_.aiItemMultiFunctional, "AIItemMultiFunctionalComponent", item, board);
}

// Fillers of multi-functional components

int GameObjectFactory::createItemFunctionals(int itemId, MultiFunctionalComponent* component,
                                             bool computerBoard) {
  DictionaryData* row = board::entities() ? board::entities()->getItemData(itemId) : nullptr;
  // Without a row or a component nothing is filled and 0 is returned, the same value as for an
  // item whose "Effect" is 0.
  if (!row || !component) return 0;
  for (const char* column : kItemFunctionalColumns) {
    const int functionalId = row->getInt(column);
    // Empty columns are passed over, not taken as the end of the list: 0, 5, 0 still adds
    // functional 5.
    if (functionalId == 0) continue;
    // A functional that could not be added is skipped, and the remaining columns are still read.
    // The board flag is set on each one because a single component may hold up to three.
    if (FunctionalBase* functional = component->addFunctionalWithId(functionalId, 0))
      functional->setComputerBoard(computerBoard);
  }
  // Set even if no functional was added, so the item's effect does not depend on its columns.
  component->setEffectId(row->getInt("Effect"));
  return component->getEffectId();
}

void GameObjectFactory::createSkillFunctionals(int skillId, MultiFunctionalComponent* component,
                                               FunctionalSkillDelegate* delegate, bool computerBoard) {
  // The flag is turned round: skills takes true for the player's side, so a computer board asks
  // with false and gets the other side's skill data.
  SkillModle* skills = board::skills(!computerBoard);
  if (!skills || !component) return;
  for (const auto& [functionalId, params] : skills->getSkillFunctinals(skillId)) {
    FunctionalSkill* functional =
        FunctionalFactory::sharedFunctionalFactory()->createSkillFunctional(functionalId);
    // An id for which the factory makes nothing is left out and the loop goes on with the next.
    if (!functional) continue;
    // Missing parameters count as 0 and those after the third are not read: a list of 5 and 2
    // becomes 5, 2, 0. The bounds test keeps a short list from being read past its end.
    auto param = [&params](size_t i) { return i < params.size() ? static_cast<float>(params[i]) : 0.0f; };
    functional->setParams(param(0), param(1), param(2));
    functional->setSkillId(skillId);
    functional->setSkillDelegate(delegate);
    functional->setComputerBoard(computerBoard);
    // Added last, so the component receives a functional that already has its parameters, skill
    // id, delegate and board flag.
    component->addFunctional(functional);
  }
  DictionaryData* row = skills->getSkillData(skillId);
  // Written in every case: a skill without a row resets the component's effect to 0 and does not
  // leave an earlier one standing.
  component->setEffectId(row ? row->getInt("Effect") : 0);
}

}  // namespace kz
