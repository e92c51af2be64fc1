#pragma once
// The content of one battle board: 7 columns by 8 rows of pieces, the groups shaking on it, gravity, and the
// search for groups of three or more equal fruits. This plain form is the opponent's mirror, which never
// looks for groups; the player's and the computer's boards are its two variants, which create the groups and
// tell the server or the local relay what changed.
//
// Ownership: made and owned by its board layer (its owner and world layer), which holds the pieces as
// children; the cells only point at them. The board owns its list of groups.
//
// Cells are column first, row second everywhere; row 0 is the bottom. A piece in (c, r) stands at
// (c x 75, r x 75) in the world layer. Neighbours are always visited left, right, below, above. The board
// records a piece's new cell before it orders the move, so a fall ordered by the board is a move of length 0.
//
// Main thread only. Bus delivery is immediate: a wrap that breaks during a pass releases its fruit and runs
// that cell's search before the pass goes on; a group made by a search shakes before the search returns.

#include <array>
#include <functional>

#include "Classes/Components/Component.h"
#include "Classes/Utils/TileInfoDelegate.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Geometry.h"

namespace engine {
class Node;
}

namespace kz {

class ActiveGroupComponent;
class BattleLink;
class GameEntity;

class GameWorldContentComponent : public Component, public TileInfoDelegate {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 8;
  static constexpr int kCellCount = kColumns * kRows;
  static constexpr float kCellSize = 75;
  static constexpr const char* kName = "GameWorldContentComponent";

  GameWorldContentComponent();
  ~GameWorldContentComponent() override;

  // The empty group list and 56 empty cells.
  bool init() override;
  // The end of the board's life, run by its layer before it lets the board and its children go: timers and
  // registrations off, then the world layer forgotten and every group and every piece still in a cell
  // cleaned up (each piece posts kMsgEntityCleanup) and forgotten. A bus registration may keep the board
  // until the end of the frame, after the pieces have gone, so nothing of them is touched later.
  void cleanup() override;

  // The fruit id of a settled fruit that is neither moving nor taken; 0 for anything else. Shaking does not
  // matter. The point is (column, row).
  int tileTypeAt(const engine::Point& cell) override;

  // The variants' own parts. The plain board makes its groups through `groupFactory`, which the game never
  // sets (without it: null, logged), and tells nobody.
  virtual ActiveGroupComponent* createAcitveGroup();
  virtual void notifyRemoveHoles(engine::Array* points);
  virtual void notifyUpdatePositions(engine::Array* moves);
  virtual void notifyAcitveStart(ActiveGroupComponent* group, engine::Array* path);
  virtual void notifyAcitveUpdate(ActiveGroupComponent* group, engine::Array* path);
  virtual void notifyAcitveMerge(engine::Array* groups);
  virtual void notifyActiveRemove(ActiveGroupComponent* group);

  // Makes an initialised, autoreleased group for the plain board; left empty by the mirror, which never
  // searches.
  std::function<ActiveGroupComponent*()> groupFactory;

  // The node that placed pieces are added to; set by the layer right after `setOwner`, not retained.
  engine::Node* getWorldLayer() const { return worldLayer_; }
  void setWorldLayer(engine::Node* layer) { worldLayer_ = layer; }
  // Where this board reports: the link its layer was handed, or none; also none for no board.
  BattleLink& getBattleLink() const;
  static BattleLink& battleLinkOf(const GameWorldContentComponent* board);

  // Cells. Outside 0..6 x 0..7 an assertion is logged and nothing is read or changed.
  static bool isOnBoard(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
  }
  GameEntity* tileAt(int column, int row) const;
  GameEntity* tileAt(const engine::Point& cell) const;
  // Stores the piece and writes its cell into it; an earlier occupant is simply forgotten.
  void setTileAt(GameEntity* entity, int column, int row);
  // `setTileAt`, then the piece's node joins the world layer.
  void addTileAt(GameEntity* entity, int column, int row);
  void addTileAt(GameEntity* entity, const engine::Point& cell);
  // Takes the piece's node off the world layer and empties the cell; the piece keeps its recorded cell.
  void removeTileAt(int column, int row, bool cleanup);
  void removeTileAt(const engine::Point& cell, bool cleanup);
  void removeTile(GameEntity* entity, bool cleanup);
  void removeTiles(engine::Array* entities);
  int getEmptyTile() const;
  // Appends every piece of the category, rows from 0 up, columns left to right.
  void getEntities(int category, engine::Array* out) const;
  // The first empty row from the bottom; -1 when the column is full.
  int getBottomEmptyRowOfColumn(int column) const;
  // The landing row of a piece dropped from above; -1 when row 7 is taken.
  int getTopEmptyRowOfColumn(int column) const;

  // Moves: the new cell is recorded first, then the move is posted to the piece.
  void moveTileToGameWorld(GameEntity* entity, int column, int row);
  void moveTileToGameWorld(GameEntity* entity, int column);
  void moveTileTo(GameEntity* entity, int column, int row);

  // Gravity. Moves are appended as pairs of CCIntPointValue (from, to).
  void downColumn(int column, int startRow, engine::Array* moves);
  void downColumn(int column, engine::Array* moves);
  void downRow(int row, engine::Array* moves);
  // Each hole's column falls from its lowest empty row (the hole's row is not used); the moves are reported
  // even when nothing fell.
  void downHoles(engine::Array* holes);
  // After a functional took pieces: reports the holes, then lets their columns fall.
  void removeHoles(engine::Array* points);
  // A shaking group holds up the pieces over it while the cells beneath it are taken; stopped without
  // clearing (before a soil rise), it leaves them hanging over the hole, and nothing else would close it.
  // Lets every column with a piece over an empty cell fall, as one reported move list; none if nothing hangs.
  // Each fallen piece looks for its groups when it lands, unless `searchOnLanding` is false: then the caller
  // searches the whole board itself once it is done (as after a rise, which must not lift a shaking group in
  // some columns and leave the rest of it in a full one).
  void downHangingTiles(bool searchOnLanding = true);
  // Per column, the lowest row of the pieces; CCPointValue (column, row) in column order.
  void getUniqHolesOfTiles(engine::Array* entities, engine::Array* holes) const;
  void getUniqHolesOfTilesIgnoreCell(engine::Array* entities, int column, int row,
                                     engine::Array* holes) const;
  void uniqHoles(engine::Array* points, engine::Array* holes) const;
  // A fallen piece arrived (kMsgMoveToCellComplete): its groups are checked.
  void onDownColumnTileComplete(CCMessage* message);

  // Groups. A search, over the whole board or from one cell, starts a group for every path that no group
  // holds a fruit of, and a path that runs through a shaking group grows that group by the fruits that came
  // to rest beside it since (as after a soil rise), so that no fruit is ever in two groups; 1 when any group
  // of three or more was found.
  int checkActiveStatus();
  int checkActiveStatus(int column, int row);
  void checkNewActiveGroup(int column, int row);
  // A piece came to rest: it joins the shaking groups of its fruit that it touches (merged into the first,
  // which shakes again from the start), or starts a new one. 1.
  int checkActiveStatusAroundCell(int column, int row);
  void getJoinAbleActives(int column, int row, engine::Array* out) const;
  // Whether a cell of the path (CCPointValue cells) is a neighbour of the cell.
  bool isPathsCanJoinPoint(engine::Array* path, int column, int row) const;
  bool isPathsCanJoinPoint(engine::Array* path, const engine::Point& cell) const;
  void updateActiveGroup(ActiveGroupComponent* group, int column, int row);
  // The joinable groups (see getJoinAbleActives) merge into the first, which takes the cell's path.
  void joinActiveGroups(engine::Array* joinable, int column, int row);
  void addSearchedActiveGroup(engine::Array* paths);
  void getNewGroups(engine::Array* paths, engine::Array* out) const;
  engine::Array* getActiveGroups() const { return activeGroups_.get(); }
  void removeActiveGroup(ActiveGroupComponent* group);
  void removeActiveGroup(int index);
  void stopAndRemoveActiveGroupsFromIndex(engine::Array* groups, int first);
  // Before a soil rise and when the computer's or the tutorial board pauses or stops; last to first.
  void stopAndRemoveAllActiveGroups();
  void getActiveGroupIds(engine::Array* groups, engine::Array* ids) const;

  // A group clears in fever: its settled neighbours go with it (specials and skill tiles run first), items
  // stay. Each taken piece is appended to `removed`.
  void removeAroundTiles(engine::Array* cleared, engine::Array* removed);
  // A group clears outside fever: each neighbouring wrap loses a hit point per cleared piece beside it and
  // breaks at 1 (releasing its fruit, or leaving the board into `removed`); one dictionary per broken wrap
  // goes into `unwraps`.
  void removeWrapsAroundTiles(engine::Array* cleared, engine::Array* removed, engine::Array* unwraps);

  // The target point of a piece's move to a cell: (column + anchor x, row + anchor y) x 75.
  static engine::Point cellPosition(const engine::Node* entity, int column, int row);

 private:
  // Forgets the world layer, cleans up the groups and the pieces in the cells, and forgets them.
  void teardown();
  // A search over this board: from one cell, or over the whole board with a null cell.
  engine::Array* search(const engine::Point* start);
  // The searches' paths become groups, or grow the shaking group they run through.
  void startOrGrowGroups(engine::Array* paths);
  // Whether a group holds the piece in the cell (a CCPointValue).
  bool isInActiveGroup(engine::Object* cell) const;
  // The first cell of the path outside every group and beside a cell inside one; null when there is none.
  engine::Object* cellJoiningAGroup(engine::Array* path) const;
  // The cleared pieces' neighbours on the board, in the fixed order, that hold a piece passing the test.
  template <typename Visit>
  void forEachNeighbour(engine::Array* cleared, Visit visit);

  std::array<GameEntity*, kCellCount> cells_{};
  // Whether a piece that gravity moves looks for its groups when it lands.
  bool searchOnLanding_ = true;
  engine::Ref<engine::Array> activeGroups_;
  engine::Node* worldLayer_ = nullptr;
};

}  // namespace kz
