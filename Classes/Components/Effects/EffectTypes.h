#pragma once
// The two codes by which the board asks for its animations on the bus: the "type" of a board-wide effect
// (bus 33) and the "effectId" of a special tile's effect (bus 36). The player's board dispatcher plays
// them; any other value plays nothing. Skill and item rows name their effect type by number, so a value
// read from a data table is one of these or nothing.

namespace kz {

enum GlobalEffectType : int {
  // Effect objects that the dispatcher starts and that keep themselves until they end.
  kGlobalEffectPyroblast = 6,
  kGlobalEffectFrostbolt = 7,
  kGlobalEffectStrawberry = 8,
  kGlobalEffectCrush = 9,
  kGlobalEffectRebirth = 14,
  kGlobalEffectExhaustion = 15,
  kGlobalEffectMagnet = 16,
  kGlobalEffectBeelzebub = 17,
  kGlobalEffectLgnition = 18,
  kGlobalEffectTimeBomb = 19,
  kGlobalEffectBarriers = 20,
  kGlobalEffectVine = 21,
  kGlobalEffectRow = 30,
  kGlobalEffectColumn = 31,
  kGlobalEffectReadyGo = 35,
  // Effects that the dispatcher plays itself (13 plays nothing).
  kGlobalEffectLandBomb = 10,
  kGlobalEffectFireExplode = 11,
  kGlobalEffectFruitExplode = 12,
  kGlobalEffectFruitCompExplode = 13,
  kGlobalEffectWrapFruitDisappear = 22,
  kGlobalEffectSkill = 23,
  kGlobalEffectTileExplode = 39,
};

enum SpecialEffectId : int {
  // A special tile's own effect (the "Effect" of its fuse row).
  kSpecialEffectExplode = 1,
  kSpecialEffectFire = 2,
  kSpecialEffectFruitComp = 3,
  kSpecialEffectCross = 4,
  kSpecialEffectCross3 = 5,
  // One cell that a falling fire passes.
  kSpecialEffectFireStep = 24,
};

}  // namespace kz
