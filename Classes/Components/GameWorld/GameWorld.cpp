#include "Classes/Components/GameWorld/GameWorld.h"

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Entities/Pet.h"

namespace kz {

GameWorld::GameWorld() = default;

GameWorld::~GameWorld() {
  // The board points at pieces that the layer's children hold: it is done with them before they go.
  if (board_) board_->cleanup();
  if (tileFactory_) tileFactory_->cleanup();
  board_.reset();
  tileFactory_.reset();
}

bool GameWorld::init() {
  if (!Layer::init()) return false;
  skillTiles_ = engine::Array::create();
  return true;
}

void GameWorld::setGameWorldContent(GameWorldContentComponent* board) { board_ = board; }

void GameWorld::setTileFactory(TileFactoryComponent* factory) { tileFactory_ = factory; }

void GameWorld::setSelfPet(Pet* pet) { selfPet_ = pet; }

void GameWorld::setOppPet(Pet* pet) { oppPet_ = pet; }

void GameWorld::addSkillTileAt(GameEntity*, int) {}

engine::Node* GameWorld::getTheSkillSlot(int) const { return nullptr; }

void GameWorld::changeSkillSprite(int, int) {}

void GameWorld::setSkillTile(int, GameEntity*) {}

void GameWorld::showSkillCD(int) {}

}  // namespace kz
