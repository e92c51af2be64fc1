#pragma once
// The maker of the older sprite tiles: fruits, wraps, soil, items and skills from their data rows, with the
// components they need. It keeps the player's board layer, whose board the tiles' functionals act on.
//
// Ownership: one instance for the process, made on first use and never freed. The tiles it makes are
// autoreleased; the layer is not retained (the layer hands itself over at its set-up and outlives the tiles).

#include "Engine/Core/Object.h"

namespace kz {

class FruitTile;
class GameWorld;
class ItemTile;
class SkillTile;
class SoilTile;
class Tile;
class WrapTile;

class EntityFactory : public engine::Object {
 public:
  static EntityFactory* sharedEntityFactory();
  bool init() { return true; }

  FruitTile* createFruit(int fruitId);
  FruitTile* createFruit(int fruitId, int functionalId);
  WrapTile* createWrap(int wrapId, int value, Tile* inner);
  // The value is the row's "Id".
  WrapTile* createWrap(int wrapId, Tile* inner);
  // With a fruit id, an inner fruit at the middle of the cell; the last argument is not read.
  SoilTile* createSoil(int wrapId, int value, int fruitId, int functionalId, int unused);
  ItemTile* createItem(int itemId, Tile* inner);
  SkillTile* createSkill(int skillId);
  // Category 1 a fruit, 2 soil without fruit, 3 a skill; any other category null.
  Tile* createTile(int id, int category, int functionalId);

  // Both give the tile a new functional component acting on the layer's board (the kept layer when none is
  // given).
  void setupTileComponents(Tile* tile);
  void setupTileFunctionalComponent(Tile* tile);
  void setupTileFunctionalComponent(Tile* tile, GameWorld* layer);
  // The item's functionals from its row, then functional type 9999.
  void setupItemFunctionalCompComponent(ItemTile* item);

  GameWorld* getGameWorld() const { return gameWorld_; }
  void setGameWorld(GameWorld* layer) { gameWorld_ = layer; }

 private:
  GameWorld* gameWorld_ = nullptr;
};

}  // namespace kz
