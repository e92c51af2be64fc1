#pragma once
// The moves that both kinds of board piece make the same way: the endless shake of a matched piece around
// its cell and the drop of a new piece into the board (a throw to the top of its column, the fall to its
// cell and one bounce). Plain functions that build actions; the caller runs and tags them.

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Selector.h"

namespace engine {
class Node;
class Object;
}  // namespace engine

namespace kz::TileMotion {

// Moves forever through the three points of one of four patterns picked at random (a look only, not one of
// the seeded streams), one move per `ActiveShakeRate` seconds.
engine::Action* shake(const engine::Point& base);

// The throw to `top` (a parabola, or a straight move in half the time when the piece already stands at
// that x), the fall to `target` over `steps` times `StartPositionToGameWorldDownDuration` times the
// slow-down, a bounce of `JumpTime` and `Jumpheight`, then the callback.
engine::Action* intoBoard(const engine::Node* piece, const engine::Point& top, const engine::Point& target,
                          int steps, int slowDown, engine::Object* callbackTarget,
                          engine::CallSelector callback);

}  // namespace kz::TileMotion
