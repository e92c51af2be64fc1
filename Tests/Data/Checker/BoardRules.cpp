// Fruits, wraps, fuse rules, items, the effect catalogue and the sounds.

#include <algorithm>
#include <set>

#include "Tests/Data/Checker/Play.h"
#include "Tests/Data/Checker/Rules.h"

namespace datacheck {
namespace {

constexpr long kLargestFruitId = 127;    // fruit ids travel in 7 bits of a board word
// The largest 12-bit value, 2^12 - 1. checkWraps and checkItems share this limit.
constexpr long kLargestEntityId = 4095;  // wrap and item ids travel in 12 bits
constexpr long kBlackLookPicture = 901;  // "Entities/901.png" is the look of a burnt tile

// The sounds the game plays by number; 1 to 4 are music, 21 and 53 are stopped by their handle.
const std::set<long> kSoundIds = {1,  2,  3,  4,  11, 12, 13, 14, 16, 17, 18, 19, 21, 31, 32, 33, 34, 35, 36,
                                  37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
                                  56, 57, 58, 60, 61, 62, 63, 65, 67, 68, 69, 71, 72, 73, 74, 75, 76};
// Together with kRepeatingIds this sorts the sounds into three groups for checkSounds: music,
// effects that may repeat, and one-shot effects, which are all the rest.
const std::set<long> kMusicIds = {1, 2, 3, 4};
const std::set<long> kRepeatingIds = {21, 53};

// Zero means "no effect" and is accepted without a lookup; any other value must be the id of an
// Effect row.
void needEffect(Context& context, const Row& row, std::string_view column) {
  if (row.integer(column) != 0) context.needRow(row, column, "Effect");
}

// The fruit table is held against fixed limits and against the largest number of kinds a level can
// put in play. A finding does not stop the check, so one run can report several problems of the
// same row.
void checkFruits(Context& context) {
  const std::vector<Row> fruits = context.data.rows("Fruit");
  const long kinds = largestKindCount(context.data);
  // This minimum holds whatever the levels ask for. With 5 rows and a largest limit of 7, both
  // this test and the next one report.
  if (fruits.size() < 6) context.fail("Fruit", "needs at least 6 fruit kinds");
  if (static_cast<long>(fruits.size()) < kinds)
    context.fail("Fruit", "has fewer kinds than the largest LevelFruitStoreLimit FruitCountLimit");
  if (kinds < 2 || kinds > 9) context.fail("LevelFruitStoreLimit", "2 to 9 fruit kinds may be in play");
  for (const Row& fruit : fruits) {
    if (fruit.id() < 1 || fruit.id() > kLargestFruitId)
      context.fail(fruit.place(), "a fruit id must be 1 to 127");
    const long unlock = fruit.integer("UnlockLevel");
    if (unlock < 0 || unlock > 999) context.fail(at(fruit, "UnlockLevel"), "must be 0 to 999");
    for (const char* colour : {"R", "G", "B"}) {
      if (fruit.integer(colour) < 0 || fruit.integer(colour) > 255)
        context.fail(at(fruit, colour), "must be 0 to 255");
    }
    // Trigger-fruit icons are drawn from "<id>.png", so the fruit's own picture is that one.
    if (fruit.text("Res") != std::to_string(fruit.id()) + ".png")
      context.fail(at(fruit, "Res"), "must be \"" + std::to_string(fruit.id()) + ".png\"");
    if (fruit.text("ExplodeEffect").empty()) context.fail(at(fruit, "ExplodeEffect"), "names no layout");
  }
}

// Checks wraps one by one and counts the two sorts of soil along the way, because the rule of
// exactly one of each can be judged only after the last row.
void checkWraps(Context& context) {
  int plainSoils = 0;
  int fruitSoils = 0;
  for (const Row& wrap : context.data.rows("Wrap")) {
    if (wrap.id() < 1 || wrap.id() > kLargestEntityId)
      context.fail(wrap.place(), "a wrap id must be 1 to 4095");
    // Looks the wrap's id up in the Fruit table, so the two tables must keep their ids apart: a
    // fruit 12 rules out a wrap 12.
    if (context.data.row("Fruit", wrap.id()))
      context.fail(wrap.place(), "shares its id with a fruit (groups compare ids without the category)");
    if (wrap.id() == kBlackLookPicture) context.fail(wrap.place(), "901 is the picture of a burnt tile");
    const long random = wrap.integer("RandCreate");
    const long inside = wrap.integer("InsideElem");
    if (random != 0 && random != 1) context.fail(at(wrap, "RandCreate"), "must be 0 or 1");
    if (inside != 0 && inside != 1) context.fail(at(wrap, "InsideElem"), "must be 0 or 1");
    // The conditional picks which counter to raise. A soil whose InsideElem is neither 0 nor 1 has
    // been reported above and counts as plain here.
    if (random == 1) ++(inside == 1 ? fruitSoils : plainSoils);
    if (wrap.integer("HP") < 1) context.fail(at(wrap, "HP"), "must be at least 1");
    const long effect = wrap.integer("Effect");
    if (effect != 0 && effect != 36 && effect != 37)
      context.fail(at(wrap, "Effect"), "a wrap's look is 0, 36 (chain) or 37 (vine)");
    // Needed besides the test above: 36 and 37 are allowed looks, but the Effect table must still
    // have rows for them.
    needEffect(context, wrap, "Effect");
    context.needRow(wrap, "SoundId", "Sound");
    if (wrap.text("Res").empty()) context.fail(at(wrap, "Res"), "names no picture");
  }
  if (plainSoils != 1) context.fail("Wrap", "needs exactly one soil (RandCreate 1) with InsideElem 0");
  if (fruitSoils != 1) context.fail("Wrap", "needs exactly one soil (RandCreate 1) with InsideElem 1");
}

void checkFuse(Context& context) {
  // Groups of four to seven fuse into explode, fire, cross and the three-wide cross; the lessons teach them.
  const std::map<long, long> expected = {{4, 1}, {5, 2}, {6, 4}, {7, 5}};
  // Maps a group size to its functional, for rows with SpecialShape 0 only. The first row for a
  // size is the one kept, and the later checks compare against it.
  std::map<long, long> functionalOfCount;
  long largest = 0;
  for (const Row& fuse : context.data.rows("Fuse")) {
    const long count = fuse.integer("FruitCount");
    // Rows with a special shape count here too, so a special row for 9 fruits also calls for plain
    // rows up to 9.
    largest = std::max(largest, count);
    if (!std::set<long>{1, 2, 4, 5}.count(fuse.integer("Functional")))
      context.fail(at(fuse, "Functional"), "a fused tile carries functional 1, 2, 4 or 5 (3 takes nothing)");
    // Zero or a negative number names no fruit, so there is nothing to look up.
    const long become = fuse.integer("Become");
    if (become > 0) context.needRow(fuse, "Become", "Fruit");
    if (fuse.integer("Effect") != fuse.integer("Functional"))
      context.fail(at(fuse, "Effect"), "must equal Functional (the tile's effect ends its functional)");
    needEffect(context, fuse, "Effect");
    // The shape test comes first so that special rows never enter the map. emplace leaves an
    // existing entry alone and returns false in second, which is how a repeated size is noticed.
    if (fuse.integer("SpecialShape") == 0 &&
        !functionalOfCount.emplace(count, fuse.integer("Functional")).second)
      context.fail(fuse.place(), "a second row for " + std::to_string(count) + " fruits is never used");
  }
  // The four taught sizes must be present with exactly these functionals. A missing size and a
  // wrong functional get different messages.
  for (const auto& [count, functional] : expected) {
    const auto found = functionalOfCount.find(count);
    if (found == functionalOfCount.end())
      context.fail("Fuse",
                   "needs a row for " + std::to_string(count) + " fruits (a board lesson teaches it)");
    else if (found->second != functional)
      context.fail("Fuse",
                   std::to_string(count) + " fruits must fuse into functional " + std::to_string(functional));
  }
  // Finds gaps beyond the taught sizes: with plain rows for 4, 5, 6, 7 and 9, size 8 is reported.
  // Sizes in expected are passed over because the loop above has already reported them. An empty
  // table leaves largest at 0 and the loop does not run.
  for (long count = 4; count <= largest; ++count) {
    if (!functionalOfCount.count(count) && !expected.count(count))
      context.fail("Fuse", "has no SpecialShape 0 row for " + std::to_string(count) + " fruits");
  }
}

void checkItems(Context& context) {
  const std::set<long> itemFunctionals = {10, 22, 23, 24};
  // Gathers functionals over all items, whereas the set inside the loop starts afresh for each
  // item to catch repeats within it.
  std::set<long> covered;
  for (const Row& item : context.data.rows("Item")) {
    if (item.id() < 1 || item.id() > kLargestEntityId)
      context.fail(item.place(), "an item id must be 1 to 4095");
    std::set<long> functionals;
    for (const char* column : {"Functional1", "Functional2", "Functional3"}) {
      const long functional = item.integer(column);
      // Zero marks an unused slot. Skipping it keeps two empty slots from counting as a repeat.
      if (functional == 0) continue;
      if (!itemFunctionals.count(functional))
        context.fail(at(item, column), "an item runs functional 10, 22, 23 or 24 only");
      if (!functionals.insert(functional).second) context.fail(at(item, column), "repeats a functional");
      covered.insert(functional);
    }
    if (functionals.empty()) context.fail(item.place(), "has no functional");
    // Functional 23 takes precedence over 24: an item with both needs effect 30, one with 24 alone
    // needs 31, and one with neither needs 0.
    const long effect = functionals.count(23) ? 30 : functionals.count(24) ? 31 : 0;
    if (item.integer("Effect") != effect)
      context.fail(at(item, "Effect"), "must be " + std::to_string(effect) + " for its functionals");
    needEffect(context, item, "Effect");
    if (functionals.count(24)) {
      if (item.integer("NeedTarget") != 1)
        context.fail(at(item, "NeedTarget"), "must be 1 for functional 24");
      // One of the two conditions being 2 is enough, hence the && between the two inequalities.
      if (item.integer("AITriggerCondition1") != 2 && item.integer("AITriggerCondition2") != 2)
        context.fail(item.place(),
                     "the computer needs trigger condition 2 to find a column for functional 24");
    }
    for (const char* column : {"AITriggerCondition1", "AITriggerCondition2"}) {
      if (item.integer(column) < 0 || item.integer(column) > 4)
        context.fail(at(item, column), "must be 0 to 4");
    }
    if (item.integer("BuyCount") < 1) context.fail(at(item, "BuyCount"), "must be at least 1");
    if (item.integer("UseCount") < 1) context.fail(at(item, "UseCount"), "must be at least 1");
    if (item.integer("LevelLimit") < 1) context.fail(at(item, "LevelLimit"), "must be at least 1");
    for (const char* column : {"Gold", "UnlockMoney"}) {
      if (item.integer(column) < 0) context.fail(at(item, column), "must not be negative");
    }
    context.needKey(item, "Name");
    context.needKey(item, "Desc");
    if (item.text("Res").empty()) context.fail(at(item, "Res"), "names no picture");
  }
  // Each of the four functionals needs at least one item that runs it. An unknown functional may
  // also be in covered, but it is not asked for here.
  for (long functional : itemFunctionals) {
    if (!covered.count(functional))
      context.fail("Item", "no item runs functional " + std::to_string(functional));
  }
}

void checkEffects(Context& context) {
  for (const Row& effect : context.data.rows("Effect")) {
    if (effect.text("Name").empty()) context.fail(at(effect, "Name"), "is empty");
  }
}

// Compares the table with kSoundIds in both directions: a row whose id is not in the set is
// reported in the loop, and an id without a row is reported at the end.
void checkSounds(Context& context) {
  std::set<long> present;
  for (const Row& sound : context.data.rows("Sound")) {
    present.insert(sound.id());
    if (!kSoundIds.count(sound.id())) context.fail(sound.place(), "the game plays no sound of this id");
    if (sound.text("Path").empty()) context.fail(at(sound, "Path"), "names no file");
    const bool music = kMusicIds.count(sound.id()) > 0;
    if (sound.integer("Back") != (music ? 1 : 0))
      context.fail(at(sound, "Back"), music ? "must be 1 (music)" : "must be 0 (an effect)");
    // The allowed value depends on the group: 0 for music, 1 for a one-shot effect, and either for
    // sounds 21 and 53. An id unknown to the game falls under the one-shot rule as well.
    const long loop = sound.integer("Loop");
    if (music && loop != 0) context.fail(at(sound, "Loop"), "music repeats: must be 0");
    if (!music && !kRepeatingIds.count(sound.id()) && loop != 1)
      context.fail(at(sound, "Loop"), "a one-shot effect must be 1 (0 repeats it for ever, 2 silences it)");
    if (kRepeatingIds.count(sound.id()) && loop != 0 && loop != 1)
      context.fail(at(sound, "Loop"), "must be 0 or 1");
  }
  for (long id : kSoundIds) {
    if (!present.count(id)) context.fail("Sound", "has no row for sound " + std::to_string(id));
  }
}

}  // namespace

// Entry point for this group of tables, called from checkData. No check hands a result to the
// next, so their order decides only the order in which findings are made.
void checkBoard(Context& context) {
  checkFruits(context);
  checkWraps(context);
  checkFuse(context);
  checkItems(context);
  checkEffects(context);
  checkSounds(context);
}

}  // namespace datacheck
