/*
 * Answers the tutorials' questions from two sources, the guide tables and the player's client-data
 * slots. At init, buildGuideData regroups the step and operation tables by guide and step; the two
 * getters that read those dictionaries need init first, while the other table getters look their
 * table up at each call. Progress is read through slotValue and written through finishGuide, so
 * this model holds no copy of it. Maps and tile queues are converted on request.
 */
#include "Classes/Modles/GuideModle.h"

#include <string>

#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Utils/CCCrypto.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"

namespace kz {

namespace {

constexpr int kFirstLesson = 1;
constexpr int kFirstTowerFloor = 1;

ModleFactory& factory() { return *ModleFactory::shardModleFactory(); }

// Without the client-data model a slot reads as 0, which the callers take as not started.
int slotValue(int slot) {
  const auto* clientData = factory().modle<ClientDataModle>();
  return clientData ? clientData->getDataValue(slot) : 0;
}

DictionaryData* table(DataTable which) { return DataFactory::sharedDataFactory()->getDictData(which); }

// Calls `visit` with the guide id and the rows of every entry of a table of lists keyed by guide id.
template <typename Visit>
void forEachGuideList(DataTable which, Visit visit) {
  const DictionaryData* entries = table(which);
  if (!entries || !entries->getDictionaryObject()) return;
  for (const auto& [key, value] : entries->getDictionaryObject()->entries()) {
    if (const auto* rows = dynamic_cast<engine::Array*>(value)) visit(keyAsId(key), *rows);
  }
}

// The dictionary under an integer key of the parent, made when absent.
engine::Dictionary& childOf(engine::Dictionary& parent, int key) {
  // The cast gives null for a missing key and for a value of another type; either way a new
  // dictionary takes the key.
  auto* child = dynamic_cast<engine::Dictionary*>(parent.objectForKey(key));
  if (!child) {
    child = engine::Dictionary::create();
    parent.setObject(child, key);
  }
  return *child;
}

int stepOf(engine::Object* row) {
  auto* dictionary = dynamic_cast<engine::Dictionary*>(row);
  return dictionary ? DictionaryData::create(dictionary)->getInt("Step") : 0;
}

}  // namespace

bool GuideModle::init() {
  if (!BaseModle::init()) return false;
  buildGuideData();
  return true;
}

void GuideModle::buildGuideData() {
  // Fresh dictionaries let a second call rebuild; the old operation lists would otherwise gain the
  // same rows again.
  steps_ = engine::Dictionary::create();
  operations_ = engine::Dictionary::create();
  forEachGuideList(DataTable::kGuideSteps, [this](int guideId, const engine::Array& rows) {
    engine::Dictionary& byStep = childOf(*steps_, guideId);
    for (engine::Object* row : rows) {
      if (dynamic_cast<engine::Dictionary*>(row)) byStep.setObject(row, stepOf(row));
    }
  });
  forEachGuideList(DataTable::kGuideOperates, [this](int guideId, const engine::Array& rows) {
    engine::Dictionary& byStep = childOf(*operations_, guideId);
    for (engine::Object* row : rows) {
      // Skipped here because stepOf would file a row that is no dictionary under step 0.
      if (!dynamic_cast<engine::Dictionary*>(row)) continue;
      auto* list = dynamic_cast<engine::Array*>(byStep.objectForKey(stepOf(row)));
      if (!list) {
        list = engine::Array::create();
        byStep.setObject(list, stepOf(row));
      }
      list->addObject(row);
    }
  });
}

engine::Dictionary* GuideModle::getGuideStepData(int guideId) const {
  return dynamic_cast<engine::Dictionary*>(steps_->objectForKey(guideId));
}

engine::Dictionary* GuideModle::getGuideOperaterData(int guideId) const {
  return dynamic_cast<engine::Dictionary*>(operations_->objectForKey(guideId));
}

DictionaryData* GuideModle::getGuideData(int guideId) const { return tableRow(DataTable::kGuide, guideId); }

int GuideModle::getCurrentGuideId() const { return slotValue(kClientDataGuide); }

DictionaryData* GuideModle::getCurrentGuideData() const {
  const int lesson = getCurrentGuideId();
  return lesson < kFirstLesson ? nullptr : getGuideData(lesson);
}

bool GuideModle::isCurrentGuideMatchFloor(int floor) const {
  const DictionaryData* lesson = getCurrentGuideData();
  return lesson && lesson->getInt("Floor") == floor;
}

// Finishing lesson 5 moves slot 0 to 6, and 6 > 5 ends the board tutorial.
bool GuideModle::isBaseGuideFinish() const { return getCurrentGuideId() > kBaseGuideCount; }

// A slot at 2 goes to 3; ending a menu tutorial at once takes the overload with the value 999.
void GuideModle::finishGuide(int slot) { finishGuide(slot, slotValue(slot) + 1); }

void GuideModle::finishGuide(int slot, int value) {
  if (auto* clientData = factory().modle<ClientDataModle>()) clientData->changeClientData(slot, value);
}

bool GuideModle::isGuideStart(int slot) const { return slotValue(slot) > 0; }

bool GuideModle::isGuideFinished(int slot) const { return slotValue(slot) >= kGuideFinished; }

bool GuideModle::isGuideProcess(int slot, int guideId) const {
  return !isGuideFinished(slot) && Guider::currentStepOf(guideId) > 0;
}

bool GuideModle::isTaskGuideable() const {
  const auto* player = factory().modle<UserModle>();
  return player && player->level >= settingInt(DataTable::kGlobal, "StartTaskGuideLevel");
}

bool GuideModle::shouldOpenPveGuide() const {
  const auto* player = factory().modle<UserModle>();
  return player && player->unlockedFloor == kFirstTowerFloor && player->continueFloor == 0;
}

// Cells the map has no word for keep their former content, so a caller that needs a default sets
// it beforehand. Rows are packed one behind the other without padding: cell = row x 7 + column
// holds only for rows of 7 words. Eight such rows fill all 56 cells and return 7.
int GuideModle::getMapData(int mapId, MapCells& cells) const {
  const DictionaryData* maps = table(DataTable::kGuideMapData);
  const ArrayData* rows = maps ? maps->getArrayData(BaseModle::idToStringKey(mapId)) : nullptr;
  if (!rows) return 0;
  size_t cell = 0;
  int lastRowSize = 0;
  for (int r = 0; r < static_cast<int>(rows->count()); ++r) {
    const ArrayData* words = rows->getArrayData(r);
    // This is the row's full word count, even when the cells are full and its words are dropped; a
    // null row counts 0 and takes no cells.
    lastRowSize = words ? static_cast<int>(words->count()) : 0;
    // The map comes from a table the server can replace: never more words than the board has cells.
    for (int w = 0; w < lastRowSize && cell < cells.size(); ++w) cells[cell++] = words->getUint(w);
  }
  return lastRowSize;
}

void GuideModle::getMapData2(int mapId, std::vector<uint8_t>& out) const {
  const DictionaryData* maps = table(DataTable::kGuideMapData);
  const std::string text = maps ? maps->getStdString(BaseModle::idToStringKey(mapId)) : std::string();
  // Four characters give at most three bytes; one more for the decoder's own bound.
  std::vector<uint8_t> decoded(text.size() / 4 * 3 + 4);
  // Eight characters get a buffer of 8 / 4 x 3 + 4 = 10 bytes for at most 6 decoded; an empty text
  // still gets 4.
  const int length = CCCrypto::decodeBase64(text.c_str(), decoded.data(), static_cast<int>(decoded.size()));
  if (length < 1) {
    engine::log("GuideModle::getMapData2 decode data error");
    return;
  }
  // Cuts off the spare bytes, so that the size of the result is the decoded length.
  decoded.resize(static_cast<size_t>(length));
  out = std::move(decoded);
}

DictionaryData* GuideModle::getTileCreateQueueData(int queueId) const {
  return tableRow(DataTable::kTileCreateQueue, queueId);
}

engine::Array* GuideModle::formatTileCreateQueue(const engine::Array* texts) const {
  engine::Array* tiles = engine::Array::create();
  if (!texts) return tiles;
  for (engine::Object* each : *texts) {
    const auto* text = dynamic_cast<engine::String*>(each);
    // An element that is no string becomes 0 instead of being dropped, so later tiles keep their
    // place in the queue.
    tiles->addObject(engine::Integer::create(text ? text->intValue() : 0));
  }
  return tiles;
}

engine::Array* GuideModle::getTileCreateQueue(int queueId) const {
  const DictionaryData* queue = getTileCreateQueueData(queueId);
  // A missing queue row is passed on as null, which becomes an empty list, so the caller gets a
  // list in both cases.
  return formatTileCreateQueue(queue ? queue->getArray("queue") : nullptr);
}

ArrayData* GuideModle::getGuideTips(int guideId) const {
  const DictionaryData* tips = table(DataTable::kGuideTips);
  return tips ? tips->getArrayData(BaseModle::idToStringKey(guideId)) : nullptr;
}

DictionaryData* GuideModle::getGuideTip(int guideId, int index) const {
  const ArrayData* tips = getGuideTips(guideId);
  return tips ? tips->getDictionaryData(index) : nullptr;
}

DictionaryData* GuideModle::getGuideDataByFloor(int floor) const {
  // Goes through the rows, since the table is keyed by lesson id and not by floor.
  return findRow(DataTable::kGuide, [floor](DictionaryData& row) { return row.getInt("Floor") == floor; });
}

// The step counts from 0 here and lessons from 1: step 0 is lesson 1.
DictionaryData* GuideModle::getGuideDataByStep(int step) const { return getGuideData(step + 1); }

}  // namespace kz
