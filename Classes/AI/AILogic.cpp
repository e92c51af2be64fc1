/*
 * Runs the opponent on two repeating timers: one asks the search for a landing cell and drops the
 * current fruit there, the other fires skill tiles and then uses items. The world and the search
 * come in through setters, and without a world a tick does nothing. Item conditions are answered
 * by probes that scan the board afresh on each call, so no board state is kept between ticks.
 */
#include "Classes/AI/AILogic.h"

#include <vector>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kNoChoice = 999;
constexpr int kBottomRow = 0;

// Item trigger conditions of the item table.
enum ItemCondition {
  kConditionNone = 0,
  kConditionTileCount = 1,
  kConditionColumnFull = 2,
  kConditionBottomRowFull = 3,
  kConditionSpecialCount = 4,
};

BattleModle* battle() { return ModleFactory::shardModleFactory()->modle<BattleModle>(); }

}  // namespace

AILogic* AILogic::create() {
  auto* logic = new AILogic();
  if (!logic->init()) {
    delete logic;
    return nullptr;
  }
  logic->autorelease();
  return logic;
}

// Hands interval_ to the scheduler now; setInterval only stores the number and reschedules
// nothing.
void AILogic::start() {
  engine::Scheduler* timers = scheduler();
  timers->schedule(this, &AILogic::putEntityUpdate, interval_, engine::Scheduler::kRepeatForever, 0, false);
  timers->schedule(this, &AILogic::update, kSkillAndItemPeriod, engine::Scheduler::kRepeatForever, 0, false);
}

void AILogic::stop() {
  scheduler()->unschedule(this, &AILogic::putEntityUpdate);
  scheduler()->unschedule(this, &AILogic::update);
}

// When no column can take the fruit, nothing is dropped and the placeholder values are not passed
// on. The log splits the search time into seconds and remaining microseconds: 1,002,500
// microseconds reads 1,2500.
void AILogic::putEntityUpdate(float) {
  if (!world_ || !search_) return;
  int column = kNoChoice, row = kNoChoice;
  const int64_t before = engine::Clock::monotonicMicros();
  const bool found = search_->find(world_->getCurrentTileFruitId(), column, row);
  const int64_t elapsed = engine::Clock::monotonicMicros() - before;
  engine::log("AISearch use %d,%d", static_cast<int>(elapsed / 1'000'000),
              static_cast<int>(elapsed % 1'000'000));
  if (found) world_->downCurrentTileTo(column, row);
}

void AILogic::update(float) {
  useSkill();
  useItem();
}

// The threshold is checked once, before the loop, so one pass may fire several tiles;
// canUseAISkill is asked for each, after the model updates of those fired before it.
void AILogic::useSkill() {
  BattleModle* model = battle();
  if (!world_ || !model || model->aiSkillCount < skillThreshold_) return;
  engine::Array* tiles = world_->getAISkillTiles();
  if (!tiles) return;
  // Runs over a snapshot because a fired tile is taken out of the array inside the loop.
  for (const engine::Ref<engine::Object>& tile : tiles->snapshot()) {
    const int skillId = world_->getTileEntityId(tile.get());
    if (!model->canUseAISkill(skillId)) continue;
    engine::log("use skill:%d", skillId);
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgTriggerSkill, this, tile.get());
    model->decreaseAISkillCount();
    model->updateAISkillCD(skillId);
    tiles->removeObject(tile.get());
  }
}

// An item is used when both of its conditions hold, and condition 0 holds by itself. With first
// condition 1, parameter 20 and second condition 0, it is used once 20 cells are occupied.
void AILogic::useItem() {
  engine::Dictionary* items = world_ ? world_->getAIItems() : nullptr;
  auto* entities = ModleFactory::shardModleFactory()->modle<EntityModle>();
  if (!items || items->count() == 0 || !entities) return;
  std::vector<std::pair<engine::Ref<engine::Object>, engine::Ref<engine::Dictionary>>> used;
  for (const auto& entry : items->entries()) {
    engine::Object* item = entry.value;
    DictionaryData* row = entities->getItemData(world_->getTileEntityId(item));
    if (!row) continue;
    const int first = row->getInt("AITriggerCondition1");
    const int second = row->getInt("AITriggerCondition2");
    const bool holds = (first == kConditionNone ||
                        checkItemTriggerCondition(first, row->getInt("AITriggerConditionParam1"))) &&
                       (second == kConditionNone ||
                        checkItemTriggerCondition(second, row->getInt("AITriggerConditionParam2")));
    if (!holds) continue;
    auto* data = engine::Dictionary::create();
    // Both conditions hold by now, so a full column exists and getFullColumn does not give -1.
    if (first == kConditionColumnFull || second == kConditionColumnFull) {
      data->setObject(CCPointValue::create(engine::Point(static_cast<float>(getFullColumn()), 0)), "target");
    }
    used.emplace_back(item, data);
  }
  // Triggered only after the loop, so that a use may change the item dictionary without disturbing
  // the iteration; used holds references to items and data until then.
  for (const auto& [item, data] : used) world_->triggerItemUse(item.get(), data.get());
}

// Condition 0 reaches the default and gives false, so callers must test for it beforehand, as
// useItem does.
bool AILogic::checkItemTriggerCondition(int condition, int parameter) const {
  switch (condition) {
    case kConditionTileCount:
      return getTileCount() >= parameter;
    case kConditionColumnFull:
      return isColumnFull();
    case kConditionBottomRowFull:
      return isBootomRowFull();
    case kConditionSpecialCount:
      return getSpecialTileCount() >= parameter;
    default:
      return false;
  }
}

// Does not ask takesPart, so moving and targeted tiles are counted too.
template <typename Test>
int AILogic::countCells(Test test) const {
  const AIBoard* cells = board();
  if (!cells) return 0;
  int count = 0;
  for (int column = 0; column < AIBoard::kColumns; ++column) {
    for (int row = 0; row < AIBoard::kRows; ++row) {
      AITile tile;
      if (cells->tileAt(column, row, tile) && test(tile)) ++count;
    }
  }
  return count;
}

int AILogic::getTileCount() const {
  return countCells([](const AITile&) { return true; });
}

int AILogic::getSpecialTileCount() const {
  return countCells([](const AITile& tile) { return tile.functionalId != 0; });
}

// Gives the lowest-numbered column with all 8 rows occupied, or -1 when there is none or no board.
int AILogic::getFullColumn() const {
  const AIBoard* cells = board();
  if (!cells) return -1;
  for (int column = 0; column < AIBoard::kColumns; ++column) {
    int row = 0;
    while (row < AIBoard::kRows && cells->isOccupied(column, row)) ++row;
    if (row == AIBoard::kRows) return column;
  }
  return -1;
}

bool AILogic::isColumnFull() const { return getFullColumn() != -1; }

bool AILogic::isBootomRowFull() const {
  const AIBoard* cells = board();
  if (!cells) return false;
  for (int column = 0; column < AIBoard::kColumns; ++column) {
    if (!cells->isOccupied(column, kBottomRow)) return false;
  }
  return true;
}

}  // namespace kz
