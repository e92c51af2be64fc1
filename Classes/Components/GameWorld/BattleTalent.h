#pragma once
// The first function of a side's pet talent, as the battle exchange and the fever apply it to reals. On the
// player's side the talent is the current pet's, with the player record's values, and only value type 2 is
// flat; on the computer's side the computer's pet id is the talent id, read from the talent table, and only
// value type 1 is a percentage. With the data's value types 1 and 2 the two sides agree.

namespace kz {

// Talent ids that the exchange and the fever read.
enum BattleTalentId {
  kTalentIncomingAttack = 3,
  kTalentSoilDecrease = 8,
  kTalentFeverWindow = 9,
};

struct BattleTalent {
  bool present = false;  // the side's talent is this one
  bool flat = false;     // an amount, else a percentage
  double value = 0;

  // The talent of the player's side (isPlayer) or the computer's, when its id is the one asked for.
  static BattleTalent of(int talentId, bool isPlayer);

  // value taken off (flat) or value per cent taken off (percentage); the count is truncated.
  int lowered(int count) const;
  // value added (flat, times the scale) or value per cent added.
  double raised(double base, double flatScale = 1) const;
};

}  // namespace kz
