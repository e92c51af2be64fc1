#pragma once
// The pets: the "Pet", "Talent" and "PetAnimation" tables, the pet of the other side of a battle, and how a
// talent changes a battle rule on either side. The player's own pet and its talent values are held by the
// player record. Owned by the model registry; holds no state of its own.

#include <string>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

class PetModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kPet;

  bool init() override;

  // A value changed by the first function of a talent, when that talent is the side's: the player's pet's
  // talent with the player record's values (value type 2 flat, any other a percentage), or on the computer's
  // side the pet id from getPetAIID taken as talent id, with its "Talent" row (value type 1 a percentage,
  // any other flat). Percentages are reckoned in reals and truncated.
  static int withTalent(int value, int talentId, bool isPlayer);

  // Rows, or null.
  DictionaryData* getPetData(int petId) const;
  DictionaryData* getTalentData(int talentId) const;
  DictionaryData* getPetAnimationData(int petId) const;

  // "Pet" columns, as reals; a missing row reads as 0.
  float getPetId(int petId) const { return petColumn(petId, "Id"); }
  float getPetName(int petId) const { return petColumn(petId, "Name"); }
  float getPetType(int petId) const { return petColumn(petId, "Type"); }
  float getPetRes(int petId) const { return petColumn(petId, "Res"); }
  float getPetAvatar(int petId) const { return petColumn(petId, "Avatar"); }
  float getPetMoneyType(int petId) const { return petColumn(petId, "MoneyType"); }
  float getPetMoney(int petId) const { return petColumn(petId, "Money"); }
  float getPetCanbeUnlock(int petId) const { return petColumn(petId, "CanbeUnlock"); }
  float getPetUnlockNeedLevel(int petId) const { return petColumn(petId, "UnlockNeedLevel"); }
  float getPetCanBeChoose(int petId) const { return petColumn(petId, "CanBeChoose"); }
  // The width and height of the pet figure.
  float getPetWeight(int petId) const { return petColumn(petId, "Weight"); }
  float getPetHeight(int petId) const { return petColumn(petId, "Height"); }
  int getPetTalent(int petId) const;

  // "Talent" columns; a missing row reads as 0.
  int getTalentFunc1Type(int talentId) const { return talentColumn(talentId, "Func1Type"); }
  int getTalentFunc1ValueType(int talentId) const { return talentColumn(talentId, "Func1ValueType"); }
  int getTalentFunc1Value(int talentId) const { return talentColumn(talentId, "Func1Value"); }
  int getTalentFunc2Type(int talentId) const { return talentColumn(talentId, "Func2Type"); }
  int getTalentFunc2ValueType(int talentId) const { return talentColumn(talentId, "Func2ValueType"); }
  int getTalentFunc2Value(int talentId) const { return talentColumn(talentId, "Func2Value"); }
  // The localised text of the talent's "Desc".
  std::string getTalentDesc(int talentId) const;

  // The other side's pet: the opponent's in a networked battle that has one, else the pet of the current
  // tower floor's monster (0 without its row).
  int getPetAIID() const;

 private:
  static float petColumn(int petId, const char* name);
  static int talentColumn(int talentId, const char* name);
};

}  // namespace kz
