#pragma once
// The numbers that name a functional: the entity's `functionalId`, the payload key "functionalId" and the
// data tables' "Functional" columns. An id outside this table names nothing.

namespace kz {

enum FunctionalId : int {
  kFunctionalNone = 0,
  kFunctionalExplode = 1,
  kFunctionalFire = 2,
  kFunctionalFruitComp = 3,
  kFunctionalCross = 4,
  kFunctionalCross3 = 5,
  kFunctionalDetonate = 10,
  kFunctionalChangeNextFruit = 22,
  kFunctionalRemoveRow = 23,
  kFunctionalRemoveColumn = 24,
  kFunctionalFrostbolt = 100,
  kFunctionalPyroblast = 101,
  kFunctionalLgnition = 102,
  kFunctionalBeelzebub = 103,
  kFunctionalAttackDecrease = 104,
  kFunctionalRebirth = 105,
  kFunctionalTimeBomb = 106,
  kFunctionalBarriers = 107,
  kFunctionalVine = 108,
  kFunctionalMagnet = 109,
  kFunctionalExhaustion = 110,
};

}  // namespace kz
