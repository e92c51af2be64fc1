// The five menu tutorials: their steps (GuideSteps) and the operations of each step (GuideOperates), against
// what the screens that run them provide (which node they register under which key, at which step).

#include <algorithm>
#include <map>
#include <set>

#include "Tests/Data/Checker/Rules.h"

namespace datacheck {
namespace {

enum class Hole { kAllowed, kNone };
enum class Hand { kAny, kFollowing };  // kFollowing: the node is placed while the layout is read

struct StepFacts {
  long key;  // the key the screen registers its node under at this step; 0: it registers none
  Hole hole;
  Hand hand;
};

// Guide id -> its steps in order (fixed by the screens).
const std::map<long, std::vector<StepFacts>> kGuides = {
    {1, {{1, Hole::kAllowed, Hand::kAny}, {2, Hole::kAllowed, Hand::kAny}, {3, Hole::kAllowed, Hand::kAny}}},
    {2,
     {{1, Hole::kAllowed, Hand::kAny},
      {2, Hole::kAllowed, Hand::kAny},
      {0, Hole::kAllowed, Hand::kAny},
      {0, Hole::kAllowed, Hand::kAny},
      {0, Hole::kAllowed, Hand::kAny}}},
    // With a hole, a player with no task to accept could press nothing else.
    {3, {{1, Hole::kNone, Hand::kAny}, {2, Hole::kNone, Hand::kFollowing}}},
    // Guides 3 and 4 may run together: two covers with different holes would shut out every touch.
    {4, {{1, Hole::kAllowed, Hand::kAny}, {2, Hole::kNone, Hand::kFollowing}}},
    // The target of steps 3 and 4 may be locked or replaced by another button.
    {5,
     {{1, Hole::kAllowed, Hand::kAny},
      {2, Hole::kNone, Hand::kFollowing},
      {0, Hole::kNone, Hand::kAny},
      {0, Hole::kNone, Hand::kAny}}},
};

enum Shown { kTip, kHole, kHand, kPet, kKinds };
constexpr long kShowType[kKinds] = {1, 2, 3, 4};
constexpr long kHideType[kKinds] = {5, 6, 7, 8};
const std::set<long> kTypes = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
constexpr double kScreenWidth = 640;
constexpr double kScreenHeight = 960;

void checkOperation(Context& context, const Row& operation, const StepFacts& facts, bool& holeBefore) {
  const long type = operation.integer("Type");
  if (!kTypes.count(type)) context.fail(at(operation, "Type"), "is no operation");
  if (type == 1) {
    context.needKey(operation, "TipContent");
    if (operation.integer("TipSizeWidht") <= 40 || operation.integer("TipSizeHeight") <= 0)
      context.fail(operation.place(), "a tip box needs TipSizeWidht above 40 and TipSizeHeight above 0");
  } else if (type == 2) {
    const long hole = operation.integer("HoleType");
    if (facts.hole == Hole::kNone) context.fail(operation.place(), "this step must cut no hole");
    if (hole == 3 && (facts.key == 0 || operation.integer("HoleValue") != facts.key))
      context.fail(at(operation, "HoleValue"),
                   facts.key ? "the screen registers its node under " + std::to_string(facts.key)
                             : "the screen registers no node at this step");
    if (hole == 2) {
      const double x = operation.real("HoleRectX");
      const double y = operation.real("HoleRectY");
      const double w = operation.real("HoleRectWidth");
      const double h = operation.real("HoleRectHeight");
      if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > kScreenWidth || y + h > kScreenHeight)
        context.fail(operation.place(), "the hole's rectangle must lie on the 640 x 960 screen");
    }
    if (hole != 2 && hole != 3)
      context.fail(at(operation, "HoleType"), "must be 2 or 3 (no screen gives a board node)");
    holeBefore = true;
  } else if (type == 3) {
    const long hand = operation.integer("OptType");
    if (hand == 1 && !holeBefore)
      context.fail(operation.place(), "a hand in the hole needs a hole cut before it");
    if ((hand == 3 || hand == 5) && (facts.key == 0 || operation.integer("OptTypeValue") != facts.key))
      context.fail(at(operation, "OptTypeValue"),
                   facts.key ? "the screen registers its node under " + std::to_string(facts.key)
                             : "the screen registers no node at this step");
    if (facts.hand == Hand::kFollowing && hand != 5)
      context.fail(at(operation, "OptType"), "the node moves into place later: the hand must follow it (5)");
    if (hand != 1 && hand != 3 && hand != 4 && hand != 5)
      context.fail(at(operation, "OptType"), "must be 1, 3, 4 or 5 (no screen gives a board node)");
  } else if (type == 4 && operation.integer("PetType") != 1) {
    context.fail(at(operation, "PetType"), "must be 1 (no screen gives a pet to lift)");
  }
}

}  // namespace

void checkMenuGuides(Context& context) {
  const auto steps = context.data.rowLists("GuideSteps");
  const auto operations = context.data.rowLists("GuideOperates");
  for (const auto& [guide, facts] : kGuides) {
    const std::string name = "guide " + std::to_string(guide);
    const auto stepRows =
        std::find_if(steps.begin(), steps.end(), [&](const auto& entry) { return entry.first == guide; });
    const auto operationRows = std::find_if(operations.begin(), operations.end(),
                                            [&](const auto& entry) { return entry.first == guide; });
    if (stepRows == steps.end() || operationRows == operations.end()) {
      context.fail("GuideSteps", name + " needs its steps and their operations");
      continue;
    }
    // Step n follows step n - 1 and the last one ends the guide: the screens advance by these numbers.
    std::map<long, long> next;
    for (const Row& step : stepRows->second) next[step.integer("Step")] = step.integer("NextStep");
    for (long n = 1; n <= static_cast<long>(facts.size()); ++n) {
      const long wanted = n == static_cast<long>(facts.size()) ? 0 : n + 1;
      if (!next.count(n) || next[n] != wanted)
        context.fail("GuideSteps " + std::to_string(guide),
                     "step " + std::to_string(n) + " must lead to " +
                         (wanted ? "step " + std::to_string(wanted) : "0 (the end)"));
    }
    if (next.size() != facts.size())
      context.fail("GuideSteps " + std::to_string(guide),
                   "the screens run " + std::to_string(facts.size()) + " steps");

    bool shown[kKinds] = {};
    for (long n = 1; n <= static_cast<long>(facts.size()); ++n) {
      bool touched[kKinds] = {};
      bool holeBefore = false;
      bool any = false;
      for (const Row& operation : operationRows->second) {
        if (operation.integer("Step") != n) continue;
        any = true;
        checkOperation(context, operation, facts[n - 1], holeBefore);
        for (int kind = 0; kind < kKinds; ++kind) {
          if (operation.integer("Type") == kShowType[kind]) touched[kind] = shown[kind] = true;
          if (operation.integer("Type") == kHideType[kind]) {
            touched[kind] = true;
            shown[kind] = false;
          }
        }
      }
      if (!any)
        context.fail("GuideOperates " + std::to_string(guide),
                     "step " + std::to_string(n) + " has no operations");
      static const char* const kNames[kKinds] = {"tip", "hole", "hand", "pet"};
      for (int kind = 0; kind < kKinds; ++kind) {
        // What the step before showed stays on screen unless this step replaces or hides it.
        if (n > 1 && !touched[kind] && shown[kind])
          context.fail("GuideOperates " + std::to_string(guide), "step " + std::to_string(n) +
                                                                     " must replace or hide the " +
                                                                     kNames[kind] + " of the step before");
      }
    }
  }
  for (const auto& [guide, rows] : steps) {
    if (!kGuides.count(guide))
      context.fail("GuideSteps " + std::to_string(guide), "no screen runs this guide");
  }
}

}  // namespace datacheck
