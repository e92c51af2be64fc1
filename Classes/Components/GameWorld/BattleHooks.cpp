#include "Classes/Components/GameWorld/BattleHooks.h"

#include "Classes/Network/BattleRequest.h"

namespace kz {

namespace {

// The game server's side is the network client's battle requests.
BattleHooks withServer() {
  BattleHooks hooks;
  hooks.server.sendBattleAttackResult = [](engine::Array* results, int category, int functionalId, int kind) {
    BattleRequest::getInstance()->sendBattleAttackResult(results, category, functionalId, kind);
  };
  hooks.server.sendComboCount = [](int chain) { BattleRequest::getInstance()->sendComboCount(chain); };
  hooks.server.sendFeverEnd = [] { BattleRequest::getInstance()->sendFeverEnd(); };
  return hooks;
}

}  // namespace

BattleHooks& BattleHooks::shared() {
  static BattleHooks hooks = withServer();
  return hooks;
}

}  // namespace kz
