#pragma once
// What the functionals ask of other sources beyond the board's own hooks (BoardHooks): the wrapping reports
// and skill uses of the battle requests, the tile factory's attack fruit and the entity factory that wraps a
// tile. Each link is set once by the part that provides it; an unset link does nothing
// (and the wrapping link wraps nothing), so the functionals run on a bare board in tests.

#include <functional>

namespace engine {
class Array;
}

namespace kz {

class GameEntity;
class GameWorldContentComponent;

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
  // The attack fruit of the board's owner layer's tile factory.
  std::function<int(GameWorldContentComponent*)> attackEntityId;
  // Replaces the entity in its cell by a wrap of the wrap id holding the entity's fruit (a new fruit of the
  // same id and functional, or a wrap's inner tile), and returns the wrap and its inner tile; null when the
  // entity cannot be wrapped.
  std::function<GameEntity*(GameEntity* entity, int wrapId, GameWorldContentComponent* board,
                            bool computerBoard, GameEntity** inner)>
      wrapTile;
  // The tile a wrap's WrapComponent holds, or null.
  std::function<GameEntity*(GameEntity* wrap)> innerTile;

  static FunctionalLinks& shared() {
    static FunctionalLinks links;
    return links;
  }
};

}  // namespace kz
