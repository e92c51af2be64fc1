#include "Classes/Components/GameWorld/GameWorld.h"

#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/Pet.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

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

namespace {

constexpr int kCurseLook = 38;
constexpr int kColumns = 7, kRows = 8;

void tellCurse(GameWorld* layer, GameEntity* tile, unsigned type) {
  CCMessageManager::defaultManager()->dispatchMessageWithType(type, layer, tile,
                                                              engine::Integer::create(kCurseLook));
}

}  // namespace

void GameWorld::Crushchange() {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (GameEntity* tile = board_ ? board_->tileAt(column, row) : nullptr)
        tellCurse(this, tile, kMsgAddEffect);
    }
  }
  curse_ = true;
}

void GameWorld::FinishCruse() {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      engine::Ref<GameEntity> tile(board_ ? board_->tileAt(column, row) : nullptr);
      if (!tile) continue;
      engine::log("now finish crush %d,%d", column, row);
      tellCurse(this, tile.get(), kMsgRemoveEffect);
      auto* wrap = dynamic_cast<InnerTileHolder*>(tile->getComponent("WrapComponent"));
      if (GameEntity* inner = wrap ? wrap->getInnerTile() : nullptr) tellCurse(this, inner, kMsgRemoveEffect);
    }
  }
  curse_ = false;
}

void GameWorld::addSkillTileAt(GameEntity*, int) {}

engine::Node* GameWorld::getTheSkillSlot(int) const { return nullptr; }

void GameWorld::changeSkillSprite(int, int) {}

void GameWorld::setSkillTile(int, GameEntity*) {}

void GameWorld::showSkillCD(int) {}

}  // namespace kz
