/*
 * Builds two composite actions for a board piece, an endless shake and an entry into the board,
 * from the tuning values in KZConfig::gameConfig. Those values are read when the action is built,
 * so a later change does not reach an action already made. Nothing moves until the caller runs the
 * result.
 */
#include "Classes/Components/Entities/TileMotion.h"

#include <iterator>
#include <vector>

#include "Classes/Config/KZConfig.h"
#include "Classes/Utils/CCMoveParabolaTo.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Node.h"

namespace kz::TileMotion {

namespace {

// The three offsets of each shake pattern, around the piece's cell.
constexpr engine::Point kShakePatterns[4][3] = {
    {{-1.28f, -1.28f}, {3.84f, 0}, {-2.56f, 1.28f}},
    {{-2.56f, -1.28f}, {0, 3.84f}, {2.56f, -1.28f}},
    {{-1.28f, 2.56f}, {3.84f, 0}, {-2.56f, -2.56f}},
    {{1.28f, -0.56f}, {2.56f, 3.84f}, {-3.84f, -2.56f}},
};
constexpr unsigned kBounces = 1;

}  // namespace

engine::Action* shake(const engine::Point& base) {
  const long pattern = engine::Random::lrand48() % 4;
  engine::log("sadfasdfasdfasdfas  asdfasdf  asdfas %ld", pattern);
  const float rate = KZConfig::gameConfig.ActiveShakeRate;
  std::vector<engine::FiniteTimeAction*> moves;
  moves.reserve(std::size(kShakePatterns[pattern]));
  for (const engine::Point& offset : kShakePatterns[pattern]) {
    // Targets are absolute, each counted from the base and not from the previous point, so the
    // loop does not drift: with base.x at 100 the first pattern visits x 98.72, 103.84 and 97.44.
    moves.push_back(engine::MoveTo::create(rate, {base.x + offset.x, base.y + offset.y}));
  }
  return engine::RepeatForever::create(engine::Sequence::createWithArray(moves));
}

engine::Action* intoBoard(const engine::Node* piece, const engine::Point& top, const engine::Point& target,
                          int steps, int slowDown, engine::Object* callbackTarget,
                          engine::CallSelector callback) {
  const GameConfig& tuning = KZConfig::gameConfig;
  const float throwTime = tuning.StartPositionToGameWorldParabolaDuration;
  engine::FiniteTimeAction* toTop =
      piece->getPositionX() == top.x
          ? static_cast<engine::FiniteTimeAction*>(engine::MoveTo::create(throwTime / 2, top))
          : CCMoveParabolaTo::create(throwTime, top);
  // The time grows with the steps, which keeps the speed even: 4 steps at 0.05 s each with a
  // slowDown of 2 take 4 * (0.05 * 2) = 0.4 s.
  const float fallTime = static_cast<float>(steps) *
                         (tuning.StartPositionToGameWorldDownDuration * static_cast<float>(slowDown));
  // The jump has the same target as the fall, so the piece bounces in place before the callback
  // comes.
  return engine::Sequence::create(
      {toTop, engine::MoveTo::create(fallTime, target),
       engine::JumpTo::create(tuning.JumpTime, target, tuning.Jumpheight, kBounces),
       engine::CallFunc::create(callbackTarget, callback)});
}

}  // namespace kz::TileMotion
