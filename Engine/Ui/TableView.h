#pragma once
// A scroll view of cells of one size in one direction. It asks its data source for the number of cells, the
// cell size and the cell at an index, keeps only the cells in sight as children of its container (so each
// cell's parent is the container, whose parent is the table), and recycles cells that scroll out of sight
// into a free list that `dequeueCell` serves. Cells are asked for synchronously, during `reloadData` and
// while the view scrolls; they enter and exit as they come and go.
//
// Vertical tables fill bottom-up by default (index 0 at the bottom of the container) or top-down. A tap on
// a cell (a touch that did not drag) tells the delegate; a cell is highlighted while a touch rests on it.
//
// Subclasses may replace the scroll handling and the mapping from positions to indices: the internals below
// are protected and virtual. The base mapping from a container position to an index never flips for the
// fill order; the base flips where it uses it.

#include <set>
#include <vector>

#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  // One size for every cell.
  virtual Size cellSizeForTable(TableView* table) = 0;
  // The cell for the index: new (autoreleased), or one from `dequeueCell`.
  virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
  virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
  virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

enum class TableViewFillOrder { kTopDown, kBottomUp };

class TableView : public ScrollView, public ScrollViewDelegate {
 public:
  // The data source is not retained; it usually owns the table.
  static TableView* create(TableViewDataSource* dataSource, Size viewSize, Node* container = nullptr);
  TableView();
  ~TableView() override;
  // Vertical by default. The table is its own scroll view's delegate, and tells its delegate in turn.
  bool initWithViewSize(Size viewSize, Node* container = nullptr) override;

  void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
  TableViewDataSource* getDataSource() const { return dataSource_; }
  // Not retained.
  void setDelegate(TableViewDelegate* delegate) { tableDelegate_ = delegate; }
  TableViewDelegate* getDelegate() const { return tableDelegate_; }
  void setVerticalFillOrder(TableViewFillOrder order);
  TableViewFillOrder getVerticalFillOrder() const { return fillOrder_; }

  // Recycles every cell in use, forgets which indices were used, sizes the container for the current count
  // and asks for the cells in sight. The view keeps its distance from the start (top, or left), in range.
  void reloadData();
  // A recycled cell (autoreleased), or null.
  TableViewCell* dequeueCell();
  // The cell in use for the index, or null.
  TableViewCell* cellAtIndex(unsigned idx) const;
  // Asks the data source for the cell of the index again and puts it in place.
  virtual void updateCellAtIndex(unsigned idx);

  // The table's own handling of its scrolling: tells its delegate, recycles and fills cells.
  void scrollViewDidScroll(ScrollView* view) override;
  void scrollViewDidZoom(ScrollView* view) override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 protected:
  unsigned cellCount();
  Size cellSize();

  // Sizes the container for the cells and brings the offset into range.
  virtual void _updateContentSize();
  // Where the cell of the index sits in the container.
  virtual Point _offsetFromIndex(unsigned idx);
  // The index at a container position, counted from the container's origin along the direction (never
  // flipped): 0 below the first cell, -1 beyond the last or when there are no cells.
  virtual int _indexFromOffset(Point offset);
  // The plain division of a container position by the cell size along the direction.
  virtual int __indexFromOffset(Point offset);
  // Gives the cell its index and its place.
  virtual void _setIndexForCell(unsigned idx, TableViewCell* cell);
  // Takes a used cell out of sight: the delegate hears of it, the cell goes to the free list, loses its
  // index and leaves the container.
  virtual void _moveCellOutOfSight(TableViewCell* cell);
  // Puts a cell in use at its index: into the container and the sorted list.
  void _addCellIfNecessary(TableViewCell* cell);
  // The cell under a touch, or null.
  TableViewCell* cellForTouch(Touch* touch);

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* tableDelegate_ = nullptr;
  TableViewFillOrder fillOrder_ = TableViewFillOrder::kBottomUp;
  std::vector<Ref<TableViewCell>> cellsUsed_;   // sorted by index
  std::set<unsigned> indices_;                  // the indices of the cells in use
  std::vector<Ref<TableViewCell>> cellsFreed_;  // recycled, oldest first
  Ref<TableViewCell> touchedCell_;

 private:
  void forget(TableViewCell* cell);
  // Clears the touched cell, unhighlighting it.
  void releaseTouchedCell();
  bool laidOut_ = false;
};

}  // namespace engine
