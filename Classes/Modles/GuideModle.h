#pragma once
// The tutorials' data and progress. The board tutorial is a series of scripted battles ("Guide" lessons with
// a starting board from "GuideMapData", a fixed fall of tiles from "TileCreateQueue" and tips from
// "GuideTips"); the menu tutorials lead through screens step by step ("GuideSteps", "GuideOperates"). The
// progress lives in the player's client-data slots on the server: slot 0 holds the current board lesson,
// each menu tutorial a slot of its own (0 not started, the step reached, 999 finished). Owned by the model
// registry.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/ArrayData.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

class GuideModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kGuide;
  // The board tutorial is over once client-data slot 0 is above this.
  static constexpr int kBaseGuideCount = 5;
  // A menu tutorial's slot value once it has ended.
  static constexpr int kGuideFinished = 999;
  // One cell word per cell of the 7 x 8 board, row 0 (the bottom) first: cell = row x 7 + column.
  static constexpr size_t kMapCellCount = 56;
  using MapCells = std::array<uint32_t, kMapCellCount>;

  bool init() override;
  // Steps by guide (guide id -> step -> "GuideSteps" row; a later row of a step replaces the earlier) and
  // operations by guide (guide id -> step -> the "GuideOperates" rows of the step, in table order).
  void buildGuideData();

  // The dictionaries keyed by step number, or null for a guide without steps or operations.
  engine::Dictionary* getGuideStepData(int guideId) const;
  engine::Dictionary* getGuideOperaterData(int guideId) const;
  DictionaryData* getGuideData(int guideId) const;

  // The board lesson of client-data slot 0; no row for a lesson below 1.
  int getCurrentGuideId() const;
  int getCurrentStep() const { return getCurrentGuideId(); }
  DictionaryData* getCurrentGuideData() const;
  // False without the current lesson's row.
  bool isCurrentGuideMatchFloor(int floor) const;
  bool isBaseGuideFinish() const;

  // Moves the slot on by one, or sets it; sent to the server when it changed.
  void finishGuide(int slot);
  void finishGuide(int slot, int value);
  bool isGuideStart(int slot) const;
  bool isGuideFinished(int slot) const;
  // The tutorial of the slot has not ended and the guide's guider stands at a step.
  bool isGuideProcess(int slot, int guideId) const;
  bool isTaskGuideable() const;
  bool shouldOpenPveGuide() const;

  // Copies the map's words, row after row, into the cells (never more than the 56 cells hold); returns the
  // number of words in the map's last row, 0 for a map without rows.
  int getMapData(int mapId, MapCells& cells) const;
  // The map's entry as Base64 text, decoded; the out bytes stay as they are when nothing decodes.
  void getMapData2(int mapId, std::vector<uint8_t>& out) const;

  DictionaryData* getTileCreateQueueData(int queueId) const;
  // A new autoreleased list of integer boxes, one per text of the list, in order; empty for no list.
  engine::Array* formatTileCreateQueue(const engine::Array* texts) const;
  engine::Array* getTileCreateQueue(int queueId) const;

  // The guide's tips, or null; the tip at an index from 0, or null outside the list.
  ArrayData* getGuideTips(int guideId) const;
  DictionaryData* getGuideTip(int guideId, int index) const;
  // The first lesson, in table order, of the floor; null when none.
  DictionaryData* getGuideDataByFloor(int floor) const;
  DictionaryData* getGuideDataByStep(int step) const;

 private:
  engine::Ref<engine::Dictionary> steps_;
  engine::Ref<engine::Dictionary> operations_;
};

}  // namespace kz
