// Pets and talents, the tower and its computer opponents, and the robots of match-making.

#include <algorithm>
#include <set>

#include "Tests/Data/Checker/Rules.h"

namespace datacheck {
namespace {

// Talent ids that change a battle rule; a computer opponent's pet id is read as its talent id.
const std::set<long> kRuleTalents = {3, 4, 6, 7, 8, 9};
// Used both as the last pet id that must exist and as the upper limit for pet ids and avatar
// kinds.
constexpr long kLargestAvatar = 3;   // avatar pictures exist for pets (head ids) 1 to 3
constexpr double kScoreReach = 1e9;  // robots are fielded for every score in this range either way

// Accepts plain digits only: "120" passes, while "", "-5", "1.0" and " 7" fail. Comparing the
// characters directly keeps the answer independent of the locale.
bool isDecimal(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Ties the pet tables together: ids 1 to 3 must all exist and no others may, and each pet needs a
// rule-changing talent and a row of animations.
void checkPets(Context& context) {
  for (long id = 1; id <= kLargestAvatar; ++id) {
    if (!context.data.row("Pet", id))
      context.fail("Pet", "pet " + std::to_string(id) + " must exist (a head id)");
  }
  for (const Row& pet : context.data.rows("Pet")) {
    if (pet.id() < 1 || pet.id() > kLargestAvatar)
      context.fail(pet.place(), "pets are 1 to 3, one per avatar");
    // needRow comes first, so a talent that does not exist is reported once and not also as one
    // that changes no rule.
    if (context.needRow(pet, "Talent", "Talent") && !kRuleTalents.count(pet.integer("Talent")))
      context.fail(at(pet, "Talent"), "changes no battle rule (talents 3, 4, 6, 7, 8, 9 do)");
    for (const char* size : {"Weight", "Height"}) {
      if (pet.real(size) <= 0) context.fail(at(pet, size), "the pet figure's size must be above 0");
    }
    // The cast drops the fraction, so 3.5 counts as kind 3 and 0.5 as kind 0, which is refused.
    // namedAssets converts the column the same way.
    const long avatar = static_cast<long>(pet.real("Avatar"));
    if (avatar < 1 || avatar > kLargestAvatar)
      context.fail(at(pet, "Avatar"), "must be an avatar kind 1 to 3");
    if (!context.data.row("PetAnimation", pet.id())) context.fail(pet.place(), "has no PetAnimation row");
  }
  for (const Row& animations : context.data.rows("PetAnimation")) {
    for (const char* column : {"Stay", "Talk", "Attack", "BeAttack", "Crit", "Becrited", "Hold", "Lose",
                               "Victory", "SelfAttack", "SelfBeAttack", "SelfCrit", "SelfBecrited"}) {
      if (animations.text(column).empty())
        context.fail(at(animations, column), "names no layout (the tutorials need \"Talk\" too)");
    }
  }
  for (long talent : kRuleTalents) {
    if (!context.data.row("Talent", talent))
      context.fail("Talent",
                   "talent " + std::to_string(talent) + " must exist (a computer pet id may name it)");
  }
  for (const Row& talent : context.data.rows("Talent")) {
    const long type1 = talent.integer("Func1ValueType");
    if (type1 != 1 && type1 != 2)
      context.fail(at(talent, "Func1ValueType"), "must be 1 (per cent) or 2 (flat)");
    const long type2 = talent.integer("Func2ValueType");
    const bool second =
        talent.integer("Func2Type") != 0 || talent.id() == 6;  // 6 also strengthens special tiles
    // A second function in use needs type 1 or 2, an unused one needs 0. Talent 6 counts as in use
    // even with Func2Type 0, so there a Func2ValueType of 0 is reported.
    if (second ? (type2 != 1 && type2 != 2) : type2 != 0)
      context.fail(at(talent, "Func2ValueType"),
                   second ? "must be 1 (per cent) or 2 (flat)" : "must be 0 when unused");
    context.needKey(talent, "Desc");
  }
}

// Checks the floors, then their monsters, then the settings in Pve. The floors are walked in table
// order, because the level limit is compared with that of the row before.
void checkTower(Context& context) {
  const std::vector<Row> floors = context.data.rows("Tower");
  const std::vector<Row> monsters = context.data.rows("TowerMonster");
  if (floors.empty()) context.fail("Tower", "needs at least floor 1 (the offline game plays it)");
  if (monsters.size() != floors.size()) context.fail("TowerMonster", "needs exactly one row per Tower floor");
  // Starts below the smallest valid limit of 1, so the first floor cannot count as falling. Limits
  // of 5, 5, 8 pass; 5, 8, 7 reports the third floor, and the next is then compared with 7.
  long previousLimit = 0;
  for (const Row& floor : floors) {
    if (floor.integer("Floor") != floor.id())
      context.fail(at(floor, "Floor"), "must be " + std::to_string(floor.id()));
    const long limit = floor.integer("PlayerLevelLimit");
    if (limit < 1 || !context.data.row("LevelExp", limit))
      context.fail(at(floor, "PlayerLevelLimit"), "must be a player level");
    if (limit < previousLimit) context.fail(at(floor, "PlayerLevelLimit"), "falls below the floor before");
    previousLimit = limit;
    // Zero means no reward. The order of the conditions matters: needRow must confirm the skill
    // before the row is looked up again and dereferenced.
    if (floor.integer("FirstPlayRewardSkillId") != 0 &&
        context.needRow(floor, "FirstPlayRewardSkillId", "Skill") &&
        context.data.row("Skill", floor.integer("FirstPlayRewardSkillId"))->integer("Level") != 1)
      context.fail(at(floor, "FirstPlayRewardSkillId"), "a first clear teaches a skill: give its level 1");
    for (const char* column : {"RewardSkillBookId1", "RewardSkillBookId2", "RewardSkillBookId3"}) {
      if (floor.integer(column) != 0) context.needRow(floor, column, "SkillBook");
    }
    for (const char* column : {"RewardExp", "RewardMoney"}) {
      // Looks at the text and not at a converted number, so that a form such as "10.0" is refused
      // as well.
      if (!isDecimal(floor.text(column)))
        context.fail(at(floor, column), "must be a whole number (the server reads it)");
    }
  }
  for (const Row& monster : monsters) {
    context.needRow(monster, "AI", "AI");
    context.needRow(monster, "PetId", "Pet");
    // A separate lookup, since a row in Pet does not prove that one exists in PetAnimation.
    if (!context.data.row("PetAnimation", monster.integer("PetId")))
      context.fail(at(monster, "PetId"), "has no PetAnimation row");
    context.needKey(monster, "Name");
    context.needKey(monster, "Desc");
    if (monster.text("Icon").empty()) context.fail(at(monster, "Icon"), "names no picture");
  }
  // Only the first row of Pve is looked at, and front() relies on the table having one.
  const Row pve = context.data.rows("Pve").front();
  if (pve.integer("PveFreeGameCount") < 1) context.fail(at(pve, "PveFreeGameCount"), "must be at least 1");
  if (pve.integer("RestoreNeedTime") < 1)
    context.fail(at(pve, "RestoreNeedTime"), "must be above 0 (a divisor)");
  if (pve.integer("PvePayMoney") < 0) context.fail(at(pve, "PvePayMoney"), "must not be negative");
}

// Checks the computer opponents first, then the robot ranges that refer to them by id.
void checkOpponents(Context& context) {
  for (const Row& ai : context.data.rows("AI")) {
    if (ai.real("Agility") <= 0) context.fail(at(ai, "Agility"), "the seconds between drops must be above 0");
    if (ai.real("JudgeFail") < 0 || ai.real("JudgeFail") > 1)
      context.fail(at(ai, "JudgeFail"), "must be 0 to 1");
    if (ai.real("UpSoilDuration") <= 0) context.fail(at(ai, "UpSoilDuration"), "must be above 0");
    if (ai.integer("SkillTriggerCondition") < 1)
      context.fail(at(ai, "SkillTriggerCondition"), "must be at least 1");
    std::set<long> skills;
    for (const char* column : {"Skill1", "Skill2", "Skill3"}) {
      const long id = ai.integer(column);
      // Zero is an empty slot, so several empty slots are no repeat. The item loop below works the
      // same way.
      if (id == 0) continue;
      if (!skills.insert(id).second) context.fail(at(ai, column), "repeats a skill");
      // The second lookup is dereferenced, so needRow has to succeed before it.
      if (context.needRow(ai, column, "Skill") && context.data.row("Skill", id)->integer("Target") != 1)
        context.fail(at(ai, column),
                     "the computer uses no skill on itself: give it \"Target\" 1 skills only");
    }
    std::set<long> items;
    for (const char* column : {"Item1", "Item2", "Item3"}) {
      const long id = ai.integer(column);
      if (id == 0) continue;
      if (!items.insert(id).second)
        context.fail(at(ai, column), "repeats an item (the computer files them by id)");
      context.needRow(ai, column, "Item");
    }
  }
  // The highest score covered so far. Starting at the bottom of the range forces the first row to
  // begin at -1000000000 or lower.
  double reached = -kScoreReach;
  for (const Row& robots : context.data.rows("PvpRobot")) {
    const double low = robots.real("ScoreMin");
    const double high = robots.real("ScoreMax");
    if (low > high) context.fail(robots.place(), "ScoreMin is above ScoreMax");
    // Ranges may touch or overlap: after a row ending at 1000, a ScoreMin of 1000 passes and 1001
    // is reported. Rows therefore have to stand in rising order.
    if (low > reached) context.fail(at(robots, "ScoreMin"), "leaves scores without a robot below it");
    // Taking the maximum keeps a range that lies inside an earlier one from pulling the mark back.
    reached = std::max(reached, high);
    const std::string ids = robots.text("RobotIds");
    // Cuts the list at its commas: "3,7" gives "3" and "7". An empty text, a doubled comma or a
    // comma at either end gives an empty piece, which isDecimal refuses.
    size_t start = 0;
    while (true) {
      const size_t comma = ids.find(',', start);
      const std::string piece =
          ids.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      // Must come before std::stol, which throws on text that does not start with a number. The id
      // is handed to needRow separately because the column holds a whole list.
      if (!isDecimal(piece))
        context.fail(at(robots, "RobotIds"), "must be AI ids separated by single commas");
      else
        context.needRow(robots, "RobotIds", "AI", std::stol(piece));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  if (reached < kScoreReach) context.fail("PvpRobot", "the score ranges must reach up to 1000000000");
}

}  // namespace

// Entry point for these tables, called from checkData after the board and skill checks.
void checkCampaign(Context& context) {
  checkPets(context);
  checkTower(context);
  checkOpponents(context);
}

}  // namespace datacheck
