#pragma once
// The animated moves of a piece on the player's board, ordered through the bus: into the waiting place of the
// next tile, from there into the board along a throw, a fall and a bounce, and down to a cell. Each move ends
// with a report that depends on the piece's state (see `endOfMove`). Filed on its piece, which owns it.
//
// Moves run as the piece's action tagged 1; a new move stops the running one. A piece taken off the scene
// mid-move (kMsgEntityCleanup) still reports the end of its move at once.

#include "Classes/Components/Component.h"
#include "Engine/Core/Geometry.h"

namespace kz {

class GameEntity;

class MoveComponent : public Component {
 public:
  static constexpr const char* kName = "MoveComponent";
  static constexpr int kMoveActionTag = 1;

  MoveComponent();

  // kMsgMoveToCell, kMsgMoveToCellWithDistance, kMsgMoveToPrepare, kMsgMoveToGameWorld,
  // kMsgMoveInstantToCell and kMsgEntityCleanup, addressed to the piece.
  bool registerMessages() override;

  // To the waiting place in 0.1 s, shrinking to 0.75.
  void moveToPreapre(const engine::Point& point);
  // The dropped tile: to the top of its column, the fall to its cell (slowed by the battle's fall
  // slow-down), a bounce, then settled.
  void moveToGameWorld(int column, int row);
  // Over |recorded row - row| cells: the board records the cell first, so this is a move of length 0.
  void moveToCell(int column, int row);
  void moveToCell(int column, int row, int distance);
  void moveInstantToCell(int column, int row);
  // The move's action ended.
  void moveActionCallback();

  // The end of every move, by the piece's state: a preview becomes entering (kMsgMoveToPrepareComplete), an
  // entering piece settles (kMsgMoveToGameWorldComplete), a settled or hit piece reports
  // kMsgMoveToCellComplete, and so does an appearing one when `appearingReports` is set.
  static void endOfMove(GameEntity* entity, bool appearingReports);
  // The cell of a point payload.
  static void readCell(CCMessage* message, int& column, int& row);
  // The "Position" and "Distance" of a kMsgMoveToCellWithDistance payload.
  static void readCellWithDistance(CCMessage* message, int& column, int& row, int& distance);

 private:
  void onMoveToCell(CCMessage* message);
  void onMoveToCellWithDistance(CCMessage* message);
  void onMoveToPrepare(CCMessage* message);
  void onMoveToGameWorld(CCMessage* message);
  void onMoveInstantToCell(CCMessage* message);
  void onEntityNodeCleanup(CCMessage* message);
  GameEntity* entity() const;
};

}  // namespace kz
