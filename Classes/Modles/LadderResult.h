#pragma once
// One player's seat in a ladder round as a plain record: the account, the avatar, the name and whether the
// player won the match the seat stands for. The bracket's record form builds trees of these; a node of such a
// tree holds its own copy. Counted; made autoreleased.

#include <string>

#include "Engine/Core/Object.h"

namespace kz {

class LadderResult : public engine::Object {
 public:
  static LadderResult* create(int userId = 0, int avatarId = 0, std::string name = {}, int isWin = 0);
  bool init() { return true; }

  int userId = 0;  // 0: a seat the server left unnamed
  int avatarId = 0;
  std::string name;
  int isWin = 0;  // 1 won, 0 lost
};

}  // namespace kz
