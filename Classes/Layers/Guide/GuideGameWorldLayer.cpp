/*
 * Runs a battle board that follows a lesson. setupComponents looks up the current lesson, hands
 * its fruit queue to the tile factory and makes the lesson component; setupTiles then takes the
 * fixed map if that component exists, and doGameStart sets off its first step. The three build on
 * each other in that order, joined by guide_ and guideId_. Without a lesson both stay empty and
 * the layer falls back to the base class.
 */
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/LoopTileFactoryComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Guide/BaseStepGuideComponent.h"
#include "Classes/Layers/Guide/FiveFruitGuideComponent.h"
#include "Classes/Layers/Guide/FourFruitGuideComponent.h"
#include "Classes/Layers/Guide/SevenFruitGuideComponent.h"
#include "Classes/Layers/Guide/SixFruitGuideComponent.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kColumns = GameWorldContentComponent::kColumns;
constexpr int kRows = GameWorldContentComponent::kRows;
constexpr float kCell = GameWorldContentComponent::kCellSize;
// A cell whose kind is neither of these stays empty, so an all-zero word is a free cell.
constexpr uint8_t kKindFruit = 1;
constexpr uint8_t kKindSoil = 2;
constexpr int kByteBits = 8;
constexpr uint32_t kByteMask = 0xff;

GuideModle& guides() { return *ModleFactory::shardModleFactory()->modle<GuideModle>(); }

// A constructor has no address, so this wraps one in a plain function that the table can hold.
template <typename Lesson>
GuideComponent* newLesson() {
  return new Lesson();
}

// Lesson number - 1 -> its component.
using LessonMaker = GuideComponent* (*)();
constexpr LessonMaker kLessons[] = {
    newLesson<BaseStepGuideComponent>,   newLesson<FourFruitGuideComponent>,
    newLesson<FiveFruitGuideComponent>,  newLesson<SixFruitGuideComponent>,
    newLesson<SevenFruitGuideComponent>,
};
// Taken from the table, so the range check in createGuideComponent follows when a lesson is added.
constexpr int kLessonCount = static_cast<int>(std::size(kLessons));

}  // namespace

GuideGameWorldLayer* GuideGameWorldLayer::create() {
  return engine::createAutoreleased<GuideGameWorldLayer>();
}

GuideGameWorldLayer::~GuideGameWorldLayer() {
  engine::log("GuideGameWorldLayer destroy");
  // The lesson holds this layer by a plain pointer, so it is cleaned up here, before the layer's
  // members and base part are torn down.
  if (guide_) guide_->cleanup();
}

uint32_t GuideGameWorldLayer::packCellValue(uint8_t fruit, uint8_t kind, uint8_t spare, uint8_t inner) {
  // Each byte is widened before its shift; as a promoted int, an inner of 128 or more would reach
  // the sign bit. Fruit 3, kind 2, spare 0, inner 5 gives 0x05000203.
  return uint32_t{fruit} | uint32_t{kind} << kByteBits | uint32_t{spare} << (2 * kByteBits) |
         uint32_t{inner} << (3 * kByteBits);
}

std::array<uint8_t, 4> GuideGameWorldLayer::unPackCellValue(uint32_t value) {
  std::array<uint8_t, 4> bytes{};
  // Byte i comes from bits 8i to 8i+7, so 0x05000203 gives {3, 2, 0, 5}, the reverse of
  // packCellValue.
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(value >> (i * kByteBits) & kByteMask);
  return bytes;
}

GuideComponent* GuideGameWorldLayer::createGuideComponent(int lesson) {
  // Checked before the table is indexed; a refused number leaves guide_ as it was.
  if (lesson < 1 || lesson > kLessonCount) return nullptr;
  auto component = engine::Ref<GuideComponent>::adopt(kLessons[lesson - 1]());
  component->init();
  // Owner, layer and number are set before registerMessages, so a lesson can already use them
  // while it registers.
  component->setOwner(this);
  component->setGuideLayer(this);
  component->setGuideId(lesson);
  component->registerMessages();
  guide_ = component;
  return component.get();
}

engine::Ref<TileFactoryComponent> GuideGameWorldLayer::newTileFactory() {
  return engine::Ref<TileFactoryComponent>::adopt(new LoopTileFactoryComponent());
}

void GuideGameWorldLayer::setupComponents() {
  const int lesson = guides().getCurrentGuideId();
  GameWorldLayer::setupComponents();
  // A lesson number the tables do not know (below 1, or a row the data lacks) is a normal battle.
  const DictionaryData* row = guides().getCurrentGuideData();
  // Null when the factory is of another type; the lesson is then still made, without its queue.
  auto* factory = dynamic_cast<LoopTileFactoryComponent*>(getTileFactory());
  if (!row) {
    if (factory) factory->setLoopLimit(0);
    return;
  }
  const DictionaryData* queue = guides().getTileCreateQueueData(row->getInt("TileCreateQueueId"));
  engine::Array* ids = queue ? guides().formatTileCreateQueue(queue->getArray("queue")) : nullptr;
  if (factory) {
    factory->setLoopIds(ids);
    // An empty queue has nothing to repeat.
    factory->setLoopLimit(ids && ids->count() > 0 ? queue->getInt("loop") : 0);
  }
  // guideId_ is set only when a component was made. A row numbered 6 would still get its queue,
  // but guideId_ stays 0 and setupTiles fills the board the normal way.
  if (createGuideComponent(lesson)) guideId_ = lesson;
}

void GuideGameWorldLayer::setupTiles() {
  const DictionaryData* row = guide_ ? guides().getGuideData(guideId_) : nullptr;
  if (!row) {
    GameWorldLayer::setupTiles();
    return;
  }
  GuideModle::MapCells cells{};
  guides().getMapData(row->getInt("MapId"), cells);
  auto* board = getGameWorldContent();
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // The map is stored row after row: row 2, column 3 is word 2 * kColumns + 3.
      const auto bytes = unPackCellValue(cells[static_cast<size_t>(r * kColumns + c)]);
      GameEntity* tile = nullptr;
      if (bytes[1] == kKindFruit) {
        tile = makeFruit(bytes[0] * TileFactoryComponent::kValueBase);
      } else if (bytes[1] == kKindSoil) {
        // An inner byte of 0 gives empty soil with value 0; otherwise it is scaled like a loose
        // fruit.
        tile = makeSoil(bytes[3] != 0, bytes[3] * TileFactoryComponent::kValueBase);
      }
      if (!tile) continue;
      board->addTileAt(tile, c, r);
      // One row below its cell: the whole starting board rises into place.
      tile->setPosition({c * kCell, (r - 1) * kCell});
      // The message carries the target cell (c, r), while the tile itself stands one row lower; a
      // tile of row 0 starts at y = -kCell.
      CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgMoveToGameWorld, this, tile,
                                                                  CCPointValue::create({float(c), float(r)}));
    }
  }
}

void GuideGameWorldLayer::doGameStart() {
  GameWorldLayer::doGameStart();
  startGuide();
}

// Does nothing in a battle without a lesson.
void GuideGameWorldLayer::startGuide() {
  if (guide_) guide_->doStep();
}

void GuideGameWorldLayer::pause() {
  setState(kGameWorldStatePaused);
  unschedule(&GameWorldLayer::soilUpTimeUpdate);
  getGameWorldContent()->stopAndRemoveAllActiveGroups();
}

// Undoes pause: the state, then the soil timer that pause removed, then the groups it stopped.
void GuideGameWorldLayer::start() {
  setState(kGameWorldStateRunning);
  schedule(&GameWorldLayer::soilUpTimeUpdate, KZConfig::gameConfig.GameWorldProgressTimer);
  getGameWorldContent()->checkActiveStatus();
}

bool GuideGameWorldLayer::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  // Kept for onTouchEnded, which measures how far the finger went.
  touchBegan_ = touch->getLocation();
  return GameWorldLayer::onTouchBegan(touch, event);
}

void GuideGameWorldLayer::onTouchEnded(engine::Touch* touch, engine::Event* event) {
  if (guide_ && guide_->isCoverShown()) {
    const engine::Point moved = touch->getLocation() - touchBegan_;
    // Compared as squares, so no root is needed. A move of (8, 0) gives 64 and still counts as a
    // tap; (6, 6) gives 72 and is a drag.
    if (moved.x * moved.x + moved.y * moved.y > kDragDistanceSquared) {
      // The base handler is skipped for a drag, so the marker is taken away here.
      hideColumnMarker();
      return;
    }
  }
  GameWorldLayer::onTouchEnded(touch, event);
}

void GuideGameWorldLayer::onExit() {
  // A lesson left half-way counts as done.
  if (guide_ && guideId_ != 0 && guides().getCurrentGuideId() == guideId_) guide_->finishStep();
  // Runs after the lesson has been finished, so finishStep still meets a layer that has not gone
  // through the base exit.
  GameWorldLayer::onExit();
}

}  // namespace kz
