#pragma once
// What the battle exchange and the fever ask of the game server's battle requests (`kz::BattleRequest`). A
// request left empty sends nothing. One instance for the process, main thread only.

#include <functional>

namespace engine {
class Array;
}  // namespace engine

namespace kz {

struct BattleHooks {
  static BattleHooks& shared();

  // kz::BattleRequest, during a battle against another player; bound to it from the start.
  struct Server {
    std::function<void(engine::Array* results, int category, int functionalId, int kind)>
        sendBattleAttackResult;
    std::function<void(int chain)> sendComboCount;
    std::function<void()> sendFeverEnd;
  } server;
};

}  // namespace kz
