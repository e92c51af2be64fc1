/*
 * Reads a side's talent into a small value, then applies that value to counts and reals. When the
 * models are missing or the id differs, `of` returns with `present` false, and lowered and raised
 * then hand back their input unchanged.
 */
#include "Classes/Components/GameWorld/BattleTalent.h"

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PetModle.h"
#include "Classes/Modles/UserModle.h"

namespace kz {

namespace {

constexpr int kPlayerFlat = 2;
constexpr int kComputerPercent = 1;
constexpr double kPercent = 100.0;
// The player record's talent list: Func1Type, Func1ValueType, Func1Value, ...
constexpr size_t kValueTypeIndex = 1;
constexpr size_t kValueIndex = 2;

}  // namespace

BattleTalent BattleTalent::of(int talentId, bool isPlayer) {
  const ModleFactory* models = ModleFactory::shardModleFactory();
  BattleTalent talent;
  if (isPlayer) {
    const auto* player = models->modle<UserModle>();
    if (!player || player->talentId != talentId) return talent;
    talent.flat = player->getTalentValue(kValueTypeIndex) == kPlayerFlat;
    talent.value = player->getTalentValue(kValueIndex);
  } else {
    const auto* pets = models->modle<PetModle>();
    if (!pets || pets->getPetAIID() != talentId) return talent;
    talent.flat = pets->getTalentFunc1ValueType(talentId) != kComputerPercent;
    talent.value = pets->getTalentFunc1Value(talentId);
  }
  talent.present = true;
  return talent;
}

// With count 5, a flat 2 leaves 3, and 30 per cent leaves 3.5, cut to 3.
int BattleTalent::lowered(int count) const {
  if (!present) return count;
  return flat ? count - static_cast<int>(value) : static_cast<int>(count * (1 - value / kPercent));
}

// Only the flat branch uses flatScale: base 10, value 2 and scale 0.5 give 11.
double BattleTalent::raised(double base, double flatScale) const {
  if (!present) return base;
  return flat ? base + value * flatScale : base * (value / kPercent + 1);
}

}  // namespace kz
