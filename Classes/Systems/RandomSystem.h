#pragma once
// The random streams and seed words of one side of a battle. Every random choice of the board, the skills and
// the computer opponent is drawn from a slot here, so that devices sharing the seeds build the same boards.
// Two singletons, made on first use and never freed: the player's side and the computer opponent's.
//
// Slots (as their users draw them): 3 skill-tile creation, 4 skill targets, 7 attack drop cells, 9 one-off
// draws; 0, 1, 2, 5, 6 and 8 are seeded with the battle but drawn by nothing. Seed words are read by the
// board set-up: 0 this side's first board, 1 the mirror's, 2 main tiles, 3 wrap holds a fruit, 4 inner tiles,
// 7 attacks. Users read and write both directly.

#include <array>
#include <cstdint>

#include "Classes/Utils/RandomMT.h"
#include "Engine/Core/Object.h"

namespace kz {

class RandomSystem : public engine::Object {
 public:
  static constexpr int kRandomCount = 10;
  static constexpr int kSeedCount = 8;

  static RandomSystem* sharedRandomSystem();
  static RandomSystem* sharedAIRandomSystem();
  // Seed the two sides from the wall clock's seconds.
  static void setupLocalRandomSystemSeed();
  static void setupAIRandomSystemSeed();

  // Makes the ten streams, each seeded with 4357.
  virtual bool init();
  // Seeds the seed words and eight of the slots from t (whole seconds); slots 4 and 7 keep their state.
  void seedFromTime(uint32_t t);

  std::array<engine::Ref<RandomMT>, kRandomCount> randoms;
  std::array<uint32_t, kSeedCount> seeds{};
};

}  // namespace kz
