/*
 * Keeps what the battle boards share and deals the fruits that wait to drop. A layer installs its
 * board and tile factory first, then lays the starting board and sets up the two waiting fruits.
 * Each drop hands the current fruit to the board, moves the next one up and draws another. The
 * board and the factory hang on the layer, which also passes requests on to the battle screen,
 * link and effect pool it was given, with an empty answer where the screen or link is absent.
 */
#include "Classes/Components/GameWorld/GameWorld.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>

#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// The seeds of a side's random system that its tile factory's streams take.
constexpr int kSeedMain = 2, kSeedWrap = 3, kSeedInner = 4, kSeedInit = 0, kSeedAttack = 7;
// Of the soil duration: far above what a period's float steps gather (about 1e-6), far below one tick's step
// (1e-2 at the starting speed).
constexpr float kSoilSlack = 1e-4f;
// The board layers' kind, apart from every other family's.
const long kBoardLayerKind = static_cast<long>(std::hash<std::string_view>{}("GameWorld"));

}  // namespace

// A pool exists from construction on, and setEffectPool ignores null, so the destructor can clear
// it unchecked.
GameWorld::GameWorld() : effectPool_(engine::Ref<EffectPool>::adopt(new EffectPool())) {}

GameWorld::~GameWorld() {
  // The board points at pieces that the layer's children hold: it is done with them before they go.
  if (board_) board_->cleanup();
  // Both components are cleaned up before either is released, while the layer's children still
  // exist; the base class lets go of those after this body.
  if (tileFactory_) tileFactory_->cleanup();
  board_.reset();
  tileFactory_.reset();
  // Its effects are over: the roots they came from go now, also those of a pool shared with the battle.
  effectPool_->clear();
}

// Callers get a link in every case and can report without a null check.
BattleLink& GameWorld::getBattleLink() const { return link_ ? *link_ : BattleLink::none(); }

BattleLink& GameWorld::battleLinkOf(const GameWorld* layer) {
  return layer ? layer->getBattleLink() : BattleLink::none();
}

EffectPool* GameWorld::getEffectPool() const { return effectPool_.get(); }

void GameWorld::setEffectPool(EffectPool* pool) {
  if (pool) effectPool_ = pool;
}

EffectPool* GameWorld::effectPoolOf(const engine::Object* layer) { return effectPoolOf(boardLayerOf(layer)); }

long GameWorld::getClassTypeInfo() const { return kBoardLayerKind; }

const GameWorld* GameWorld::boardLayerOf(const engine::Object* object) {
  // The kind is compared before the cast, so the static cast below is reached only by board
  // layers.
  if (!object || object->getClassTypeInfo() != kBoardLayerKind) return nullptr;
  const auto* layer = static_cast<const GameWorld*>(object);
#ifndef __OPTIMIZE__
  // Builds without optimisation check the kind against the real type; optimised ones skip the cost
  // of the dynamic cast.
  ENGINE_ASSERT(layer == dynamic_cast<const GameWorld*>(object),
                "an object of the board layers' kind that is none");
#endif
  return layer;
}

GameWorld* GameWorld::boardLayerOf(engine::Object* object) {
  // The inner cast picks the const overload; without it this method would call itself forever.
  // Casting const away again is fine, as the object came in non-const.
  return const_cast<GameWorld*>(boardLayerOf(static_cast<const engine::Object*>(object)));
}

engine::Node* GameWorld::battleNode() const { return screen_ ? screen_->battleNode() : nullptr; }

engine::Node* GameWorld::battlePart(int tag) const { return screen_ ? screen_->battlePart(tag) : nullptr; }

engine::Node* GameWorld::mirrorBoard() const { return screen_ ? screen_->mirrorBoard() : nullptr; }

bool GameWorld::init() {
  if (!Layer::init()) return false;
  skillTiles_ = engine::Array::create();
  items_ = engine::Dictionary::create();
  // 7 x 75 by 8 x 75 gives 525 by 600.
  setContentSize({GameWorldContentComponent::kColumns * GameWorldContentComponent::kCellSize,
                  GameWorldContentComponent::kRows * GameWorldContentComponent::kCellSize});
  return true;
}

// Only the held reference changes: the old tile stays a child of the layer and the new one is not
// added to it.
void GameWorld::setCurrentTile(GameEntity* tile) { currentTile_ = tile; }

void GameWorld::setNextTile(GameEntity* tile) { nextTile_ = tile; }

engine::Point GameWorld::getItemSlotPosition(int slot) {
  const int column = BattleModle::getSlotColumn(slot);
  ENGINE_ASSERT(column != -1, "can't get slot column");
  // Slot 1 lies in column 6, so its corner is at (450, 0).
  return {column * GameWorldContentComponent::kCellSize, 0};
}

void GameWorld::setGameWorldContent(GameWorldContentComponent* board) { board_ = board; }

void GameWorld::setTileFactory(TileFactoryComponent* factory) { tileFactory_ = factory; }

void GameWorld::setSelfPet(Pet* pet) { selfPet_ = pet; }

void GameWorld::setOppPet(Pet* pet) { oppPet_ = pet; }

namespace {

constexpr int kCurseLook = 38;
// These have to match the board's own size, since tileAt asserts on cells beyond it.
constexpr int kColumns = 7, kRows = 8;

void tellCurse(GameWorld* layer, GameEntity* tile, unsigned type) {
  // The tile is the receiver, and adding and removing carry the same look number, so the removal
  // names the look that was put on.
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
  // Set even without a board, so that pieces made later can ask isCurse.
  curse_ = true;
}

void GameWorld::FinishCruse() {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Holds the tile through the messages below, whose receivers might let go of it.
      engine::Ref<GameEntity> tile(board_ ? board_->tileAt(column, row) : nullptr);
      if (!tile) continue;
      engine::log("now finish crush %d,%d", column, row);
      tellCurse(this, tile.get(), kMsgRemoveEffect);
      // A wrapped piece stands in no cell, so the walk over the board does not meet it and it is
      // told through its wrap.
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

// The slack grows with the duration: at 10 it is 0.001, so a countdown of 0.0008 is over and one
// of 0.1 is not.
bool GameWorld::soilCountdownOver() const { return soilCountdown_ <= soilDuration_ * kSoilSlack; }

bool GameWorld::isGameEnd() const {
  const GameWorldContentComponent* board = board_.get();
  if (state_ == kGameWorldStateEnded || !board) return false;
  // Pieces stack from row 0, so starting at the top finds an empty cell early on a board that is
  // not full.
  for (int row = GameWorldContentComponent::kRows - 1; row >= 0; --row) {
    for (int column = 0; column < GameWorldContentComponent::kColumns; ++column) {
      const GameEntity* tile = board->tileAt(column, row);
      if (!tile) return false;
      // An invisible piece fills its cell but does not hold up the end by moving or being
      // unsettled.
      if (tile->isVisible() && (tile->moving || tile->state != kEntityStateSettled)) return false;
    }
  }
  // A group still in the list may yet clear cells, so a full board waits for it.
  return board->getActiveGroups()->empty();
}

void GameWorld::timeUpdate(float) {
  // Runs the end on every call while the board counts as full; the state has to become ended to
  // stop that, which the base doGameEnd does not do.
  if (!isGameEnd()) return;
  engine::log("GameWorld::GameEnd");
  doGameEnd();
}

void GameWorld::downCurrentTileTo(int column) {
  GameWorldContentComponent* board = getGameWorldContent();
  // A missing board and a full column both give -1, and the fruit stays where it is.
  const int row = board ? board->getBottomEmptyRowOfColumn(column) : -1;
  if (row >= 0) downCurrentTileTo(column, row);
}

// The fruits waiting to drop

int GameWorld::drawNextFruit() { return tileFactory_->readTileId(); }

void GameWorld::setupTips() {
  // The first draw becomes the current fruit and the second the next one. The factory is seeded,
  // so another read in between or a changed order deals other fruits.
  const int draw = drawNextFruit();
  currentFruitId_ = fruitIdOfDraw(draw);
  nextFruitDraw_ = drawNextFruit();
  currentTile_ = makeFruit(draw);
  addNextTile();
  // Checked after addNextTile, so the next fruit is shown even when no current one could be made.
  if (!currentTile_) return;
  currentTile_->setPosition(currentPlace_);
  currentTile_->state = kEntityStateEntering;
  currentTile_->setScale(kCurrentTileScale);
  addChild(currentTile_.get(), kCurrentTileZ);
}

void GameWorld::addNextTile() {
  const int draw = nextFruitDraw_;
  // From here the field holds a fruit id and no longer a draw; prepareNextStep relies on that when
  // it copies the field.
  nextFruitDraw_ = fruitIdOfDraw(draw);
  nextTile_ = makeFruit(draw);
  if (!nextTile_) return;
  nextTile_->setPosition(nextPlace_);
  nextTile_->setScale(kNextTileScale);
  addChild(nextTile_.get());
  onNextTileAdded(nextTile_.get());
}

void GameWorld::prepareNextStep() {
  if (nextTile_) {
    // Sent while nextTile_ still names the piece. It is already a child of the layer and only has
    // to move.
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgMoveToPrepare, this, nextTile_.get(),
                                                                CCPointValue::create(currentPlace_));
  }
  currentTile_ = nextTile_;
  // Has to be copied before the new draw overwrites the field.
  currentFruitId_ = nextFruitDraw_;
  nextFruitDraw_ = drawNextFruit();
  addNextTile();
}

void GameWorld::downCurrentTileTo(int column, int row) {
  ENGINE_ASSERT(column <= GameWorldContentComponent::kColumns - 1, "position x out index");
  ENGINE_ASSERT(row <= GameWorldContentComponent::kRows - 1, "position y out index");
  // The tile stays the layer's child when the next tile takes its place.
  GameEntity* tile = currentTile_.get();
  if (!tile || !board_ || !GameWorldContentComponent::isOnBoard(column, row)) return;
  tile->setScale(1.0f);
  // The board takes the cell at once and starts the flight; the fruit is not added as a child
  // again.
  board_->moveTileToGameWorld(tile, column, row);
  // Called before prepareNextStep, so an override still finds the dropped fruit as the current
  // one.
  onCurrentTileDropped(tile, column, row);
  prepareNextStep();
}

void GameWorld::showInfo() const {
  const GameWorldContentComponent* board = board_.get();
  if (!board) return;
  for (int row = GameWorldContentComponent::kRows - 1; row >= 0; --row) {
    for (int column = 0; column < GameWorldContentComponent::kColumns; ++column) {
      const GameEntity* tile = board->tileAt(column, row);
      std::printf("(%d,%d,%d) ", row, column, tile ? static_cast<int>(tile->entityId) : 0);
    }
    std::printf("\n");
  }
}

void GameWorld::installBoard(GameWorldContentComponent* board) {
  // init empties the cells and makes the group list, so it comes before the owner, the layer and
  // the messages can lead to any use of them.
  board->init();
  board->setOwner(this);
  board->setWorldLayer(this);
  board->registerMessages();
  setGameWorldContent(board);
}

void GameWorld::installTileFactory(const RandomSystem& random) {
  const auto& seeds = random.seeds;
  // The local reference owns the new factory until setTileFactory holds it for the layer.
  auto factory = engine::Ref<TileFactoryComponent>::adopt(new TileFactoryComponent());
  factory->init(seeds[kSeedMain], seeds[kSeedWrap], seeds[kSeedInner], seeds[kSeedInit], seeds[kSeedAttack]);
  factory->setOwner(this);
  factory->registerMessages();
  setTileFactory(factory.get());
}

void GameWorld::layStartingBoard(const engine::Point& from,
                                 const std::function<GameEntity*(bool soilRow)>& make) {
  const int soilRows = KZConfig::gameConfig.GameStartSoilRowCount;
  // Capped at the board's height: a configured 10 lays 8 rows.
  const int rows = std::min(KZConfig::gameConfig.GameStartRowCount, GameWorldContentComponent::kRows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < GameWorldContentComponent::kColumns; ++column) {
      // With 2 soil rows and 4 rows in all, rows 0 and 1 are soil and rows 2 and 3 fruit.
      GameEntity* tile = make(row < soilRows);
      if (!tile) continue;
      tile->setPosition(from);
      // Needs an installed board. The piece owns its cell and is the layer's child before the
      // message sends it flying there.
      board_->addTileAt(tile, column, row);
      CCMessageManager::defaultManager()->dispatchMessageWithType(
          kMsgMoveToGameWorld, this, tile, CCPointValue::create({float(column), float(row)}));
    }
  }
}

}  // namespace kz
