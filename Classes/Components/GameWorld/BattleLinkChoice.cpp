/*
 * Picks a link from two flags, networked first: robotBattle counts only when networked, so a local
 * battle gets the relay.
 */
#include "Classes/Components/GameWorld/BattleLinkChoice.h"

#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Modles/BattleModle.h"

namespace kz {

BattleLink& chooseBattleLink(const BattleModle& battle, BattleLink& server, BattleLink& robot,
                             BattleLink& relay) {
  if (!battle.networked) return relay;
  return battle.robotBattle ? robot : server;
}

}  // namespace kz
