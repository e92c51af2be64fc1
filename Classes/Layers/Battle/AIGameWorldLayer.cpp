/*
 * Runs the computer opponent's board in a battle. `setup` builds the board, the starting tiles,
 * the AI and its items, then arms a countdown that leads to `start`; from there a timer drives the
 * rising soil while the AI logic runs. Landed tiles and new soil are reported through
 * `LocalBattleRequest`, while item use and tile movement travel as bus messages. The state decides
 * whether the board may start or resume. A stop message, a lost connection and the board's own end
 * meet in `stopOnEnd`.
 */
#include "Classes/Layers/Battle/AIGameWorldLayer.h"

#include <algorithm>
#include <array>

#include "Classes/AI/AILogic.h"
#include "Classes/AI/AISearch.h"
#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/GameWorld/AIGameWorldContentComponent.h"
#include "Classes/Components/GameWorld/AIWorldBattleComponent.h"
#include "Classes/Components/GameWorld/BattleTalent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/FruitGrounpModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kColumns = GameWorldContentComponent::kColumns;
constexpr int kRows = GameWorldContentComponent::kRows;
constexpr float kCell = GameWorldContentComponent::kCellSize;
const engine::Point kCurrentPlace{-120, 100};
const engine::Point kNextPlace{-180, 100};
// The talent that lengthens the computer's soil period.
constexpr int kTalentSoilPeriod = 4;
// The search covers the whole board.
const engine::Rect kSearchArea{0, 0, kColumns - 1, kRows - 1};
// The AI row's values when the row is missing.
constexpr float kNoRowInterval = 1.0f;
constexpr int kNoRowSkillThreshold = 1;
constexpr const char* kSkillKeys[] = {"Skill1", "Skill2", "Skill3"};
constexpr const char* kItemKeys[] = {"Item1", "Item2", "Item3"};

// The slot picks one of several instances of a model type: the computer's skills are the
// `SkillModle` in `kAISkill`, apart from the default one.
template <typename T>
T& modle(ModleSlot slot = T::kModleSlot) {
  return *ModleFactory::shardModleFactory()->modle<T>(slot);
}
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
GameObjectFactory* factory() { return GameObjectFactory::sharedGameObjectFactory(); }

// The time in which a total of 100 runs out when it loses `GameWorldProgressDecrease` every
// `GameWorldProgressTimer`: a timer of 1 and a decrease of 2 give 50.
float defaultSoilDuration() {
  const auto& config = KZConfig::gameConfig;
  return config.GameWorldProgressTimer * 100 / config.GameWorldProgressDecrease;
}

// Describes one new soil tile for the report. The row is fixed at 0 because soil enters at the
// bottom, and an innerId of 0 means that nothing is inside.
engine::Dictionary* soilReport(GameEntity* soil, int column) {
  auto* entry = engine::Dictionary::create();
  auto* holder = dynamic_cast<InnerTileHolder*>(soil->getComponent("WrapComponent"));
  GameEntity* inner = holder ? holder->getInnerTile() : nullptr;
  entry->setObject(engine::Integer::create(static_cast<int>(soil->entityId)), "soilId");
  entry->setObject(engine::Integer::create(column), "column");
  entry->setObject(engine::Integer::create(0), "row");
  entry->setObject(engine::Integer::create(inner ? static_cast<int>(inner->entityId) : 0), "innerId");
  entry->setObject(engine::Integer::create(kCategoryFruit), "category");
  entry->setObject(engine::Integer::create(0), "functionalId");
  return entry;
}

}  // namespace

AIGameWorldLayer* AIGameWorldLayer::create() { return engine::createAutoreleased<AIGameWorldLayer>(); }

AIGameWorldLayer::AIGameWorldLayer() = default;

// The same steps as in `onExit`, for a board that is destroyed without having left the screen. The
// null checks cover one whose `setup` never ran.
AIGameWorldLayer::~AIGameWorldLayer() {
  engine::log("AIGameWorldLayer destroy");
  if (logic_) logic_->stop();
  cleanupMessages();
  if (battle_) battle_->cleanup();
}

bool AIGameWorldLayer::init() {
  if (!GameWorld::init()) return false;
  currentPlace_ = kCurrentPlace;
  nextPlace_ = kNextPlace;
  return registerMessages();
}

void AIGameWorldLayer::onExit() {
  // A board off the screen takes no part in any battle: no moves, and no attack of a later battle reaches it.
  if (logic_) logic_->stop();
  cleanupMessages();
  if (battle_) battle_->cleanup();
  GameWorld::onExit();
}

bool AIGameWorldLayer::registerMessages() {
  bus()->registerReceiver(this, kMsgAIBattleEnd, nullptr, &AIGameWorldLayer::doGameStop, this);
  bus()->registerReceiver(this, kMsgConnectionBreak, nullptr, &AIGameWorldLayer::onNetworkBreak, this);
  bus()->registerReceiver(this, kMsgHeartbeatTimeout, nullptr, &AIGameWorldLayer::onNetworkBreak, this);
  return true;
}

// Mirrors `registerMessages` entry by entry. It is reached from the end of the game, from `onExit`
// and from the destructor, so it has to bear being run again.
void AIGameWorldLayer::cleanupMessages() {
  bus()->removeReceiver(this, kMsgAIBattleEnd, &AIGameWorldLayer::doGameStop);
  bus()->removeReceiver(this, kMsgConnectionBreak, &AIGameWorldLayer::onNetworkBreak);
  bus()->removeReceiver(this, kMsgHeartbeatTimeout, &AIGameWorldLayer::onNetworkBreak);
}

// The order matters. The components come first because the later steps use the board and the tile
// factory; the tiles come before the items, which are tied to the bottom row; and `setupAI` comes
// before `setupItems` because it fills the list of item ids.
void AIGameWorldLayer::setup() {
  setupComponents();
  setContentSize({kColumns * kCell, kRows * kCell});
  auto& battle = modle<BattleModle>();
  // A starting number above the battle's maximum would never hand the factory a list: start with the smaller.
  fruitKindsMax_ = battle.battleFruitCount;
  // One less than the starting number, because `gamefruitNumchange` counts up before it uses the
  // value: a start of 3 with a maximum of 5 is stored as 2 and becomes 3 in the call below.
  fruitKinds_ = std::min(battle.initFruitCount, fruitKindsMax_) - 1;
  // Called directly for the first list of kinds; it also arms the timer for the next one.
  gamefruitNumchange(0);
  // As on the player's board: a battle whose levels allow no kind still deals one.
  if (getTileFactory()->getFruitIds().empty()) {
    getTileFactory()->setFruitIds(modle<UserModle>().getUseableFruitIds(std::max(fruitKinds_, 1)));
  }
  setupAppearFruits();
  setupTiles();
  setupTips();
  setupAI();
  setupItems();
  soilFactor_ = defaultSoilDuration();
  // Taken before the talent raises the period, so the longer period applies from the second rise
  // on.
  soilCountdown_ = soilDuration_;
  const BattleTalent talent = BattleTalent::of(kTalentSoilPeriod, false);
  if (talent.present) soilDuration_ = static_cast<float>(talent.raised(soilDuration_));
  schedule(&AIGameWorldLayer::timeUpdate, kTickInterval);
  schedule(&AIGameWorldLayer::gameStartTimeCutDown, kTickInterval);
  // Reads the layer's place at this moment, so the layer has to be positioned before `setup`.
  setWorldOrigin(convertToWorldSpace({0, 0}));
}

void AIGameWorldLayer::setupComponents() {
  auto board = engine::Ref<GameWorldContentComponent>::adopt(new AIGameWorldContentComponent());
  installBoard(board.get());
  boardView_ = ContentAIBoard(board.get());
  installTileFactory(*RandomSystem::sharedAIRandomSystem());
  battle_ = engine::Ref<AIWorldBattleComponent>::adopt(new AIWorldBattleComponent());
  battle_->init();
  battle_->setOwner(this);
  battle_->setGameWorldContent(board.get());
  // Last, so that a message handler finds the owner and the board already set.
  battle_->registerMessages();
}

// Null when the factory makes no entity for the id; `makeSoil` then falls back to plain soil.
GameEntity* AIGameWorldLayer::makeFruit(int fruitId) {
  GameEntity* fruit = factory()->createFruit(fruitId);
  if (fruit) factory()->setupAIFruitComponents(fruit, getGameWorldContent());
  return fruit;
}

GameEntity* AIGameWorldLayer::makeSoil(bool withFruit, int innerFruitId) {
  auto& entities = modle<EntityModle>();
  GameEntity* inner = withFruit ? makeFruit(innerFruitId) : nullptr;
  // The wrap's kind follows the fruit that was really made, not `withFruit`, so soil is not shown
  // as filled when it is empty.
  GameEntity* wrap =
      factory()->createWrap(inner ? entities.getSoilWithFruitWrapId() : entities.getSoilWrapId());
  if (wrap) factory()->setupAIWrapComponents(wrap, inner, getGameWorldContent());
  return wrap;
}

void AIGameWorldLayer::setupTiles() {
  TileFactoryComponent* tiles = getTileFactory();
  layStartingBoard(currentPlace_, [this, tiles](bool soilRow) {
    if (!soilRow) return makeFruit(tiles->readInitTileId());
    const bool withFruit = tiles->isInitWrapHaveInner();
    return makeSoil(withFruit, withFruit ? tiles->readInitTileId() : 0);
  });
}

void AIGameWorldLayer::downCurrentTileTo(int column, int row) {
  engine::log("downCurrentTileTo:%d,%d", column, row);
  GameWorld::downCurrentTileTo(column, row);
}

void AIGameWorldLayer::onCurrentTileDropped(GameEntity* tile, int column, int row) {
  // Only the surroundings of the landing cell are searched, as nothing else on the board has
  // changed.
  getGameWorldContent()->checkActiveStatusAroundCell(column, row);
  LocalBattleRequest::getInstance()->sendAddEntity(static_cast<int>(tile->entityId), column, row,
                                                   kCategoryFruit, tile->functionalId);
}

// The computer opponent

void AIGameWorldLayer::setupAI() {
  DictionaryData* monster = modle<PveModle>().getTowerFloorMonsterData(modle<UserModle>().currentFloor);
  // A floor without monster data leaves the board without an opponent, which `start` allows for.
  if (!monster) return;
  createAI(monster->getInt("AI"));
}

// The defaults are set first and the row overrides them. A missing row still gives a working
// opponent, with an interval of 1, a skill threshold of 1 and a fail chance of 0, but without
// skills or items.
void AIGameWorldLayer::createAI(int aiId) {
  soilDuration_ = defaultSoilDuration();
  DictionaryData* row = modle<PveModle>().getAIData(aiId);
  double failChance = 0;
  float interval = kNoRowInterval;
  int skillThreshold = kNoRowSkillThreshold;
  if (row) {
    failChance = row->getFloat("JudgeFail");
    interval = row->getFloat("Agility");
    skillThreshold = row->getInt("SkillTriggerCondition");
    soilDuration_ = row->getFloat("UpSoilDuration");
  }
  AISearch* search = AISearch::create();
  // The search keeps to the layer's own `boardView_`, passed by address, so the view must stay
  // valid as long as the search is used.
  search->init(&boardView_, kSearchArea);
  search->setJudgeFail(failChance);
  AILogic* logic = AILogic::create();
  logic->setSearch(search);
  logic->setInterval(interval);
  logic->setSkillThreshold(skillThreshold);
  logic->setGameWorld(this);
  setAILogic(logic);

  auto& skills = modle<SkillModle>(ModleSlot::kAISkill);
  // Emptied before the test for a row, so that without one no skills or items of an earlier
  // opponent remain.
  skills.clearSkillTriggerMap();
  itemIds_.clear();
  if (!row) return;
  for (const char* column : kSkillKeys) {
    // A 0 in the column means that there is no skill; the item columns below work the same way.
    if (const int skillId = row->getInt(column)) skills.setSkillTriggerMap(skillId);
  }
  for (const char* column : kItemKeys) {
    if (const int itemId = row->getInt(column)) itemIds_.push_back(itemId);
  }
}

void AIGameWorldLayer::setAILogic(AILogic* logic) {
  // The old logic is stopped before its reference is dropped, so it makes no more moves. Setting
  // the same one again does not interrupt it.
  if (logic_ && logic_ != logic) logic_->stop();
  logic_ = logic;
}

void AIGameWorldLayer::setupItems() {
  items_ = engine::Dictionary::create();
  GameWorldContentComponent* board = getGameWorldContent();
  // Item ids beyond the number of slots are ignored.
  const int slots = std::min(static_cast<int>(itemIds_.size()), kItemSlots);
  for (int slot = 0; slot < slots; ++slot) {
    const int itemId = itemIds_[static_cast<size_t>(slot)];
    DictionaryData* row = modle<EntityModle>().getItemData(itemId);
    GameEntity* item = factory()->createItem(itemId);
    // The slot stays empty; the items after it keep their own slots, since the slot follows the
    // index in the list.
    if (!item) continue;
    const int column = BattleModle::getSlotColumn(slot);
    item->itemSlot = slot;
    item->itemUses = row ? row->getInt("UseCount") : 1;
    item->column = column;
    item->row = 0;
    // The item is tied to whatever tile lies at the bottom of its slot's column now.
    factory()->setupAIItemComponents(item, board->tileAt(column, 0), board);
    items_->setObject(item, itemId);
    item->setPosition(getItemSlotPosition(slot));
    addChild(item, kItemZ);
  }
}

void AIGameWorldLayer::triggerItemUse(engine::Object* object, engine::Dictionary* data) {
  auto* item = dynamic_cast<GameEntity*>(object);
  if (!item) return;
  // Holds the item through the messages and its removal below, either of which could drop the last
  // other reference.
  engine::Ref<GameEntity> held(item);
  bus()->dispatchMessageWithType(kMsgRunSpecial, this, item, data);
  // With two uses, the first leaves one and clears `specialRunning` for the next; the second takes
  // the item off the board and lets go of its tile.
  if (item->itemUses > 1) {
    --item->itemUses;
    item->specialRunning = false;
    return;
  }
  items_->setObject(nullptr, static_cast<intptr_t>(item->entityId));
  item->removeFromParent();
  bus()->dispatchMessageWithType(kMsgWrapReleaseInner, this, item);
}

int AIGameWorldLayer::getTileEntityId(engine::Object* tile) const {
  auto* entity = dynamic_cast<GameEntity*>(tile);
  return entity ? static_cast<int>(entity->entityId) : 0;
}

// Fruit kinds

void AIGameWorldLayer::gamefruitNumchange(float) {
  // The timer is armed anew below, if at all, so the old one goes first.
  unschedule(&AIGameWorldLayer::gamefruitNumchange);
  auto& group = modle<FruitGrounpModle>();
  // A base time plus a share for each kind above param2: a base of 30, a param1 of 5, 4 starting
  // kinds and a param2 of 2 give 30 + 5 * 2 = 40. It uses the group's starting count, not the
  // current one.
  const float interval = static_cast<float>(
      group.getInitTime() + group.getParam1() * (group.getInitFruitCount() - group.getParam2()));
  // At the maximum the count is put back and no timer is armed, which ends the growth.
  if (++fruitKinds_ > fruitKindsMax_) {
    fruitKinds_ = fruitKindsMax_;
    return;
  }
  // An interval of 0 or less means that the number of kinds does not grow with time.
  if (interval > 0) schedule(&AIGameWorldLayer::gamefruitNumchange, interval);
  if (fruitKinds_ >= 1) getTileFactory()->setFruitIds(modle<UserModle>().getUseableFruitIds(fruitKinds_));
}

// Soil

void AIGameWorldLayer::updateSoilUpTime(float delta) {
  // `soilFactor_` scales the step: with a factor of 50, a soilStep of 2 changes the countdown by 2
  // * 50 / 100 = 1 for each unit of delta, and a soilStep of 4 by 2.
  soilCountdown_ += delta * modle<BattleModle>().soilStep * soilFactor_ / 100;
  if (!soilCountdownOver()) return;
  soilCountdown_ = soilDuration_;
  upSoil();
  changeSoilUpDuration();
}

void AIGameWorldLayer::changeSoilUpDuration() {
  auto& battle = modle<BattleModle>();
  // The limit is tested before adding, so the step can end above it: from 2 with an increase of 4
  // and a limit of 10 it goes 6, 10, 14 and then stays.
  if (battle.soilStep <= battle.soilTimeDecreaseLimit) battle.soilStep += battle.soilTimeDecrease;
}

std::vector<engine::Ref<GameEntity>> AIGameWorldLayer::itemsSnapshot() const {
  // A copy: an item may leave the dictionary while it hears a message.
  std::vector<engine::Ref<GameEntity>> items;
  // The cast relies on `setupItems` storing nothing but entities here.
  for (const auto& entry : items_->entries()) items.emplace_back(static_cast<GameEntity*>(entry.value));
  return items;
}

// Items hang on the bottom tile of their column, which a rise replaces. They let go before it, and
// `retainItems` ties them to the new bottom tile afterwards.
void AIGameWorldLayer::releaseItems() {
  for (const auto& item : itemsSnapshot()) {
    bus()->dispatchMessageWithType(kMsgWrapReleaseInner, this, item.get(), engine::Bool::create(false));
  }
}

void AIGameWorldLayer::retainItems() {
  for (const auto& item : itemsSnapshot()) {
    bus()->dispatchMessageWithType(kMsgWrapRetainInner, this, item.get(),
                                   getGameWorldContent()->tileAt(item->column, 0));
  }
}

void AIGameWorldLayer::upSoil() {
  engine::log("upSoil:");
  GameWorldContentComponent* board = getGameWorldContent();
  // Groups found earlier refer to tiles that are about to move, so they are dropped first.
  board->stopAndRemoveAllActiveGroups();
  // A fall on this board lands at once: a group it found now would shake through the rise, lifted in the
  // columns that rise and left behind in a full one. The whole board is searched after the rise instead.
  board->downHangingTiles(false);
  releaseItems();
  // A column whose top cell is taken does not rise; any other rises as a whole, holes and all.
  std::array<bool, kColumns> full{};
  for (int column = 0; column < kColumns; ++column) {
    full[column] = board->tileAt(column, kRows - 1) != nullptr;
    if (full[column]) continue;
    // From the top down, so that each tile moves into a cell that is empty or was just vacated;
    // the other way round, a tile would land on its upper neighbour.
    for (int row = kRows - 2; row >= 0; --row) {
      if (GameEntity* tile = board->tileAt(column, row)) board->moveTileTo(tile, column, row + 1);
    }
  }
  auto* report = engine::Array::create();
  TileFactoryComponent* tiles = getTileFactory();
  for (int column = 0; column < kColumns; ++column) {
    if (full[column]) {
      // An empty entry keeps the report's index equal to the column.
      report->addObject(engine::Dictionary::create());
      continue;
    }
    const bool withFruit = tiles->isWrapHaveInner();
    GameEntity* soil = makeSoil(withFruit, withFruit ? tiles->readInnerTileId() : 0);
    if (!soil) {
      report->addObject(engine::Dictionary::create());
      continue;
    }
    board->addTileAt(soil, column, 0);
    // On the board the soil is in row 0 at once, while its picture starts one cell below and is
    // moved up by the message: in column 2 it starts at x = 2 * kCell, y = -kCell.
    soil->setPosition({column * kCell, -kCell});
    auto* move = engine::Dictionary::create();
    move->setObject(CCPointValue::create(engine::Point(static_cast<float>(column), 0)), "Position");
    move->setObject(engine::Integer::create(1), "Distance");
    bus()->dispatchMessageWithType(kMsgMoveToCellWithDistance, this, soil, move);
    report->addObject(soilReport(soil, column));
  }
  // Only now does row 0 hold the new soil that the items are to be tied to.
  retainItems();
  LocalBattleRequest::getInstance()->sendUpSoil(report);
  // The report goes out before the search, so it describes the rise itself and not what the search
  // sets off.
  board->checkActiveStatus();
  engine::log("needCount:%d", 0);
}

// Start, stop, pause

void AIGameWorldLayer::gameStartTimeCutDown(float dt) {
  startCountdown_ -= dt;
  if (startCountdown_ > 0) return;
  unschedule(&AIGameWorldLayer::gameStartTimeCutDown);
  // A board that was stopped or paused during the countdown is not started by it.
  if (state_ != kGameWorldStateNew) return;
  start();
  doGameStart();
}

void AIGameWorldLayer::doGameStart() { state_ = kGameWorldStateRunning; }

void AIGameWorldLayer::start() {
  // Stopped is final: nothing here leads from it back to running.
  if (state_ == kGameWorldStateStopped) return;
  state_ = kGameWorldStateRunning;
  schedule(&AIGameWorldLayer::soilUpTimeUpdate, KZConfig::gameConfig.GameWorldProgressTimer);
  // Without a computer opponent the board only stands.
  if (logic_) logic_->start();
  getGameWorldContent()->checkActiveStatus();
}

void AIGameWorldLayer::stop() {
  state_ = kGameWorldStateStopped;
  unschedule(&AIGameWorldLayer::soilUpTimeUpdate);
  if (logic_) logic_->stop();
  getGameWorldContent()->stopAndRemoveAllActiveGroups();
}

void AIGameWorldLayer::pause() {
  stop();
  // Has to follow `stop`, which sets the stopped state; left at that, `start` would refuse and
  // `restore` could not resume.
  state_ = kGameWorldStatePaused;
}

bool AIGameWorldLayer::isPaused() const { return state_ == kGameWorldStatePaused; }

void AIGameWorldLayer::restore() {
  if (state_ != kGameWorldStatePaused) return;
  start();
}

void AIGameWorldLayer::timeUpdate(float) {
  // Polled on every tick. `doGameEnd` unschedules this timer, so the end is handled once.
  if (!isGameEnd()) return;
  engine::log("GameEnd");
  doGameEnd();
}

// End

void AIGameWorldLayer::cleanupGameWorld() {
  unschedule(&AIGameWorldLayer::timeUpdate);
  unschedule(&AIGameWorldLayer::soilUpTimeUpdate);
  cleanupMessages();
}

void AIGameWorldLayer::stopOnEnd() {
  cleanupGameWorld();
  if (logic_) logic_->stop();
  // The start countdown may still be scheduled; this state is what keeps it from starting the
  // board later.
  state_ = kGameWorldStateStopped;
}

// The end came from outside, so unlike in `doGameEnd` no result is sent.
void AIGameWorldLayer::doGameStop(CCMessage*) { stopOnEnd(); }

void AIGameWorldLayer::onNetworkBreak(CCMessage*) { stopOnEnd(); }

void AIGameWorldLayer::doGameEnd() {
  // The board stops and leaves the bus before the result goes out, so messages that follow from it
  // do not reach this layer's end handlers again.
  stopOnEnd();
  switch (modle<BattleModle>().gameMode) {
    case kGameModePve:
      BattleRequest::getInstance()->sendPveBattleEnd(true);
      break;
    case kGameModeLocal:
      LocalBattleRequest::getInstance()->sendAIGameEnd();
      break;
    // Other modes end the board without a report.
    default:
      break;
  }
}

}  // namespace kz
