#pragma once
// The robot's hidden board in a PvP battle when match-making found no player in time: the computer's board,
// whose computer opponent is chosen by the robot's score, and whose full board reports the robot's loss to
// the game server, which then sends the battle's result.
//
// Ownership: made and held by the battle screen as the computer's board is (a hidden child).

#include "Classes/Layers/Battle/AIGameWorldLayer.h"

namespace kz {

class PvpRobotGameWorldLayer : public AIGameWorldLayer {
 public:
  static PvpRobotGameWorldLayer* create();

  void setupAI() override;
  void doGameEnd() override;
};

}  // namespace kz
