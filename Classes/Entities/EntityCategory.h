#pragma once
// The two codes of every board piece: what kind of piece it is (`GameEntity::category`, the payload key
// "category") and where it is in its life (`GameEntity::state`).

namespace kz {

enum EntityCategory : int {
  kCategoryNone = 0,   // not set by the factory yet
  kCategoryFruit = 1,  // the only kind that forms groups
  kCategoryWrap = 2,   // has hit points; may hold an inner fruit
  kCategorySkill = 3,  // a skill tile
  kCategoryItem = 4,   // an item taken into the battle
};

enum EntityState : int {
  // Created, not on the board yet (the next-tile preview); also a tile that an item covers.
  kEntityStateNew = 1,
  // On its way into the board.
  kEntityStateEntering = 2,
  // Resting in its cell: only settled pieces match, fall and are hit.
  kEntityStateSettled = 3,
  // Taken by a functional or by a fever clear and about to go; the pieces above it rest on it.
  kEntityStateHit = 4,
  // An attack fruit dropped in by the opponent, waiting for its appear animation.
  kEntityStateAppearing = 5,
};

}  // namespace kz
