#pragma once
// One "PvpRobot" row: the range of player scores it serves and the computer opponents it may field. A counted
// object held by value in the robot-match model's list.

#include <vector>

#include "Engine/Core/Object.h"

namespace kz {

class PvpRobotProperty : public engine::Object {
 public:
  float scoreMin = 0;
  float scoreMax = 0;
  // "AI" row ids.
  std::vector<int> robotIds;
};

}  // namespace kz
