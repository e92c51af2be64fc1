#pragma once
// The developers' request that asks the game server to add to one of the player's values (the cheat screen's
// buttons). No answer is awaited. A request singleton on the shared network object.

#include "Classes/Network/BaseRequest.h"

namespace kz {

class DebugRequest : public BaseRequest {
 public:
  // The values the server adds to.
  enum Kind : int {
    kEnergy = 1,
    kFreeTowerGames = 2,
    kGold = 3,
    kCrystal = 4,
    kExperience = 5,
    kLadder = 6,
  };

  static DebugRequest* getInstance() { return getRequest<DebugRequest>(); }

  void sendAddUserProperty(int kind, int value);

 private:
  friend class BaseRequest;
  DebugRequest() = default;
};

}  // namespace kz
