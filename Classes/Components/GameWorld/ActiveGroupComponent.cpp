/*
 * Runs the life of one matched group as a chain of timer and messages. startActive arms the timer,
 * onActiveStop sorts out the fruits that have left their cells and asks the rest to disappear, and
 * their kMsgTileDisappeared reports are counted until doEnd changes the board and sends the
 * attack. The fruit list stays filled to the end, because the fused cell, the group's size and the
 * attack positions are still read from it after the fruits have left the board. The fruits may
 * report inside the very call that asks them to disappear, so registrations come before requests
 * and the group holds a reference to itself while it ends.
 */
#include "Classes/Components/GameWorld/ActiveGroupComponent.h"

#include <algorithm>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

using engine::Array;
using engine::Point;
using engine::Ref;

// With the column count as the weight of a row, one row higher always outweighs a difference in
// columns.
constexpr int kRowWeight = GameWorldContentComponent::kColumns;
constexpr float kCellSize = GameWorldContentComponent::kCellSize;
constexpr float kHalfCell = 0.5f;

// The one counter of group ids: every board's groups, for the life of the process.
int nextGroupId = 0;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// The cast is unchecked, so it may only be used on lists that hold GameEntity objects.
GameEntity* tileOf(engine::Object* object) { return static_cast<GameEntity*>(object); }

Point cellOf(const GameEntity* tile) {
  return Point(static_cast<float>(tile->column), static_cast<float>(tile->row));
}

}  // namespace

bool ActiveGroupComponent::init() {
  engine::log("ActiveGroupComponent init");
  if (!Component::init()) return false;
  groupId_ = ++nextGroupId;
  tiles_ = Array::create();
  return true;
}

void ActiveGroupComponent::cleanup() {
  Component::cleanup();
  getScheduler()->unschedule(this, &ActiveGroupComponent::onActiveStop);
}

// Relies on the owner being a board; without an owner the result is null.
GameWorldContentComponent* ActiveGroupComponent::getBoard() const {
  return static_cast<GameWorldContentComponent*>(getOwner());
}

GameWorld* ActiveGroupComponent::getWorld() const {
  GameWorldContentComponent* board = getBoard();
  return board ? GameWorld::boardLayerOf(board->getOwner()) : nullptr;
}

// Duplicates are not filtered out here, while the end of the group waits for as many reports as
// this list has entries.
void ActiveGroupComponent::addTile(GameEntity* tile) { tiles_->addObject(tile); }

// The order counts: the first fruit gives the group its fruit id, and the attack positions are
// taken from the front of the list.
void ActiveGroupComponent::replaceTiles(Array* tiles) { tiles_ = Array::createWithArray(tiles); }

// The shake

void ActiveGroupComponent::startActive() {
  engine::log("startActive[%d]:%d", groupId_, static_cast<int>(tiles_->count()));
  activeState_ = kActiveShaking;
  // The walk goes over a snapshot, so a handler that changes the fruit list during the dispatch
  // does not disturb it.
  for (const Ref<engine::Object>& object : tiles_->snapshot()) {
    GameEntity* tile = tileOf(object.get());
    bus()->dispatchMessageWithType(kMsgTileActive, this, tile);
    engine::log("startActive[%d]:%d,%d,%u", groupId_, tile->column, tile->row, tile->entityId);
  }
  getScheduler()->schedule(this, &ActiveGroupComponent::onActiveStop,
                           KZConfig::gameConfig.ActiveShakeDuration);
}

// The old timer must go first, so that the shake runs its full duration again from now. Fruits
// that were already shaking get kMsgTileActive once more.
void ActiveGroupComponent::resetActive() {
  getScheduler()->unschedule(this, &ActiveGroupComponent::onActiveStop);
  startActive();
}

void ActiveGroupComponent::stopActive() {
  getScheduler()->unschedule(this, &ActiveGroupComponent::onActiveStop);
  for (const Ref<engine::Object>& tile : tiles_->snapshot()) {
    bus()->dispatchMessageWithType(kMsgTileStopActive, this, tile.get());
  }
}

void ActiveGroupComponent::onActiveStop(float) {
  // On the computer's board the fruits report at once, so the group ends, and leaves the board's list, inside
  // this call; it and its fruits stay until the call returns.
  Ref<ActiveGroupComponent> self = this;
  Ref<Array> tiles = tiles_;
  engine::log("ActiveGroupComponent::onActiveStop:[%d]", groupId_);
  activeState_ = kActiveStopped;
  // This also takes the timer off the scheduler, so one shake leads to one clearing.
  stopActive();
  // Has to run before either kind of disappearing, since both skip the lost fruits and count on
  // from the number found here.
  markLostTiles();
  // The size still includes lost fruits: a group of four with one lost takes the closing branch,
  // and its three remaining fruits are pulled together.
  if (static_cast<int>(tiles_->count()) < specialThreshold_) {
    startDisappear();
  } else {
    startCloseDisappear();
  }
  runFunctional();
}

// A fruit is in place only if the board's tile at its recorded cell is that same object; another
// tile in the cell, or a cell off the board, makes it lost. The bounds test comes first so that
// tileAt is asked only about cells on the board.
void ActiveGroupComponent::markLostTiles() {
  lostTiles_.clear();
  GameWorldContentComponent* board = getBoard();
  for (engine::Object* object : *tiles_) {
    const GameEntity* tile = tileOf(object);
    const bool inCell = GameWorldContentComponent::isOnBoard(tile->column, tile->row) &&
                        board->tileAt(tile->column, tile->row) == tile;
    if (!inCell) lostTiles_.push_back(tile);
  }
  disappearedCount_ = static_cast<int>(lostTiles_.size());
}

bool ActiveGroupComponent::isLost(const GameEntity* tile) const {
  return std::find(lostTiles_.begin(), lostTiles_.end(), tile) != lostTiles_.end();
}

// Registers for a fruit's report before posting its request, because the fruit may answer inside
// the post; registered afterwards, that answer would be missed and the group would never reach its
// count. When all fruits are lost no report will come, so the group ends directly.
template <typename Post>
void ActiveGroupComponent::disappearEach(Post post) {
  bool waiting = false;
  for (const Ref<engine::Object>& object : tiles_->snapshot()) {
    GameEntity* tile = tileOf(object.get());
    if (isLost(tile)) continue;
    waiting = true;
    engine::log("regiest:%u", tile->id());
    bus()->registerReceiver(this, kMsgTileDisappeared, tile, &ActiveGroupComponent::onTileDisappeared, this);
    post(tile);
  }
  if (!waiting) doEnd();
}

void ActiveGroupComponent::startDisappear() {
  disappearEach([this](GameEntity* tile) {
    engine::log("disappear[%u]:%d,%d", tile->id(), tile->column, tile->row);
    bus()->dispatchMessageWithType(kMsgTileDisappear, this, tile);
  });
}

// The target is worked out once, before the first request, so all fruits head for the same cell.
// If no fruit remains there is no such cell; the default point is then never sent, since
// disappearEach skips each lost fruit.
void ActiveGroupComponent::startCloseDisappear() {
  const Point target = getIndexForCreateSpecial() >= 0 ? getCreateSpecialCell() : Point();
  disappearEach([this, target](GameEntity* tile) {
    bus()->dispatchMessageWithType(kMsgTileDisappearTo, this, tile, CCPointValue::create(target));
  });
}

void ActiveGroupComponent::runFunctional() {
  for (const Ref<engine::Object>& object : tiles_->snapshot()) {
    GameEntity* tile = tileOf(object.get());
    if (isLost(tile)) continue;
    // A fruit fires only when it carries a functional id above 0, while skill and item tiles fire
    // whatever their id. This runs after the disappear requests, so on a board whose fruits report
    // at once the group has already ended, and the fruit list is still needed here.
    const bool special = (tile->category == kCategoryFruit && tile->functionalId > 0) ||
                         tile->category == kCategorySkill || tile->category == kCategoryItem;
    if (special) bus()->dispatchMessageWithType(kMsgRunSpecial, this, tile);
  }
}

// Dropping the registration first keeps a fruit from being counted twice. The count starts at the
// number of lost fruits: with five fruits and two lost it starts at 2, and the third report brings
// it to 5 and ends the group.
void ActiveGroupComponent::onTileDisappeared(CCMessage* message) {
  bus()->removeReceiver(this, kMsgTileDisappeared, message->getSender(),
                        &ActiveGroupComponent::onTileDisappeared);
  ++disappearedCount_;
  engine::log("onTileDisappeared[%d]:%d", groupId_, disappearedCount_);
  if (disappearedCount_ == static_cast<int>(tiles_->count())) doEnd();
}

// The end

bool ActiveGroupComponent::hasSkillRoom() const { return board::battle()->getEmptySkillSlot() != -1; }

void ActiveGroupComponent::doEnd() {
  // The board's list and the registrations just removed were the group's owners.
  Ref<ActiveGroupComponent> self = this;
  GameWorldContentComponent* board = getBoard();
  // The fruit id and the size come from the full list, lost fruits included, so a fruit taken away
  // during the shake still counts towards the fused tile and the attack.
  const int fruitId = getGroupEntityId();
  const int count = static_cast<int>(tiles_->count());

  // The fruits leave the board before the fused tile is made, because that tile takes over the
  // cell of one of them.
  Ref<Array> removed = removeGroupTiles();
  if (count >= specialThreshold_ && getIndexForCreateSpecial() >= 0) createSpecialTile(fruitId);
  // The roll is drawn on every clear, room or not, so that both devices draw alike.
  const bool rolled = board::skills(isPlayerSide())->hasSkillCreate(fruitId, isPlayerSide());
  if (rolled && hasSkillRoom()) createSkillTile(-1, -1);
  // The wire carries the count in 8 unsigned bits: a negative strength would arrive as a board-filling one.
  const int attack = std::max(0, board::battle()->getAttackResult(fruitId, count, isPlayerSide()));

  // The holes are gathered once the fused tile stands in its cell, and the group leaves the
  // board's list before the pieces fall. From there on only the local board pointer and the self
  // reference are relied on.
  Ref<Array> holes = Array::create();
  board->getUniqHolesOfTiles(removed, holes);
  board->removeActiveGroup(this);
  board->downHoles(holes);
  notifyEnd(fruitId, attack);
}

// Lost fruits are left out, so a piece that now sits in one of their recorded cells is not removed
// by mistake. In fever the neighbours go as well and are reported with kind 2, and the wrap step
// is not run; otherwise the wraps around are hit, and those merely opened are reported through
// notifyUnWrap. The group's own fruits come last in the returned array, which is autoreleased, so
// the caller has to hold it.
Array* ActiveGroupComponent::removeGroupTiles() {
  GameWorldContentComponent* board = getBoard();
  Ref<Array> present = Array::create();
  for (engine::Object* tile : *tiles_) {
    if (!isLost(tileOf(tile))) present->addObject(tile);
  }
  board->removeTiles(present);
  notifyRemoveTiles(present);

  Array* result = Array::create();
  GameWorld* world = getWorld();
  if (world && world->isInFever()) {
    Ref<Array> around = Array::create();
    board->removeAroundTiles(present, around);
    notifyRemoveTiles(around, 2);
    result->addObjectsFromArray(around);
  } else {
    Ref<Array> unwraps = Array::create();
    board->removeWrapsAroundTiles(present, result, unwraps);
    if (!unwraps->empty()) notifyUnWrap(unwraps);
  }
  result->addObjectsFromArray(present);
  return result;
}

void ActiveGroupComponent::createSpecialTile(int fruitId) {
  const int index = getIndexForCreateSpecial();
  if (!ENGINE_ASSERT(index >= 0, "ActiveGroupComponent::getIndexForCreateSpecial must have a index")) return;
  // The chosen fruit is already off the board, but its recorded column and row still name the cell
  // to fill.
  const GameEntity* fused = tileOf(tiles_->objectAtIndex(static_cast<size_t>(index)));
  createSpecialTile(fruitId, fused->column, fused->row);
}

// Needs a fuse row for the group's size and makes nothing without one. A Become of 1 or more
// replaces the fruit id: with fruit 3 and Become 8 the tile is fruit 8, with Become 0 it stays
// fruit 3. The tile is settled, given its effect and functional, and reported before the cells
// around it are checked, so that check meets it in its final form.
void ActiveGroupComponent::createSpecialTile(int fruitId, int column, int row) {
  DictionaryData* fuse =
      board::entities()->getFuseData(static_cast<int>(tiles_->count()), EntityModle::kPlainShape);
  if (!ENGINE_ASSERT(fuse, "AIActiveGroupComponent::createSpecialTile fuseData is null.")) return;
  const int become = fuse->getInt("Become");
  GameEntity* tile =
      GameObjectFactory::sharedGameObjectFactory()->createFruit(become >= 1 ? become : fruitId);
  GameWorldContentComponent* board = getBoard();
  board->addTileAt(tile, column, row);
  tile->setPosition(static_cast<float>(column) * kCellSize, static_cast<float>(row) * kCellSize);
  tile->state = kEntityStateSettled;
  tile->effectId = fuse->getInt("Effect");
  tile->functionalId = fuse->getInt("Functional");
  notifyCreateSpecialTile(tile, column, row, kCategoryFruit, tile->functionalId);
  board->checkActiveStatusAroundCell(column, row);
}

// Makes the tile without a roll or a test for room; doEnd has done both by the time it calls this.
// The cell -1, -1 passes through unchanged to notifyCreateSkill.
void ActiveGroupComponent::createSkillTile(int column, int row) {
  engine::log("createSkillTile:%d,%d", column, row);
  makeSkillTile(getGroupEntityId(), column, row);
}

void ActiveGroupComponent::createSkillTile(int entityId) {
  // The roll stands before the test for room, so the draw is taken even when the slots are full.
  if (board::skills(isPlayerSide())->hasSkillCreate(entityId, isPlayerSide()) && hasSkillRoom())
    makeSkillTile(entityId, -1, -1);
}

// With ignore set, the fruit at the given cell is passed over when the cell for the skill tile is
// chosen; without it, column and row have no effect.
void ActiveGroupComponent::createSkillTile(int entityId, bool ignore, int column, int row) {
  if (!board::skills(isPlayerSide())->hasSkillCreate(entityId, isPlayerSide()) || !hasSkillRoom()) return;
  const int index = ignore ? getIndexForCreateSpecialIgnore(column, row) : getIndexForCreateSpecial();
  if (!ENGINE_ASSERT(index >= 0,
                     "ActiveGroupComponent::onTileDisappeared skillPositionIndex must have a index"))
    return;
  const GameEntity* at = tileOf(tiles_->objectAtIndex(static_cast<size_t>(index)));
  makeSkillTile(entityId, at->column, at->row);
}

// The tile is settled but not put on the board here. It is only handed to notifyCreateSkill, which
// does nothing in this base, so placing it is up to an override.
void ActiveGroupComponent::makeSkillTile(int entityId, int column, int row) {
  const int skillId = board::skills(isPlayerSide())->getCreateSkillId(entityId, isPlayerSide());
  if (!ENGINE_ASSERT(skillId != 0, "AIActiveGroupComponent::createSkillTile skill id cant be 0")) return;
  GameEntity* tile = GameObjectFactory::sharedGameObjectFactory()->createSkill(skillId);
  tile->state = kEntityStateSettled;
  notifyCreateSkill(tile, column, row, kCategorySkill);
}

void ActiveGroupComponent::notifyCreateSpecialTile(GameEntity*, int, int, int, int) {}

void ActiveGroupComponent::notifyCreateSkill(GameEntity*, int, int, int) {}

// Kind 1 is the ordinary clearing; removeGroupTiles passes 2 for the neighbours taken in fever.
void ActiveGroupComponent::notifyRemoveTiles(Array* pieces) { notifyRemoveTiles(pieces, 1); }

void ActiveGroupComponent::notifyRemoveTiles(Array*, int) {}

void ActiveGroupComponent::notifyUnWrap(Array*) {}

// The message carries the full attack strength, but positions for at most as many units as there
// are fruits: an attack of 5 from three fruits has count 5 and three positions. The completion
// message goes out before the attack, and the battle state is told last.
void ActiveGroupComponent::notifyEnd(int entityId, int attack) {
  bus()->dispatchMessageWithType(kMsgActiveGroupDisappearComplete, this, nullptr);
  Ref<Array> positions = Array::create();
  getAttackResultPosition(attack, positions);
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(entityId), "entityId");
  data->setObject(engine::Integer::create(attack), "count");
  data->setObject(positions, "attackResultPosition");
  bus()->dispatchMessageWithType(kMsgBattleAttack, this, nullptr, data);
  board::battle()->sendAttackMessage(entityId, attack, false);
}

// Reading the group

Array* ActiveGroupComponent::cellsOf(Array* pieces) {
  Array* cells = Array::createWithCapacity(pieces->count());
  for (engine::Object* piece : *pieces) cells->addObject(CCPointValue::create(cellOf(tileOf(piece))));
  return cells;
}

bool ActiveGroupComponent::containsPoint(const Point& cell) const {
  return std::any_of(tiles_->begin(), tiles_->end(), [&](engine::Object* object) {
    const GameEntity* tile = tileOf(object);
    return tile->column == static_cast<int>(cell.x) && tile->row == static_cast<int>(cell.y);
  });
}

void ActiveGroupComponent::getTilePath(Array* out) const {
  for (engine::Object* tile : *tiles_) out->addObject(CCPointValue::create(cellOf(tileOf(tile))));
}

int ActiveGroupComponent::getGroupEntityId() const {
  return tiles_->empty() ? 0 : static_cast<int>(tileOf(tiles_->objectAtIndex(0))->entityId);
}

// No tile on the board has the cell -1, -1, so nothing is passed over.
int ActiveGroupComponent::getIndexForCreateSpecial() const { return getIndexForCreateSpecialIgnore(-1, -1); }

int ActiveGroupComponent::getIndexForCreateSpecialIgnore(int column, int row) const {
  int best = -1, bestWeight = -1;
  for (size_t i = 0; i < tiles_->count(); ++i) {
    const GameEntity* tile = tileOf(tiles_->objectAtIndex(i));
    if ((tile->column == column && tile->row == row) || isLost(tile)) continue;
    // On the board's seven columns, column 6 of row 2 weighs 6 + 14 = 20 and column 0 of row 3
    // weighs 21, so the higher row wins. The search starts from -1, so even the cell 0, 0 with
    // weight 0 can be chosen.
    const int weight = tile->column + kRowWeight * tile->row;
    if (weight > bestWeight) {
      best = static_cast<int>(i);
      bestWeight = weight;
    }
  }
  return best;
}

// From the threshold size on, the fruit whose cell takes the fused tile is left out, since that
// cell is filled again. A smaller group yields all its remaining fruits.
void ActiveGroupComponent::getHoleTiles(Array* out) const {
  const int fused = static_cast<int>(tiles_->count()) >= specialThreshold_ ? getIndexForCreateSpecial() : -1;
  for (size_t i = 0; i < tiles_->count(); ++i) {
    engine::Object* tile = tiles_->objectAtIndex(i);
    if (static_cast<int>(i) != fused && !isLost(tileOf(tile))) out->addObject(tile);
  }
}

// A missing list or a single piece counts as a line. Only a shared column or a shared row is
// tested, not whether the pieces touch.
bool ActiveGroupComponent::isOneLine(Array* pieces) {
  if (!pieces || pieces->count() < 2) return true;
  const GameEntity* first = tileOf(pieces->objectAtIndex(0));
  const auto same = [&](auto field) {
    return std::all_of(pieces->begin(), pieces->end(),
                       [&](engine::Object* piece) { return field(tileOf(piece)) == field(first); });
  };
  return same([](const GameEntity* t) { return t->column; }) ||
         same([](const GameEntity* t) { return t->row; });
}

Point ActiveGroupComponent::getCreateSpecialCell() const {
  const int index = getIndexForCreateSpecial();
  if (!ENGINE_ASSERT(index >= 0, "AIActiveGroupComponent::getCreateSpecialCell must have a index"))
    return Point();
  return cellOf(tileOf(tiles_->objectAtIndex(static_cast<size_t>(index))));
}

void ActiveGroupComponent::getAttackResultPosition(int count, Array* out) const {
  const int positions = std::min(count, static_cast<int>(tiles_->count()));
  for (int i = 0; i < positions; ++i) {
    const GameEntity* tile = tileOf(tiles_->objectAtIndex(static_cast<size_t>(i)));
    out->addObject(CCPointValue::create(Point((static_cast<float>(tile->column) + kHalfCell) * kCellSize,
                                              (static_cast<float>(tile->row) + kHalfCell) * kCellSize)));
  }
}

}  // namespace kz
