/*
 * Draws fruit ids and wrap decisions from five separately seeded random streams. The public reads
 * are thin pairings of one stream with one of three helpers: an id, a tile value or a yes-or-no
 * draw. Since a stream advances as it is read, adding, dropping or reordering reads changes what
 * later reads of that stream give.
 */
#include "Classes/Components/GameWorld/TileFactoryComponent.h"

#include "Engine/Core/Log.h"

namespace kz {

namespace {

// Scales a 32-bit draw to the range from 0 up to, but not including, 1.
constexpr double kTwoTo32 = 4294967296.0;

engine::Ref<RandomMT> seeded(uint32_t seed) {
  auto stream = engine::Ref<RandomMT>::adopt(new RandomMT());
  stream->initSeed(seed);
  return stream;
}

}  // namespace

TileFactoryComponent::TileFactoryComponent() = default;

bool TileFactoryComponent::init(uint32_t mainSeed, uint32_t wrapSeed, uint32_t innerSeed, uint32_t initSeed,
                                uint32_t attackSeed) {
  if (!Component::init()) return false;
  mainRandom_ = seeded(mainSeed);
  wrapRandom_ = seeded(wrapSeed);
  innerRandom_ = seeded(innerSeed);
  initRandom_ = seeded(initSeed);
  attackRandom_ = seeded(attackSeed);
  return true;
}

// The stream is asked before the empty check; an empty list gives id 0.
int TileFactoryComponent::pick(RandomMT* stream) const {
  const int index = stream->generateIndex(static_cast<int>(fruitIds_.size()));
  return fruitIds_.empty() ? 0 : fruitIds_[static_cast<size_t>(index)];
}

// With ids {3, 5, 8} and index 1 the value is 5 x 10 + 3 = 53. The list must stay below ten ids,
// or the count would carry into the id.
int TileFactoryComponent::pickValue(RandomMT* stream) const {
  const int index = stream->generateIndex(static_cast<int>(fruitIds_.size()));
  const int id = fruitIds_.empty() ? 0 : fruitIds_[static_cast<size_t>(index)];
  engine::log("Now the random is %d", index);
  engine::log("Now the result is %d", id);
  return id * kValueBase + static_cast<int>(fruitIds_.size());
}

// The comparison is strict: a draw of 2147483648 is exactly 0.5 and gives false, the next higher
// one gives true.
bool TileFactoryComponent::isOver(RandomMT* stream) const {
  return static_cast<double>(stream->generateUInt()) / kTwoTo32 > kWrapInnerThreshold;
}

int TileFactoryComponent::readTileId() { return randomTileId(); }
int TileFactoryComponent::readFruitID() { return randomFruitId(); }
// Not virtual, so it draws at random even on a factory that overrides readTileId.
int TileFactoryComponent::randomTileId() { return pick(mainRandom_); }
int TileFactoryComponent::randomFruitId() { return pickValue(mainRandom_); }
int TileFactoryComponent::readInitTileId() { return pick(initRandom_); }
int TileFactoryComponent::readInitFruitID() { return pickValue(initRandom_); }
// Shares the stream of the starting tiles, so the order of wrap checks and tile picks shapes the
// starting board.
bool TileFactoryComponent::isInitWrapHaveInner() { return isOver(initRandom_); }
bool TileFactoryComponent::isWrapHaveInner() { return isOver(wrapRandom_); }
int TileFactoryComponent::readInnerTileId() { return pick(innerRandom_); }
int TileFactoryComponent::readInnerFruitID() { return pickValue(innerRandom_); }
int TileFactoryComponent::getAttackEntityId() { return pick(attackRandom_); }
int TileFactoryComponent::getAttackFruitID() { return pickValue(attackRandom_); }

}  // namespace kz
