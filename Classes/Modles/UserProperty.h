#pragma once
// The other player of a battle, as the match reply or the robot-info reply describes him. The battle state
// holds one for the matched opponent and one for the robot; a new one replaces and releases the old.

#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace kz {

class UserProperty : public engine::Object {
 public:
  static UserProperty* create() { return engine::createAutoreleased<UserProperty>(); }
  bool init() { return true; }

  int playerId = 0;  // the low 32 bits of the account id
  std::string name;
  int headId = 0;
  int level = 0;
  int score = 0;
  int rank = 0;
  int raceLevel = 0;  // the ladder level
  int winStreak = 0;  // -1 after a loss
  std::vector<int> skillIds;
  int petId = 0;         // the head id: an opponent's pet is his avatar
  int previousRank = 0;  // the same value as rank
};

}  // namespace kz
