#pragma once
// The list widget of the game's screens: the engine's table view with a switch that makes it ignore touches,
// its own scroll handling and position-to-index mapping, and two caches of recycled cells, one per side of
// the visible range. `getCachedCell` serves the side that matches the last scroll direction, so a row
// scrolled back into sight gets its own old cell back. The engine's reuse queue always stays empty: cells
// dropped by a reload are freed, never offered. Owned by its parent like any node; the caches hold their
// cells.

#include <vector>

#include "Engine/Ui/TableView.h"

namespace kz {

class KZTableView : public engine::TableView {
 public:
  // What the last scroll handling saw: the last visible index grew, or shrank.
  enum RecycleDirection { kRecycleNone = 0, kRecycleAfter = 1, kRecycleBefore = 2 };
  static constexpr int kNoLastEnd = 99999;

  static KZTableView* create(engine::TableViewDataSource* dataSource, engine::Size viewSize);
  static KZTableView* create(engine::TableViewDataSource* dataSource, engine::Size viewSize,
                             engine::Node* container);

  // A recycled cell of the side of the last scroll direction (autoreleased), or null.
  engine::TableViewCell* getCachedCell();
  // Recycles every visible cell and empties both caches; the caller then reloads.
  void clear();

  // Off: the table claims no touches, so it cannot be dragged and no cell is highlighted.
  void setTouchable(bool touchable) { touchable_ = touchable; }
  bool isTouchable() const { return touchable_; }
  int getRecycleDirection() const { return recycleDirection_; }

  void scrollViewDidScroll(engine::ScrollView* view) override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

  void _moveCellOutOfSightBefore(engine::TableViewCell* cell);
  void _moveCellOutOfSightAfter(engine::TableViewCell* cell);
  int _indexFromOffset(engine::Point offset) override;

 protected:
  // A cell dropped by a reload is not offered for reuse.
  void _moveCellOutOfSight(engine::TableViewCell* cell) override;

 private:
  // Takes a used cell out of sight into the cache (or into none).
  void recycle(engine::TableViewCell* cell, std::vector<engine::Ref<engine::TableViewCell>>* cache);
  bool isTopDown() const;
  // Fills the indices from start to end that no cell holds: those below the lowest cell in use from high to
  // low, so that the before cache (which gives its highest cell first) hands each row its own old cell.
  void fillRange(unsigned start, unsigned end);

  std::vector<engine::Ref<engine::TableViewCell>> beforeCache_;
  std::vector<engine::Ref<engine::TableViewCell>> afterCache_;
  int recycleDirection_ = kRecycleNone;
  int lastEnd_ = kNoLastEnd;
  bool touchable_ = true;
};

}  // namespace kz
