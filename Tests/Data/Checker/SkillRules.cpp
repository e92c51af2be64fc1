// Skills and skill books.

#include <algorithm>
#include <climits>
#include <set>

#include "Tests/Data/Checker/Play.h"
#include "Tests/Data/Checker/Rules.h"

namespace datacheck {
namespace {

// The board-wide effect each skill functional plays before it runs; 104 has none of its own and runs
// after the strawberry (8) or coconut (9) effect.
const std::map<long, std::set<long>> kEffectsOf = {{100, {7}},    {101, {6}},  {102, {18}}, {103, {17}},
                                                   {104, {8, 9}}, {105, {14}}, {106, {19}}, {107, {20}},
                                                   {108, {21}},   {109, {16}}, {110, {15}}};
// Functionals with a timer of their own; a skill may carry one at most.
const std::set<long> kTimed = {100, 101, 103, 104, 107, 108, 109, 110};
// On the computer's board these write the shared battle state and would hit the player: it must ignore them.
const std::set<long> kIgnoredByComputer = {102, 103, 104, 107, 110};
// The check of Target takes 1 to 3 as one range from kOpponent to kBoth, so these values must stay
// consecutive and in this order.
constexpr long kOpponent = 1;
constexpr long kSelf = 2;
constexpr long kBoth = 3;
constexpr long kNoTarget = 2;           // "ExecuteType" without a target cell
constexpr long kLargestSkillId = 4095;  // skill ids travel in 12 bits of a board word

// Gives 0 when LevelExp has no rows; every RequireLevel then fails its check, as no level lies
// between 1 and 0.
long largestLevel(const DataSet& data) {
  long largest = 0;
  for (const Row& level : data.rows("LevelExp")) largest = std::max(largest, level.id());
  return largest;
}

// The slot's first Param column is numbered `first`, and n counts from 1 within the slot: with
// first = 4, n = 2 reads Param5. Functionals 100 and 109 pass through the default case without a
// limit on their parameters.
void checkParameters(Context& context, const Row& skill, long functional, int first) {
  const auto param = [&](int n) { return skill.integer("Param" + std::to_string(first + n - 1)); };
  const auto column = [&](int n) { return at(skill, "Param" + std::to_string(first + n - 1)); };
  // Both bounds are inclusive: 1 to 6 refuses 0 and 7. LONG_MAX as the upper bound means no upper
  // limit, and the message then says "or more".
  const auto range = [&](int n, long low, long high, const char* meaning) {
    if (param(n) < low || param(n) > high)
      context.fail(column(n), std::string(meaning) + " must be " + std::to_string(low) +
                                  (high == LONG_MAX ? " or more" : " to " + std::to_string(high)));
  };
  switch (functional) {
    case 101:
      range(1, 1, LONG_MAX, "the number of fruits");
      break;
    case 102:
      range(1, 1, LONG_MAX, "the number of ignited tiles");
      break;
    case 103:
      range(1, 1, 6, "the column shift");
      break;
    case 104:
      range(2, 1, LONG_MAX, "the attack taken off");
      break;
    case 105:
      range(1, 1, LONG_MAX, "the number of rows");
      break;
    case 106:
      range(1, 1, 9, "the countdown (digit pictures Time1 to Time9)");
      break;
    case 107:
      range(1, 1, LONG_MAX, "the barrier's strength");
      range(2, 1, 255, "the attack given back");
      break;
    case 108:
      range(1, 1, LONG_MAX, "the number of rows");
      range(2, 1, LONG_MAX, "the number of wraps kept");
      break;
    case 110:
      range(1, 2, LONG_MAX, "the slow-down factor");
      break;
    default:
      break;
  }
}

// No rule returns early, so one row can collect many findings in a single run. The functionals are
// gathered first because the rules on effect, wrap, target cell, computer and target all depend on
// the set.
void checkSkill(Context& context, const Row& skill, long maxLevel) {
  const DataSet& data = context.data;
  if (skill.id() < 1 || skill.id() > kLargestSkillId)
    context.fail(skill.place(), "a skill id must be 1 to 4095");
  const long trigger = skill.integer("Trigger");
  // The rules go from coarse to fine: a Trigger below 1 is not looked up, and whether the fruit is
  // in play is asked only once its row is known to exist. A bad Trigger thus gives one finding,
  // not several.
  if (trigger < 1) {
    context.fail(at(skill, "Trigger"), "must be a fruit id (the skill is created by that fruit's groups)");
  } else if (context.needRow(skill, "Trigger", "Fruit")) {
    const std::vector<long> kinds = fruitsInPlay(data, skill.integer("RequireLevel"));
    if (std::find(kinds.begin(), kinds.end(), trigger) == kinds.end())
      context.fail(at(skill, "Trigger"), "fruit " + std::to_string(trigger) + " is not in play at level " +
                                             std::to_string(skill.integer("RequireLevel")));
  }

  std::set<long> functionals;
  int timed = 0;
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string column = "Functional" + std::to_string(slot);
    const long functional = skill.integer(column);
    // 0 marks an unused slot. Slots may be left empty in any position, as long as one of the three
    // is filled.
    if (functional == 0) continue;
    // Skipping an unknown functional keeps the set down to keys of kEffectsOf; without that, the
    // at() call in the effect check below would throw.
    if (!kEffectsOf.count(functional)) {
      context.fail(at(skill, column), "a skill runs functionals 100 to 110 only");
      continue;
    }
    if (!functionals.insert(functional).second) context.fail(at(skill, column), "repeats a functional");
    // Counts slots, not distinct functionals: 100 in two slots is reported both as a repeat and as
    // more than one timed functional.
    timed += kTimed.count(functional);
    // Each slot owns three Param columns: slot 1 starts at Param1, slot 2 at Param4 and slot 3 at
    // Param7.
    checkParameters(context, skill, functional, 3 * slot - 2);
  }
  if (functionals.empty()) context.fail(skill.place(), "has no functional");
  if (timed > 1) context.fail(skill.place(), "carries more than one timed functional");

  const long effect = skill.integer("Effect");
  bool effectFits = false;
  // One matching functional is enough. A skill with 101 and 102 may carry effect 6 or 18, and one
  // with 104 alone may carry 8 or 9. A skill without functionals is left out below, as that was
  // reported already.
  for (long functional : functionals) effectFits = effectFits || kEffectsOf.at(functional).count(effect);
  if (!functionals.empty() && !effectFits)
    context.fail(at(skill, "Effect"),
                 "is not the board-wide effect of its functional (the skill would never run)");
  if (effect != 0) context.needRow(skill, "Effect", "Effect");

  // Functionals 100, 101 and 108 must name a wrap, so WrapId 0 is looked up and reported for them.
  // Other skills are checked only if they name one.
  const bool wraps = functionals.count(100) || functionals.count(101) || functionals.count(108);
  if (wraps || skill.integer("WrapId") != 0) {
    // needRow has to stay on the left of the &&: the row is dereferenced on the right, which is
    // allowed only once it is known to exist.
    if (context.needRow(skill, "WrapId", "Wrap") &&
        data.row("Wrap", skill.integer("WrapId"))->integer("RandCreate"))
      context.fail(at(skill, "WrapId"), "a skill's wrap must not be a soil (RandCreate 0)");
  }
  if ((functionals.count(100) || functionals.count(106)) && skill.integer("ExecuteType") == kNoTarget)
    context.fail(at(skill, "ExecuteType"), "functionals 100 and 106 need a target cell (not 2)");
  // One functional from the list is enough to require AIIgnore 1, whatever the other slots hold.
  bool ignored = false;
  for (long functional : functionals) ignored = ignored || kIgnoredByComputer.count(functional);
  if (ignored && skill.integer("AIIgnore") != 1)
    context.fail(at(skill, "AIIgnore"), "must be 1: on the computer's board this functional hits the player");

  const long target = skill.integer("Target");
  if (target < kOpponent || target > kBoth) context.fail(at(skill, "Target"), "must be 1, 2 or 3");
  // Narrower than the range above: a skill with 105 and one with 107 each accept a single value,
  // so the two cannot share a skill without a finding.
  if (functionals.count(105) && target != kSelf)
    context.fail(at(skill, "Target"), "rebirth acts on the own board: 2");
  if (functionals.count(107) && target != kBoth)
    context.fail(at(skill, "Target"), "a barrier acts on both boards: 3");

  if (skill.integer("Time") < 1) context.fail(at(skill, "Time"), "must be at least 1 s");
  if (skill.integer("ICD") < 1) context.fail(at(skill, "ICD"), "must be at least 1 s");
  // ICD is the upper limit of PCD, and equal values pass: with ICD 10, PCD may be 0 to 10.
  if (skill.integer("PCD") < 0 || skill.integer("PCD") > skill.integer("ICD"))
    context.fail(at(skill, "PCD"), "must be 0 to ICD");
  if (skill.integer("Probability") < 1 || skill.integer("Probability") > 100)
    context.fail(at(skill, "Probability"), "must be 1 to 100");
  const long require = skill.integer("RequireLevel");
  if (require < 1 || require > maxLevel)
    context.fail(at(skill, "RequireLevel"), "must be a player level (1 to " + std::to_string(maxLevel) + ")");

  // Level 1 is the learning step and the levels above it are upgrades, and the two are paid
  // differently: crystal and no books against gold and at least one book of the family.
  if (skill.integer("Level") == 1) {
    if (skill.integer("NeedMoneyType") != 1)
      context.fail(at(skill, "NeedMoneyType"), "learning is paid in crystal: 1");
    if (skill.integer("NeedSkillBookId") != 0 || skill.integer("NeedSkillBookCount") != 0)
      context.fail(skill.place(), "learning takes no skill books");
  } else {
    if (skill.integer("NeedMoneyType") != 0)
      context.fail(at(skill, "NeedMoneyType"), "levelling up is paid in gold: 0");
    if (skill.integer("NeedSkillBookId") != skill.integer("GroupId"))
      context.fail(at(skill, "NeedSkillBookId"), "must be the family's book (the same id as GroupId)");
    // Equality with GroupId does not prove that the book exists, so the row is looked up as well.
    context.needRow(skill, "NeedSkillBookId", "SkillBook");
    if (skill.integer("NeedSkillBookCount") < 1)
      context.fail(at(skill, "NeedSkillBookCount"), "must be at least 1");
  }
  if (skill.integer("NeedMoney") < 1) context.fail(at(skill, "NeedMoney"), "must be a price above 0");
  if (skill.text("Res").empty()) context.fail(at(skill, "Res"), "names no picture");
  if (skill.text("Frame") != skill.text("Res"))
    context.fail(at(skill, "Frame"), "must be the same picture as Res");
  // 0 in Sound or Neutralize means none and is not looked up. Neutralize refers to another row of
  // the Skill table itself.
  if (skill.integer("Sound") != 0) context.needRow(skill, "Sound", "Sound");
  if (skill.integer("Neutralize") != 0) context.needRow(skill, "Neutralize", "Skill");
  context.needKey(skill, "Name");
  context.needKey(skill, "Desc");
  context.needKey(skill, "TowerRes");
}

// Rules that need several rows at once: the levels of a family against each other, and the whole
// table against the functionals and skills that must occur.
void checkFamilies(Context& context) {
  std::set<long> covered;
  std::map<std::pair<long, long>, int> rowsPerLevel;
  // Counted from the raw rows, so two rows with the same GroupId and Level show up here however
  // skillFamilies groups them.
  for (const Row& skill : context.data.rows("Skill"))
    ++rowsPerLevel[{skill.integer("GroupId"), skill.integer("Level")}];
  for (const auto& [groupAndLevel, count] : rowsPerLevel) {
    if (count > 1)
      context.fail("Skill", "family " + std::to_string(groupAndLevel.first) + " has " +
                                std::to_string(count) + " rows of level " +
                                std::to_string(groupAndLevel.second));
  }
  for (const auto& [group, levels] : skillFamilies(context.data)) {
    const std::string family = "Skill family " + std::to_string(group);
    if (group < 1) context.fail(family, "GroupId must be above 0");
    if (levels.size() < 2) context.fail(family, "should have several levels");
    long expected = 1;
    for (const auto& [level, skill] : levels) {
      if (level != expected) context.fail(family, "levels must run 1, 2, ... without a gap");
      // Continuing from the level found, not from the one expected, reports a gap once: levels 1,
      // 2, 4, 5 give one finding, at 4. This relies on the levels coming in ascending order.
      expected = level + 1;
    }
    // The first entry is the yardstick for the whole family, so a family must hold at least one
    // level.
    const Row& first = levels.begin()->second;
    for (const auto& [level, skill] : levels) {
      for (const char* column :
           {"Functional1", "Functional2", "Functional3", "Effect", "Target", "Trigger"}) {
        if (skill.integer(column) != first.integer(column))
          context.fail(at(skill, column), "differs from level 1 of its family");
      }
      // Empty slots add 0 to the set, which does no harm because only 100 to 110 are asked for
      // afterwards.
      for (const char* column : {"Functional1", "Functional2", "Functional3"})
        covered.insert(skill.integer(column));
    }
    // checkSkill asks for a book only above level 1; this also catches a family that has nothing
    // but its first level.
    if (!context.data.row("SkillBook", group))
      context.fail(family, "has no SkillBook row of its own id (the level-up screen shows it)");
  }
  // Coverage is judged over all families together, so this loop must come after the one that fills
  // the set.
  for (long functional = 100; functional <= 110; ++functional) {
    if (!covered.count(functional))
      context.fail("Skill", "no skill runs functional " + std::to_string(functional));
  }
  // The offline game carries these three.
  for (long id : {11, 21, 101}) {
    const std::optional<Row> skill = context.data.row("Skill", id);
    if (!skill || skill->integer("Trigger") < 1)
      context.fail("Skill",
                   "skill " + std::to_string(id) + " must exist with a Trigger (the offline game uses it)");
  }
}

// Book ids share their numbers with skill families: the book of family 3 is row 3.
void checkBooks(Context& context) {
  for (const Row& book : context.data.rows("SkillBook")) {
    if (book.id() < 1 || book.id() > 65535) context.fail(book.place(), "a book id must be 1 to 65535");
    if (book.integer("Money") < 0) context.fail(at(book, "Money"), "must not be negative");
    if (book.integer("MoneyType") != 0 && book.integer("MoneyType") != 1)
      context.fail(at(book, "MoneyType"), "must be 0 or 1");
    context.needKey(book, "Name");
    // The picture name is queued as a text that must not be a key. checkStrings goes through that
    // queue, so it has to run after this function to see the books.
    if (book.text("Res").empty())
      context.fail(at(book, "Res"), "names no picture");
    else
      context.notKeys.push_back({book.text("Res"), at(book, "Res")});
  }
}

}  // namespace

// The highest level is worked out once here, as it takes a pass over LevelExp and is the same for
// every skill.
void checkSkills(Context& context) {
  const long maxLevel = largestLevel(context.data);
  for (const Row& skill : context.data.rows("Skill")) checkSkill(context, skill, maxLevel);
  checkFamilies(context);
  checkBooks(context);
}

}  // namespace datacheck
