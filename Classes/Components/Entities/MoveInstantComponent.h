#pragma once
// The moves of a piece on the computer's hidden board and on the opponent's mirror: the same messages as
// MoveComponent, answered at once without animation, so the piece reports the end of its move within the call
// that ordered it. An appearing piece reports nothing. Filed on its piece, which owns it.

#include "Classes/Components/Component.h"
#include "Engine/Core/Geometry.h"

namespace kz {

class GameEntity;

class MoveInstantComponent : public Component {
 public:
  static constexpr const char* kName = "MoveInstantComponent";

  MoveInstantComponent();

  // kMsgMoveToCell, kMsgMoveToCellWithDistance, kMsgMoveToPrepare and kMsgMoveToGameWorld.
  bool registerMessages() override;

  void moveToPreapre(const engine::Point& point);
  void moveToGameWorld(int column, int row);
  void moveToCell(int column, int row, int distance);

 private:
  void onMoveToCell(CCMessage* message);
  void onMoveToCellWithDistance(CCMessage* message);
  void onMoveToPrepare(CCMessage* message);
  void onMoveToGameWorld(CCMessage* message);
  // Sets `moving`, puts the piece on the point and ends the move.
  void placeAt(const engine::Point& point);
  GameEntity* entity() const;
};

}  // namespace kz
