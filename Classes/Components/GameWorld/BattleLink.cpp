/*
 * Gives every board without a link the same stateless do-nothing object.
 */
#include "Classes/Components/GameWorld/BattleLink.h"

namespace kz {

BattleLink& BattleLink::none() {
  static BattleLink nowhere;
  return nowhere;
}

}  // namespace kz
