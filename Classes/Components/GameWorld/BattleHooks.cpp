/*
 * Builds the process-wide hook table on first use, then reuses it.
 */
#include "Classes/Components/GameWorld/BattleHooks.h"

namespace kz {

BattleHooks& BattleHooks::shared() {
  static BattleHooks hooks;
  return hooks;
}

}  // namespace kz
