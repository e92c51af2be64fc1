/*
 * Answers pet and talent questions from the data tables and applies talents to battle values. For
 * the player, withTalent reads the talent held by the user model; for the other side, it finds the
 * pet through getPetAIID and reads the talent row. The other models are looked up at each call,
 * since the tower model is registered after this one and would still be null during init.
 */
#include "Classes/Modles/PetModle.h"

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/LocalizeSystem.h"

namespace kz {

namespace {

// The player's talent values: 2 a flat amount, any other a percentage. The "Talent" rows read for the
// computer: 1 a percentage, any other a flat amount.
constexpr int kPlayerFlat = 2;
constexpr int kComputerPercent = 1;
// Places of the first function's value type and value in the player's talent list.
constexpr size_t kValueTypeIndex = 1;
constexpr size_t kValueIndex = 2;

// The cast drops the fraction: 50 with 25 percent is 62.5 and gives 62.
int withPercent(int value, int percent) { return static_cast<int>(value * (1.0 + percent / 100.0)); }

ModleFactory& factory() { return *ModleFactory::shardModleFactory(); }

}  // namespace

bool PetModle::init() {
  if (!BaseModle::init()) return false;
  return true;
}

// Returns the value unchanged unless the chosen side has exactly this talent, so callers can ask
// without checking first. A flat 10 turns 200 into 210, a 50 percent talent turns it into 300.
int PetModle::withTalent(int value, int talentId, bool isPlayer) {
  if (isPlayer) {
    const UserModle* player = factory().modle<UserModle>();
    if (!player || player->talentId != talentId) return value;
    const int amount = player->getTalentValue(kValueIndex);
    return player->getTalentValue(kValueTypeIndex) == kPlayerFlat ? value + amount
                                                                  : withPercent(value, amount);
  }
  const PetModle* pets = factory().modle<PetModle>();
  // The pet id is compared directly with the talent id, so on this side both share one numbering.
  if (!pets || pets->getPetAIID() != talentId) return value;
  const int amount = talentColumn(talentId, "Func1Value");
  return talentColumn(talentId, "Func1ValueType") == kComputerPercent ? withPercent(value, amount)
                                                                      : value + amount;
}

DictionaryData* PetModle::getPetData(int petId) const { return tableRow(DataTable::kPet, petId); }
DictionaryData* PetModle::getTalentData(int talentId) const { return tableRow(DataTable::kTalent, talentId); }
DictionaryData* PetModle::getPetAnimationData(int petId) const {
  return tableRow(DataTable::kPetAnimation, petId);
}

int PetModle::getPetTalent(int petId) const { return rowInt(DataTable::kPet, petId, "Talent"); }

std::string PetModle::getTalentDesc(int talentId) const {
  // The Desc column holds a key; the text shown comes from the localisation lookup.
  return LocalizeSystem::sharedLocalizeSystem()->getString(rowText(DataTable::kTalent, talentId, "Desc"));
}

int PetModle::getPetAIID() const {
  const BattleModle* battle = factory().modle<BattleModle>();
  // In a networked battle the other side is a real opponent with a pet of its own; otherwise, or
  // while no opponent is set, the monster of the player's current tower floor decides. Without
  // that monster the answer is 0.
  if (battle && battle->networked && battle->opponent) return battle->opponent->petId;
  const UserModle* player = factory().modle<UserModle>();
  const PveModle* tower = factory().modle<PveModle>();
  if (!player || !tower) return 0;
  const DictionaryData* monster = tower->getTowerFloorMonsterData(player->currentFloor);
  return monster ? monster->getInt("PetId") : 0;
}

float PetModle::petColumn(int petId, const char* name) { return rowFloat(DataTable::kPet, petId, name); }

int PetModle::talentColumn(int talentId, const char* name) {
  return rowInt(DataTable::kTalent, talentId, name);
}

}  // namespace kz
