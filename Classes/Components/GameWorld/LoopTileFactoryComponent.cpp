/*
 * Replays a scripted list of ids through a cursor and, once the set number of passes is done,
 * falls back to the base's random draw. Both reads share that cursor, so a fruit value read also
 * uses up one id of the script.
 */
#include "Classes/Components/GameWorld/LoopTileFactoryComponent.h"

#include "Engine/Core/Values.h"

namespace kz {

namespace {

// An entry that is not a boxed integer reads as 0.
int idAt(engine::Array* ids, int index) {
  auto* id = dynamic_cast<engine::Integer*>(ids->objectAtIndex(static_cast<size_t>(index)));
  return id ? id->getValue() : 0;
}

int countOf(const engine::Array* ids) { return ids ? static_cast<int>(ids->count()) : 0; }

}  // namespace

int LoopTileFactoryComponent::next() { return idAt(loopIds_, cursor_++); }

int LoopTileFactoryComponent::restart() {
  cursor_ = 1;
  return idAt(loopIds_, 0);
}

// With three ids and a limit of 2, reads 1 to 6 come from the list; read 7 raises loopsDone_ to 2
// and draws at random, as do all later reads. A limit of 0 draws at random from the first read.
int LoopTileFactoryComponent::readTileId() {
  if (loopLimit_ == kLoopForever) return cursor_ < countOf(loopIds_) ? next() : restart();
  if (loopsDone_ >= loopLimit_) return TileFactoryComponent::readTileId();
  if (cursor_ < countOf(loopIds_)) return next();
  ++loopsDone_;
  return loopsDone_ == loopLimit_ ? TileFactoryComponent::readTileId() : restart();
}

// Random ids after the script also lack the kinds digit: id 4 gives 40.
int LoopTileFactoryComponent::readFruitID() { return readTileId() * kValueBase; }

}  // namespace kz
