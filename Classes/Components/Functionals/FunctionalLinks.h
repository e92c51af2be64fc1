#pragma once
// What the functionals ask of other sources beyond the board's own hooks (BoardHooks): the wrapping reports
// and skill uses of the battle requests. They are filed when the library
// loads (FunctionalLinks.cpp); a test may replace them, and an empty link does nothing.

#include <functional>

namespace engine {
class Array;
}

namespace kz {

struct FunctionalLinks {
  // Wrapping reports: to the server (player's boards online) and to the local relay (computer's board).
  std::function<void(int, engine::Array*)> sendPackEntities;
  std::function<void(int, engine::Array*)> sendLocalPackEntities;
  std::function<void(engine::Array*)> sendLocalUnPackEntities;
  // Skill use: BattleRequest::sendSkillAttack, LocalBattleRequest::sendSkillAttackAI and sendAISkillAttack
  // (skill id, column, row).
  std::function<void(int, int, int)> sendSkillAttack;
  std::function<void(int, int, int)> sendSkillAttackAI;
  std::function<void(int, int, int)> sendAISkillAttack;
  static FunctionalLinks& shared() {
    static FunctionalLinks links;
    return links;
  }
};

}  // namespace kz
