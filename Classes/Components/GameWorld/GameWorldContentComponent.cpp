/*
 * Keeps the grid of pieces, lets them fall into holes and gathers matching fruits into active
 * groups. A piece that lands after a fall triggers a search around its cell, which either extends
 * a shaking group or starts a new one; removed cells are reduced to one hole per column and the
 * pieces above move down, which leads to the next landing. The cells hold plain pointers, so the
 * pieces have to be kept alive elsewhere, normally as children of the world layer. Cells are
 * stored row by row from the bottom, and each piece's own column and row have to agree with them.
 */
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/Functionals/FunctionalFire.h"
#include "Classes/Components/GameWorld/ActiveGroupComponent.h"
#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/SearchPath.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

using engine::Array;
using engine::Point;
using engine::Ref;

constexpr int kMicrosPerSecond = 1'000'000;
constexpr const char* kWrapComponent = "WrapComponent";

// Left, right, below, above: the order of every neighbour walk.
constexpr std::array<std::pair<int, int>, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

int cellColumn(engine::Object* point) {
  // The cast is unchecked: this takes CCPointValue cells, not the CCIntPointValue pairs that
  // downColumn writes.
  return static_cast<int>(static_cast<CCPointValue*>(point)->getValue().x);
}
int cellRow(engine::Object* point) {
  return static_cast<int>(static_cast<CCPointValue*>(point)->getValue().y);
}

bool isNeighbour(int column, int row, int otherColumn, int otherRow) {
  // The distances add up to 1 only for a shared edge: (2,3) and (2,4) touch, while the diagonal
  // (3,4) gives 2 and the same cell 0.
  return std::abs(column - otherColumn) + std::abs(row - otherRow) == 1;
}

// Per column, the lowest row; emitted as CCPointValue cells in ascending column order.
void appendLowestPerColumn(const std::vector<std::pair<int, int>>& cells, Array* holes) {
  // The map's order gives the ascending columns: (2,5), (2,3), (0,1) come out as (0,1), (2,3).
  std::map<int, int> lowest;
  for (const auto& [column, row] : cells) {
    auto [found, inserted] = lowest.emplace(column, row);
    if (!inserted) found->second = std::min(found->second, row);
  }
  for (const auto& [column, row] : lowest) {
    holes->addObject(CCPointValue::create(Point(static_cast<float>(column), static_cast<float>(row))));
  }
}

}  // namespace

GameWorldContentComponent::GameWorldContentComponent() { setName(kName); }

// Runs teardown again after an earlier cleanup; by then the groups and cells are empty, so no
// piece or group is cleaned twice.
GameWorldContentComponent::~GameWorldContentComponent() { teardown(); }

void GameWorldContentComponent::cleanup() {
  Component::cleanup();
  teardown();
}

void GameWorldContentComponent::teardown() {
  // A fire's timer reads the board: it stops before the board goes.
  FunctionalFire::stopFiresOn(this);
  // Cleared first, so that nothing called during the teardown can remove children from the layer
  // through this board.
  worldLayer_ = nullptr;
  // Null when init never got as far as making the list.
  if (activeGroups_) {
    const std::vector<Ref<engine::Object>> groups = activeGroups_->snapshot();
    // The list is emptied before any group is cleaned up, so a group that calls back finds none;
    // the snapshot keeps them alive meanwhile.
    activeGroups_->removeAllObjects();
    for (const Ref<engine::Object>& group : groups)
      static_cast<ActiveGroupComponent*>(group.get())->cleanup();
  }
  std::array<GameEntity*, kCellCount> pieces{};
  // Swapped out for the same reason: a piece's cleanup already sees an empty board. The pieces
  // themselves must still be alive here.
  pieces.swap(cells_);
  for (GameEntity* piece : pieces) {
    if (piece) piece->cleanup();
  }
}

bool GameWorldContentComponent::init() {
  engine::log("GameWorldContentComponent init");
  if (!Component::init()) return false;
  activeGroups_ = Array::create();
  cells_.fill(nullptr);
  return true;
}

int GameWorldContentComponent::tileTypeAt(const Point& cell) {
  const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
  // Off-board cells answer 0 without an assertion, the same answer as an empty cell.
  if (!isOnBoard(column, row)) return 0;
  const GameEntity* piece = cells_[row * kColumns + column];
  // Only a settled fruit at rest that nothing has targeted can be grouped; any other piece reads
  // as 0 even though its cell is filled.
  const bool groupable = piece && piece->category == kCategoryFruit && piece->state == kEntityStateSettled &&
                         !piece->moving && !piece->targeted;
  return groupable ? static_cast<int>(piece->entityId) : 0;
}

ActiveGroupComponent* GameWorldContentComponent::createAcitveGroup() {
  // The factory has to be set by whoever builds the board. Without it no group is made, and
  // addSearchedActiveGroup skips the path.
  if (!ENGINE_ASSERT(groupFactory, "createAcitveGroup delegate can't be null")) return nullptr;
  return groupFactory();
}

void GameWorldContentComponent::notifyRemoveHoles(Array*) {}
void GameWorldContentComponent::notifyUpdatePositions(Array*) {}
void GameWorldContentComponent::notifyAcitveStart(ActiveGroupComponent*, Array*) {}
void GameWorldContentComponent::notifyAcitveUpdate(ActiveGroupComponent*, Array*) {}
void GameWorldContentComponent::notifyAcitveMerge(Array*) {}
void GameWorldContentComponent::notifyActiveRemove(ActiveGroupComponent*) {}

// Cells

BattleLink& GameWorldContentComponent::getBattleLink() const {
  // After teardown, or with a layer of another kind, this is the link that reports nothing.
  return GameWorld::battleLinkOf(GameWorld::boardLayerOf(worldLayer_));
}

BattleLink& GameWorldContentComponent::battleLinkOf(const GameWorldContentComponent* board) {
  return board ? board->getBattleLink() : BattleLink::none();
}

GameEntity* GameWorldContentComponent::tileAt(int column, int row) const {
  const bool columnIn = ENGINE_ASSERT(column >= 0 && column < kColumns, "tileAt:col out index");
  const bool rowIn = ENGINE_ASSERT(row >= 0 && row < kRows, "tileAt:row out index");
  // Null means an empty cell or one off the board; the latter also triggers the assertion.
  return columnIn && rowIn ? cells_[row * kColumns + column] : nullptr;
}

GameEntity* GameWorldContentComponent::tileAt(const Point& cell) const {
  return tileAt(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

void GameWorldContentComponent::setTileAt(GameEntity* entity, int column, int row) {
  const bool columnIn = ENGINE_ASSERT(column >= 0 && column < kColumns, "tileAt:col out index");
  const bool rowIn = ENGINE_ASSERT(row >= 0 && row < kRows, "tileAt:row out index");
  if (!columnIn || !rowIn) return;
  // Writes this one cell only. A piece that stood elsewhere keeps its old cell until the caller
  // clears it, as moveTileTo does.
  cells_[row * kColumns + column] = entity;
  // Emptying a cell leaves the former piece's column and row as they were, so it still tells where
  // it stood.
  if (entity) {
    entity->column = column;
    entity->row = row;
  }
}

void GameWorldContentComponent::addTileAt(GameEntity* entity, int column, int row) {
  if (!ENGINE_ASSERT(entity, "addTileAt:pTile can't be null")) return;
  setTileAt(entity, column, row);
  // The layer becomes the piece's parent; the grid itself takes no reference.
  if (worldLayer_ && isOnBoard(column, row)) worldLayer_->addChild(entity);
}

void GameWorldContentComponent::addTileAt(GameEntity* entity, const Point& cell) {
  addTileAt(entity, static_cast<int>(cell.x), static_cast<int>(cell.y));
}

void GameWorldContentComponent::removeTileAt(int column, int row, bool cleanup) {
  const bool columnIn = ENGINE_ASSERT(column >= 0 && column < kColumns, "removeTileAt:col out index");
  const bool rowIn = ENGINE_ASSERT(row >= 0 && row < kRows, "removeTileAt:row out index");
  if (!columnIn || !rowIn) return;
  GameEntity*& cell = cells_[row * kColumns + column];
  if (!cell) return;
  GameEntity* piece = cell;
  // Emptied before the layer lets go, since that may destroy the piece and the cell must not point
  // at it then.
  cell = nullptr;
  if (worldLayer_) worldLayer_->removeChild(piece, cleanup);
}

void GameWorldContentComponent::removeTileAt(const Point& cell, bool cleanup) {
  removeTileAt(static_cast<int>(cell.x), static_cast<int>(cell.y), cleanup);
}

void GameWorldContentComponent::removeTile(GameEntity* entity, bool cleanup) {
  if (!ENGINE_ASSERT(entity, "removeTile:pTile can't be null")) return;
  // Clears the cell the piece names, so its column and row have to be current.
  removeTileAt(entity->column, entity->row, cleanup);
}

void GameWorldContentComponent::removeTiles(Array* entities) {
  // The snapshot holds each piece until the loop is done, even when the layer drops it or the
  // caller's array changes.
  for (const Ref<engine::Object>& piece : entities->snapshot())
    removeTile(static_cast<GameEntity*>(piece.get()), true);
}

int GameWorldContentComponent::getEmptyTile() const {
  return static_cast<int>(std::count(cells_.begin(), cells_.end(), nullptr));
}

void GameWorldContentComponent::getEntities(int category, Array* out) const {
  for (GameEntity* piece : cells_) {
    if (piece && piece->category == category) out->addObject(piece);
  }
}

int GameWorldContentComponent::getBottomEmptyRowOfColumn(int column) const {
  // Finds the lowest hole even under hanging pieces: with pieces in rows 0 and 2 it is row 1,
  // while getTopEmptyRowOfColumn gives 3.
  for (int row = 0; row < kRows; ++row) {
    if (!tileAt(column, row)) return row;
  }
  return -1;
}

int GameWorldContentComponent::getTopEmptyRowOfColumn(int column) const {
  // A filled top row means nothing can come in from above, whatever holes lie below.
  if (tileAt(column, kRows - 1)) return -1;
  int row = kRows - 1;
  while (row > 0 && !tileAt(column, row - 1)) --row;
  return row;
}

// Moves

void GameWorldContentComponent::moveTileToGameWorld(GameEntity* entity, int column, int row) {
  // The cell is taken before the flight ends, so a second fruit sent to the same column gets the
  // row above.
  setTileAt(entity, column, row);
  auto* cell = CCPointValue::create(Point(static_cast<float>(column), static_cast<float>(row)));
  bus()->dispatchMessageWithType(kMsgMoveToGameWorld, this, entity, cell);
}

void GameWorldContentComponent::moveTileToGameWorld(GameEntity* entity, int column) {
  const int row = getBottomEmptyRowOfColumn(column);
  // In a full column the piece is left where it is and no message goes out.
  if (row >= 0) moveTileToGameWorld(entity, column, row);
}

void GameWorldContentComponent::moveTileTo(GameEntity* entity, int column, int row) {
  const bool columnIn = ENGINE_ASSERT(column >= 0 && column < kColumns, "downTileTo: col out index");
  const bool rowIn = ENGINE_ASSERT(row >= 0 && row < kRows, "downTileTo: row out index");
  if (!ENGINE_ASSERT(entity, "downTileTo:GameEntity can't be null") || !columnIn || !rowIn) return;
  // A piece already in that cell skips the bookkeeping but still gets the move message.
  if (entity->column != column || entity->row != row) {
    // The old cell is cleared before the new one is written. A piece coming from outside has no
    // cell to clear.
    if (isOnBoard(entity->column, entity->row)) cells_[entity->row * kColumns + entity->column] = nullptr;
    setTileAt(entity, column, row);
  }
  auto* cell = CCPointValue::create(Point(static_cast<float>(column), static_cast<float>(row)));
  bus()->dispatchMessageWithType(kMsgMoveToCell, this, entity, cell);
}

// Gravity

void GameWorldContentComponent::downColumn(int column, int startRow, Array* moves) {
  // The start row is itself a hole, hence 1. From row 1, with pieces in rows 2 and 4 and row 3
  // empty, the first falls by 1 to row 1 and the second by 2 to row 2.
  int gap = 1;
  for (int row = startRow + 1; row < kRows; ++row) {
    GameEntity* piece = tileAt(column, row);
    if (!piece) {
      ++gap;
      continue;
    }
    // A shaking or hit piece stays put and carries what is above it, so the gap starts again from
    // 0 and only holes above it count.
    if (piece->shaking || piece->state == kEntityStateHit) {
      engine::log("lock[%u]:s:%d,p:%d,%d", piece->id(), piece->state, column, row);
      gap = 0;
      continue;
    }
    if (gap == 0) continue;
    // A piece that is already moving gets no further receiver. Registering comes before the move,
    // so that its completion cannot be missed.
    if (!piece->moving && searchOnLanding_) {
      engine::log("addMessae[%u]:s:%d,p:%d,%d", piece->id(), piece->state, column, row);
      bus()->registerReceiver(this, kMsgMoveToCellComplete, piece,
                              &GameWorldContentComponent::onDownColumnTileComplete, this);
    }
    // Moves are stored in pairs, the old cell and then the new one: a fall by 2 in column 3 adds
    // (3,4) and (3,2).
    moves->addObject(CCIntPointValue::create(IntPoint(column, row)));
    moves->addObject(CCIntPointValue::create(IntPoint(column, row - gap)));
    // Working upwards means that the target has been vacated or was a hole, so no piece is
    // overwritten.
    moveTileTo(piece, column, row - gap);
  }
}

void GameWorldContentComponent::downColumn(int column, Array* moves) {
  const int startRow = getBottomEmptyRowOfColumn(column);
  engine::log("getBootom:%d,%d", column, startRow);
  if (startRow >= 0) downColumn(column, startRow, moves);
}

void GameWorldContentComponent::downRow(int row, Array* moves) {
  // The row has to be empty in every column, since downColumn takes its start row as a hole
  // without checking.
  for (int column = 0; column < kColumns; ++column) downColumn(column, row, moves);
}

void GameWorldContentComponent::downHoles(Array* holes) {
  Ref<Array> moves = Array::create();
  for (engine::Object* hole : *holes) {
    engine::log("downHoles:%d,%d", cellColumn(hole), cellRow(hole));
    // Only the hole's column counts; the fall starts at that column's lowest empty row. One hole
    // per column is therefore enough.
    downColumn(cellColumn(hole), moves);
  }
  notifyUpdatePositions(moves);
}

void GameWorldContentComponent::removeHoles(Array* points) {
  // Listeners get the complete list of cleared cells before any piece falls into them.
  notifyRemoveHoles(points);
  Ref<Array> holes = Array::create();
  uniqHoles(points, holes);
  downHoles(holes);
}

void GameWorldContentComponent::downHangingTiles(bool searchOnLanding) {
  // The flag applies to the falls started in this call and is put back at the end; with false,
  // these pieces land without a search.
  const bool searching = std::exchange(searchOnLanding_, searchOnLanding);
  Ref<Array> holes = Array::create();
  for (int column = 0; column < kColumns; ++column) {
    const int empty = getBottomEmptyRowOfColumn(column);
    if (empty < 0) continue;
    for (int row = empty + 1; row < kRows; ++row) {
      // Only a piece above the lowest hole makes the column hang; empty space on top of a closed
      // stack is no reason to move.
      if (!tileAt(column, row)) continue;
      holes->addObject(CCPointValue::create(Point(static_cast<float>(column), static_cast<float>(empty))));
      break;
    }
  }
  if (holes->count() > 0) downHoles(holes);
  searchOnLanding_ = searching;
}

void GameWorldContentComponent::getUniqHolesOfTiles(Array* entities, Array* holes) const {
  std::vector<std::pair<int, int>> cells;
  for (engine::Object* object : *entities) {
    auto* piece = static_cast<GameEntity*>(object);
    cells.emplace_back(piece->column, piece->row);
  }
  // Each piece's own column and row are read, which still hold after it has left the grid.
  appendLowestPerColumn(cells, holes);
}

void GameWorldContentComponent::getUniqHolesOfTilesIgnoreCell(Array* entities, int column, int row,
                                                              Array* holes) const {
  std::vector<std::pair<int, int>> cells;
  for (engine::Object* object : *entities) {
    auto* piece = static_cast<GameEntity*>(object);
    // Leaves out the one cell only; other pieces in its column still give that column a hole.
    if (piece->column != column || piece->row != row) cells.emplace_back(piece->column, piece->row);
  }
  appendLowestPerColumn(cells, holes);
}

void GameWorldContentComponent::uniqHoles(Array* points, Array* holes) const {
  std::vector<std::pair<int, int>> cells;
  for (engine::Object* point : *points) cells.emplace_back(cellColumn(point), cellRow(point));
  appendLowestPerColumn(cells, holes);
}

void GameWorldContentComponent::onDownColumnTileComplete(CCMessage* message) {
  // Held because the receiver is removed below and the piece is still read afterwards.
  Ref<GameEntity> piece = static_cast<GameEntity*>(message->getSender());
  engine::log("removeMessae[%u]:%d,%d", piece->id(), piece->column, piece->row);
  // Removed before the search, so each registration answers one landing and a later fall can
  // register again.
  bus()->removeReceiver(this, kMsgMoveToCellComplete, piece.get(),
                        &GameWorldContentComponent::onDownColumnTileComplete);
  checkActiveStatusAroundCell(piece->column, piece->row);
}

// Groups

Array* GameWorldContentComponent::search(const Point* start) {
  const int64_t began = engine::Clock::monotonicMicros();
  auto finder = Ref<SearchPath>::adopt(new SearchPath());
  // The bounds are inclusive, columns 0 to 6 and rows 0 to 7.
  finder->init(this, 0, 0, kColumns - 1, kRows - 1);
  // With a start cell the finder begins there; with null it searches without one, as
  // checkActiveStatus does for the whole board.
  if (start) {
    finder->start(static_cast<int>(start->x), static_cast<int>(start->y));
  } else {
    finder->start();
  }
  const int64_t spent = engine::Clock::monotonicMicros() - began;
  engine::log("search use:%d,%d", static_cast<int>(spent / kMicrosPerSecond),
              static_cast<int>(spent % kMicrosPerSecond));
  // The results outlive the search for the rest of the frame.
  Array* paths = Array::createWithArray(finder->getResults());
  engine::log("paths:%d", static_cast<int>(paths->count()));
  return paths;
}

int GameWorldContentComponent::checkActiveStatus() {
  Array* paths = search(nullptr);
  startOrGrowGroups(paths);
  // Says whether a path was found, also when all of its pieces were already in groups.
  return paths->count() > 0 ? 1 : 0;
}

int GameWorldContentComponent::checkActiveStatus(int column, int row) {
  const Point cell(static_cast<float>(column), static_cast<float>(row));
  Array* paths = search(&cell);
  startOrGrowGroups(paths);
  return paths->count() > 0 ? 1 : 0;
}

void GameWorldContentComponent::startOrGrowGroups(Array* paths) {
  // The searches' paths are disjoint, so growing one group leaves the other paths as they were found.
  for (engine::Object* path : *paths) {
    engine::Object* joining = cellJoiningAGroup(static_cast<Array*>(path));
    // No cell is returned for a path wholly inside a group or touching none; the latter is picked
    // up as a new group below.
    if (!joining) continue;
    Ref<Array> joinable = Array::create();
    getJoinAbleActives(cellColumn(joining), cellRow(joining), joinable);
    // One joining cell per path is enough, because updateActiveGroup searches from it again and
    // takes in the whole path.
    if (!joinable->empty()) joinActiveGroups(joinable, cellColumn(joining), cellRow(joining));
  }
  // Collected after the growing, so that a path just taken into a group does not start a second
  // one.
  Ref<Array> fresh = Array::create();
  getNewGroups(paths, fresh);
  engine::log("new groups:%d", static_cast<int>(fresh->count()));
  addSearchedActiveGroup(fresh);
}

bool GameWorldContentComponent::isInActiveGroup(engine::Object* cell) const {
  // The piece itself: a group's piece taken off the board still names the cell it left.
  const GameEntity* piece = tileAt(cellColumn(cell), cellRow(cell));
  return piece && std::any_of(activeGroups_->begin(), activeGroups_->end(), [&](engine::Object* group) {
           return static_cast<ActiveGroupComponent*>(group)->getTiles()->containsObject(piece);
         });
}

engine::Object* GameWorldContentComponent::cellJoiningAGroup(Array* path) const {
  for (engine::Object* outside : *path) {
    if (isInActiveGroup(outside)) continue;
    const bool besideAGroup = std::any_of(path->begin(), path->end(), [&](engine::Object* inside) {
      // With (0,0), (1,0) and (2,0) in a group and (3,0) newly in the path, (3,0) is returned,
      // being beside (2,0).
      return isNeighbour(cellColumn(inside), cellRow(inside), cellColumn(outside), cellRow(outside)) &&
             isInActiveGroup(inside);
    });
    if (besideAGroup) return outside;
  }
  return nullptr;
}

void GameWorldContentComponent::checkNewActiveGroup(int column, int row) { checkActiveStatus(column, row); }

int GameWorldContentComponent::checkActiveStatusAroundCell(int column, int row) {
  engine::log("checkActiveStatusAroundCell:%d,%d", column, row);
  Ref<Array> joinable = Array::create();
  getJoinAbleActives(column, row, joinable);
  // No shaking group of the same fruit touches the cell, so the search may start a group of its
  // own.
  if (joinable->empty()) {
    checkNewActiveGroup(column, row);
    return 1;
  }
  joinActiveGroups(joinable, column, row);
  return 1;
}

void GameWorldContentComponent::joinActiveGroups(Array* joinable, int column, int row) {
  engine::log("appendToExists:%d,%d,%d", column, row, static_cast<int>(joinable->count()));
  if (joinable->count() > 1) engine::log("do noth");
  // Told while all the groups are still listed and hold their pieces.
  notifyAcitveMerge(joinable);
  // The first group survives and the others stop; the search in updateActiveGroup then gathers
  // their connected pieces into it.
  stopAndRemoveActiveGroupsFromIndex(joinable, 1);
  updateActiveGroup(static_cast<ActiveGroupComponent*>(joinable->objectAtIndex(0)), column, row);
}

void GameWorldContentComponent::getJoinAbleActives(int column, int row, Array* out) const {
  if (!isOnBoard(column, row)) return;
  const GameEntity* piece = cells_[row * kColumns + column];
  if (!piece) return;
  for (engine::Object* object : *activeGroups_) {
    auto* group = static_cast<ActiveGroupComponent*>(object);
    // A group in any other state takes no more pieces.
    if (group->getActiveState() != ActiveGroupComponent::kActiveShaking) continue;
    // Touching is not enough: the group must be of the landed piece's own entity id.
    if (group->getGroupEntityId() != static_cast<int>(piece->entityId)) continue;
    Ref<Array> path = Array::create();
    group->getTilePath(path);
    if (isPathsCanJoinPoint(path, column, row)) out->addObject(group);
  }
}

bool GameWorldContentComponent::isPathsCanJoinPoint(Array* path, int column, int row) const {
  return std::any_of(path->begin(), path->end(), [&](engine::Object* cell) {
    return isNeighbour(cellColumn(cell), cellRow(cell), column, row);
  });
}

bool GameWorldContentComponent::isPathsCanJoinPoint(Array* path, const Point& cell) const {
  return isPathsCanJoinPoint(path, static_cast<int>(cell.x), static_cast<int>(cell.y));
}

void GameWorldContentComponent::updateActiveGroup(ActiveGroupComponent* group, int column, int row) {
  const Point cell(static_cast<float>(column), static_cast<float>(row));
  Array* paths = search(&cell);
  // Without a path the group goes on with the pieces it has.
  if (paths->empty()) return;
  auto* path = static_cast<Array*>(paths->objectAtIndex(0));
  Ref<Array> pieces = Array::create();
  // Follows the grid as it is now, so the new list may be longer or shorter than the group's old
  // one.
  for (engine::Object* point : *path) pieces->addObject(tileAt(cellColumn(point), cellRow(point)));
  // The group's pieces stop first: one the new path leaves out (it fell or was moved away meanwhile) would
  // shake for good, with no group left to stop it, and a shaking piece never falls.
  group->stopActive();
  group->replaceTiles(pieces);
  group->resetActive();
  notifyAcitveUpdate(group, path);
}

void GameWorldContentComponent::addSearchedActiveGroup(Array* paths) {
  for (engine::Object* object : *paths) {
    auto* path = static_cast<Array*>(object);
    Ref<ActiveGroupComponent> group = createAcitveGroup();
    if (!group) continue;
    // The group knows its board before it gets pieces and starts.
    group->setOwner(this);
    for (engine::Object* point : *path) group->addTile(tileAt(cellColumn(point), cellRow(point)));
    group->startActive();
    // The list keeps the group alive once the local reference ends, and isInActiveGroup sees it
    // from here on.
    activeGroups_->addObject(group);
    notifyAcitveStart(group, path);
  }
}

void GameWorldContentComponent::getNewGroups(Array* paths, Array* out) const {
  for (engine::Object* object : *paths) {
    auto* path = static_cast<Array*>(object);
    if (path->empty()) continue;
    const bool known =
        std::any_of(path->begin(), path->end(), [&](engine::Object* cell) { return isInActiveGroup(cell); });
    if (!known) out->addObject(path);
  }
}

void GameWorldContentComponent::removeActiveGroup(ActiveGroupComponent* group) {
  // Does not stop the group; callers that want its pieces to stop shaking call stopActive first,
  // as the two methods below do.
  activeGroups_->removeObject(group);
}

void GameWorldContentComponent::removeActiveGroup(int index) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index >= 0 && static_cast<size_t>(index) < activeGroups_->count()) {
    activeGroups_->removeObjectAtIndex(static_cast<size_t>(index));
  }
}

void GameWorldContentComponent::stopAndRemoveActiveGroupsFromIndex(Array* groups, int first) {
  // The groups are held apart from the array, so one that leaves the board's list is not destroyed
  // while in use. Of three groups, a first of 1 stops the second and third.
  const std::vector<Ref<engine::Object>> held = groups->snapshot();
  for (size_t i = static_cast<size_t>(std::max(first, 0)); i < held.size(); ++i) {
    auto* group = static_cast<ActiveGroupComponent*>(held[i].get());
    group->stopActive();
    removeActiveGroup(group);
  }
}

void GameWorldContentComponent::stopAndRemoveAllActiveGroups() {
  const std::vector<Ref<engine::Object>> held = activeGroups_->snapshot();
  // Goes from the newest group to the oldest over a copy, since each step shortens the real list.
  for (auto group = held.rbegin(); group != held.rend(); ++group) {
    static_cast<ActiveGroupComponent*>(group->get())->stopActive();
    removeActiveGroup(static_cast<ActiveGroupComponent*>(group->get()));
  }
}

// These are the ids of the group objects, not the entity ids of the fruits in them.
void GameWorldContentComponent::getActiveGroupIds(Array* groups, Array* ids) const {
  if (!ENGINE_ASSERT(ids, "GameWorldContentComponent::getActiveGroupIds ids can't be null")) return;
  for (engine::Object* group : *groups)
    ids->addObject(engine::Integer::create(static_cast<int>(group->id())));
}

// Clearing around a group

template <typename Visit>
void GameWorldContentComponent::forEachNeighbour(Array* cleared, Visit visit) {
  // The snapshot lets the visitor change the cleared array, and the pieces' own columns and rows
  // serve even when they have left the grid.
  for (const Ref<engine::Object>& object : cleared->snapshot()) {
    auto* clearedPiece = static_cast<GameEntity*>(object.get());
    for (const auto& [dx, dy] : kNeighbours) {
      const int column = clearedPiece->column + dx, row = clearedPiece->row + dy;
      if (!isOnBoard(column, row)) continue;
      // Held for the whole visit: taking a piece off the layer may drop its last other owner.
      Ref<GameEntity> piece = cells_[row * kColumns + column];
      // The cell is read afresh each time, so a removed piece is not visited again, but one that
      // stays is visited once for every cleared piece beside it.
      if (piece && piece->isTakeable()) visit(piece.get());
    }
  }
}

void GameWorldContentComponent::removeAroundTiles(Array* cleared, Array* removed) {
  forEachNeighbour(cleared, [&](GameEntity* piece) {
    // Items survive a clearing next to them.
    if (piece->category == kCategoryItem) return;
    // Fruits with a functional and skill pieces have an effect to run before they go.
    const bool special =
        (piece->category == kCategoryFruit && piece->functionalId > 0) || piece->category == kCategorySkill;
    if (special) {
      // Marked as hit before the message, so that receivers already see the state, and while the
      // piece is still in its cell.
      piece->state = kEntityStateHit;
      bus()->dispatchMessageWithType(kMsgRunSpecial, this, piece);
    }
    // Emptying the cell also keeps a second cleared neighbour from taking the piece again.
    removeTile(piece, true);
    removed->addObject(piece);
  });
}

void GameWorldContentComponent::removeWrapsAroundTiles(Array* cleared, Array* removed, Array* unwraps) {
  forEachNeighbour(cleared, [&](GameEntity* wrap) {
    if (wrap->category != kCategoryWrap) return;
    // A wrap with hp 2 survives the first visit with 1 and opens on the second; two cleared pieces
    // beside it can do both in one call.
    if (wrap->hp > 1) {
      --wrap->hp;
      return;
    }
    // Zeros stay in the record when the wrap held nothing.
    int innerId = 0, innerFunctionalId = 0;
    auto* holder = dynamic_cast<InnerTileHolder*>(wrap->getComponent(kWrapComponent));
    if (GameEntity* inner = holder ? holder->getInnerTile() : nullptr) {
      innerId = static_cast<int>(inner->entityId);
      innerFunctionalId = inner->functionalId;
      // A wrap with a piece inside is neither taken off here nor put in the removed list; the
      // message leaves the release to its receiver.
      bus()->dispatchMessageWithType(kMsgWrapReleaseInner, this, wrap);
    } else {
      removeTile(wrap, true);
      removed->addObject(wrap);
    }
    // Sent for full and empty wraps alike, after the release or the removal; the visit still holds
    // the wrap.
    bus()->dispatchMessageWithType(kMsgWrapExplode, this, wrap);
    auto* unwrap = engine::Dictionary::create();
    unwrap->setObject(engine::Integer::create(innerId), "innerId");
    // Still the wrap's old cell, since removal does not reset its column and row.
    unwrap->setObject(engine::Integer::create(wrap->column), "column");
    unwrap->setObject(engine::Integer::create(wrap->row), "row");
    // Spelt as the server and the mirror's server form read it.
    unwrap->setObject(engine::Integer::create(innerFunctionalId), "funcationalId");
    unwrap->setObject(engine::Integer::create(kCategoryFruit), "category");
    unwraps->addObject(unwrap);
  });
}

Point GameWorldContentComponent::cellPosition(const engine::Node* entity, int column, int row) {
  // Places the anchor point so that the piece covers its cell: with an anchor of 0.5 and cells of
  // 75, column 2 and row 1 give (187.5, 112.5).
  const Point anchor = entity->getAnchorPoint();
  return Point((static_cast<float>(column) + anchor.x) * kCellSize,
               (static_cast<float>(row) + anchor.y) * kCellSize);
}

}  // namespace kz
