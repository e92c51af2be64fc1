/*
 * Makes sprite tiles from their data rows. Each create method allocates the tile, sets the fields
 * its set-up will read, and passes it to finish, which runs the tile's own set-up; a tile that
 * cannot be made gives null. A missing row does not stop the making: the tile then has an empty
 * resource. Functional components are added by separate calls afterwards and act on the layer kept
 * in gameWorld_, so that layer has to be set before them.
 */
#include "Classes/Entities/EntityFactory.h"

#include <array>
#include <string>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Classes/Components/Functionals/ItemFunctionalComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/FruitTile.h"
#include "Classes/Entities/ItemTile.h"
#include "Classes/Entities/SkillTile.h"
#include "Classes/Entities/SoilTile.h"
#include "Classes/Entities/WrapTile.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

constexpr engine::Point kSoilFruitAt{37.5f, 37.5f};

// A missing row gives an empty text, for which Entity::setup builds no body.
std::string resourceOf(const DictionaryData* row) { return row ? row->getStdString("Res") : std::string(); }

template <typename T>
T* made(int id) {
  return engine::createAutoreleased<T>(static_cast<unsigned>(id));
}

// Category and resource come first because setup picks the body from the resource. Anything else a
// subclass reads in setup, such as a fruit's eyeId, must be set before this call.
void finish(Tile* tile, int category, const std::string& resource) {
  tile->category = category;
  tile->resource = resource;
  tile->setup();
  tile->setupComponents();
}

}  // namespace

EntityFactory* EntityFactory::sharedEntityFactory() {
  // A function-local static runs the lambda once, on the first call; later calls return the same
  // pointer.
  static EntityFactory* factory = [] {
    auto* made = new EntityFactory();
    made->init();
    return made;
  }();
  return factory;
}

FruitTile* EntityFactory::createFruit(int fruitId) { return createFruit(fruitId, 0); }

FruitTile* EntityFactory::createFruit(int fruitId, int functionalId) {
  FruitTile* fruit = made<FruitTile>(fruitId);
  if (!fruit) return nullptr;
  // Looked up with find, so an unknown fruit id adds no entry to the shared map. Its eyeId becomes
  // 0, and FruitTile::setup then adds no eye.
  const auto eye = KZConfig::s_fruitsEye.find(static_cast<unsigned>(fruitId));
  fruit->eyeId = eye != KZConfig::s_fruitsEye.end() ? eye->second : 0;
  const DictionaryData* row = board::entities() ? board::entities()->getFruitData(fruitId) : nullptr;
  finish(fruit, kCategoryFruit, resourceOf(row));
  // Set only after finish, so the tile's set-up runs before the functional type is known.
  if (functionalId != 0) fruit->setFunctionalType(functionalId);
  return fruit;
}

// Reads the row just for its "Id" and passes that on as the value, or 0 without a row; the longer
// overload looks the row up again for priority and resource.
WrapTile* EntityFactory::createWrap(int wrapId, Tile* inner) {
  const DictionaryData* row = board::entities() ? board::entities()->getWrapData(wrapId) : nullptr;
  return createWrap(wrapId, row ? row->getInt("Id") : 0, inner);
}

WrapTile* EntityFactory::createWrap(int wrapId, int value, Tile* inner) {
  WrapTile* wrap = made<WrapTile>(wrapId);
  if (!wrap) return nullptr;
  const DictionaryData* row = board::entities() ? board::entities()->getWrapData(wrapId) : nullptr;
  wrap->value = value;
  wrap->priority = row ? row->getInt("Priority") : 0;
  // The inner tile is in place before finish runs the wrap's set-up.
  wrap->setInnerTile(inner);
  finish(wrap, kCategoryWrap, resourceOf(row));
  return wrap;
}

SoilTile* EntityFactory::createSoil(int wrapId, int value, int fruitId, int functionalId, int) {
  SoilTile* soil = made<SoilTile>(wrapId);
  if (!soil) return nullptr;
  const DictionaryData* row = board::entities() ? board::entities()->getWrapData(wrapId) : nullptr;
  soil->value = value;
  soil->priority = row ? row->getInt("Priority") : 0;
  if (fruitId != 0) {
    // A fruit that cannot be made leaves the soil empty, and the soil is still returned.
    if (FruitTile* fruit = createFruit(fruitId, functionalId)) {
      fruit->setPosition(kSoilFruitAt);
      soil->setInnerTile(fruit);
    }
  }
  finish(soil, kCategoryWrap, resourceOf(row));
  return soil;
}

ItemTile* EntityFactory::createItem(int itemId, Tile* inner) {
  ItemTile* item = made<ItemTile>(itemId);
  if (!item) return nullptr;
  const DictionaryData* row = board::entities() ? board::entities()->getItemData(itemId) : nullptr;
  // The covered tile is handed over before the set-up runs, as with a wrap's inner tile.
  item->retainInner(inner);
  finish(item, kCategoryItem, resourceOf(row));
  return item;
}

SkillTile* EntityFactory::createSkill(int skillId) {
  SkillTile* skill = made<SkillTile>(skillId);
  if (!skill) return nullptr;
  SkillModle* skills = board::skills(true);
  finish(skill, kCategorySkill, resourceOf(skills ? skills->getSkillData(skillId) : nullptr));
  return skill;
}

Tile* EntityFactory::createTile(int id, int category, int functionalId) {
  switch (category) {
    case kCategoryFruit:
      return createFruit(id, functionalId);
    case kCategoryWrap:
      // Value 0 and fruit id 0 give bare soil. With no fruit to receive it, functionalId has no
      // effect here, nor does it for a skill.
      return createSoil(id, 0, 0, functionalId, 0);
    case kCategorySkill:
      return createSkill(id);
    default:
      return nullptr;
  }
}

void EntityFactory::setupTileComponents(Tile* tile) { setupTileFunctionalComponent(tile); }

void EntityFactory::setupTileFunctionalComponent(Tile* tile) {
  setupTileFunctionalComponent(tile, gameWorld_);
}

void EntityFactory::setupTileFunctionalComponent(Tile* tile, GameWorld* layer) {
  if (!tile) return;
  // The local Ref takes over the reference from new and lets it go when the method returns, so the
  // tile's setter has to keep a hold of its own.
  engine::Ref<FunctionalComponent> functional =
      engine::Ref<FunctionalComponent>::adopt(new FunctionalComponent());
  functional->init();
  functional->setOwner(tile);
  // A given layer wins over the kept one; when both are null the component gets null.
  functional->setGameWorld(layer ? layer : gameWorld_);
  // Registered only once owner and board are set, so that no message reaches a half-built
  // component.
  functional->registerMessages();
  tile->setFunctionalComponent(functional.get());
}

void EntityFactory::setupItemFunctionalCompComponent(ItemTile* item) {
  if (!item) return;
  const DictionaryData* row = board::entities() ? board::entities()->getItemData(item->entityId) : nullptr;
  engine::Ref<ItemFunctionalComponent> functional =
      engine::Ref<ItemFunctionalComponent>::adopt(new ItemFunctionalComponent());
  functional->init();
  functional->setOwner(item);
  functional->setGameWorld(gameWorld_);
  if (row) {
    for (const char* column : {"Functional1", "Functional2", "Functional3"}) {
      // A column holding 0 is skipped: with 12, 0 and 7 in the three columns, functionals 12 and 7
      // are added, in that order.
      if (const int id = row->getInt(column); id != 0) functional->addFunctinalWithId(id, 0);
    }
    // safeGetInt also tells whether a value was read; if not, the component keeps its own default
    // for needing a target.
    if (int needTarget = 0; row->safeGetInt("NeedTarget", needTarget))
      functional->setNeedTarget(needTarget != 0);
  }
  functional->registerMessages();
  item->setFunctionalComponent(functional.get());
  item->setFunctionalType(Tile::kItemFunctional);
}

}  // namespace kz
