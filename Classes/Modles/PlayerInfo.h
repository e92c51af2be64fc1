#pragma once
// One entry of a ranking as the server sent it. A plain record, copied by value.

#include <string>

namespace kz {

struct PlayerInfo {
  std::string name;
  int level = 0;
  int headId = 0;
  std::string authId;
  // Fight strength, or the ranking's own score.
  double fightStrength = 0;
  // Page x 20 + index in the page + 1.
  int rankPosition = 0;
};

}  // namespace kz
