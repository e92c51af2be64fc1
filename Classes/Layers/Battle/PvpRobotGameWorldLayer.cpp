/*
 * Picks the computer opponent for the robot's board from the score in the stored robot record, and
 * answers the end of that board with a request to the server.
 */
#include "Classes/Layers/Battle/PvpRobotGameWorldLayer.h"

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PvpModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Engine/Core/Log.h"

namespace kz {

PvpRobotGameWorldLayer* PvpRobotGameWorldLayer::create() {
  return engine::createAutoreleased<PvpRobotGameWorldLayer>();
}

void PvpRobotGameWorldLayer::setupAI() {
  ModleFactory* modles = ModleFactory::shardModleFactory();
  const UserProperty* robot = modles->modle<BattleModle>()->robot.get();
  // Without a robot record the board has no computer opponent and only stands.
  ENGINE_ASSERT(robot, "robot user must be null");
  // Still guards the read of `robot->score` when the assertion does not stop the program.
  if (!robot) return;
  createAI(modles->modle<PvpModle>()->getAIIDByScore(static_cast<float>(robot->score)));
}

void PvpRobotGameWorldLayer::doGameEnd() {
  stopOnEnd();
  BattleRequest::getInstance()->sendPvpRobotEnd(true);
}

}  // namespace kz
