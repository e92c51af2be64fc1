#include "Classes/Systems/RandomSystem.h"

#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

RandomSystem* makeSystem() {
  auto* system = new RandomSystem();
  system->init();
  return system;
}

// Which slot takes which offset from the clock. Slots 4 and 7 are left as they are, so they go on from the
// last networked battle's seeds (or 4357); slot 9 is offset by 17.
constexpr std::pair<int, uint32_t> kSlotOffsets[] = {{5, 0}, {6, 1}, {0, 2}, {1, 3},
                                                     {2, 4}, {3, 5}, {8, 6}, {9, 17}};
// Seed words 0 and 1 both take t; word k takes t + k from then on.
constexpr uint32_t kSeedOffsets[RandomSystem::kSeedCount] = {0, 0, 2, 3, 4, 5, 6, 7};

}  // namespace

RandomSystem* RandomSystem::sharedRandomSystem() {
  static RandomSystem* system = makeSystem();
  return system;
}

RandomSystem* RandomSystem::sharedAIRandomSystem() {
  static RandomSystem* system = makeSystem();
  return system;
}

void RandomSystem::setupLocalRandomSystemSeed() {
  sharedRandomSystem()->seedFromTime(static_cast<uint32_t>(engine::Clock::wallSeconds()));
}

void RandomSystem::setupAIRandomSystemSeed() {
  sharedAIRandomSystem()->seedFromTime(static_cast<uint32_t>(engine::Clock::wallSeconds()));
}

bool RandomSystem::init() {
  engine::log("RandomSystem init");
  for (auto& random : randoms) random = engine::Ref<RandomMT>::adopt(new RandomMT());
  return true;
}

void RandomSystem::seedFromTime(uint32_t t) {
  for (int i = 0; i < kSeedCount; ++i) seeds[i] = t + kSeedOffsets[i];
  for (const auto& [slot, offset] : kSlotOffsets) randoms[slot]->initSeed(t + offset);
}

}  // namespace kz
