// The ladder bracket: trees built level by level from the results, the player's half first, the mirror and
// the lost mark, seats past the eighth left out, and result lists of counts that make no bracket.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/LadderBracket.h"
#include "Classes/Modles/LadderResult.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/FullTree.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

engine::Dictionary* result(const std::string& name, bool named = true) {
  engine::Dictionary* entry = engine::Dictionary::create();
  if (named) entry->setObject(engine::Int64::create(1000 + name[0]), "UserId");
  entry->setObject(engine::String::create(name), "Name");
  return entry;
}

engine::Array* results(const std::string& names) {
  engine::Array* list = engine::Array::create();
  for (char name : names) list->addObject(result(std::string(1, name), name != '_'));
  return list;
}

// The record form's seats: '_' a seat without a user id.
std::vector<LadderResult*> records(const std::string& names) {
  std::vector<LadderResult*> list;
  for (char name : names) list.push_back(LadderResult::create(name == '_' ? 0 : 1000 + name, 7, {name}));
  return list;
}

// "a+" for a's result marked won, "c-" lost, "." for a node without a value.
std::string label(const TreeNode* node) {
  if (const auto* record = node ? dynamic_cast<LadderResult*>(node->data.get()) : nullptr)
    return record->name + (record->isWin ? "+" : "-");
  const auto* value = node ? dynamic_cast<engine::Dictionary*>(node->data.get()) : nullptr;
  if (!value) return ".";
  const auto* won = dynamic_cast<engine::Bool*>(value->objectForKey("IsWin"));
  return value->valueForKey("Name")->getValue() + (won && won->getValue() ? "+" : "-");
}

// The tree's labels breadth first.
std::vector<std::string> labels(const FullTree* tree) {
  std::vector<std::string> found;
  std::vector<const TreeNode*> level = {tree->getRoot()};
  while (!level.empty()) {
    std::vector<const TreeNode*> next;
    for (const TreeNode* node : level) {
      found.push_back(label(node));
      for (const TreeNode* child : {node->firstChild.get(), node->secondChild.get()}) {
        if (child) next.push_back(child);
      }
    }
    level = next;
  }
  return found;
}

const FullTree* treeAt(engine::Array* trees, size_t index) {
  return dynamic_cast<const FullTree*>(trees->objectAtIndex(index));
}

TEST(LadderBracket, TreeOfFourResults) {
  FullTree* tree = LadderBracket::createTree(results("abcd"));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(labels(tree), (std::vector<std::string>{"a+", "a+", "c-", "a+", "b-", "c+", "d-"}));
  EXPECT_EQ(tree->getRoot()->parent, nullptr);
  EXPECT_EQ(tree->getRoot()->firstChild->firstChild->parent, tree->getRoot()->firstChild.get());
  EXPECT_EQ(labels(LadderBracket::createTree(results("_b"))), (std::vector<std::string>{".", ".", "b-"}));
  EXPECT_EQ(LadderBracket::createTree(results("abc")), nullptr);
  EXPECT_EQ(LadderBracket::createTree(results("")), nullptr);
  EXPECT_EQ(labels(LadderBracket::createTree(results("abcdefgh"))).size(), 15u);
}

TEST(LadderBracket, FullRoundGivesThePlayersHalfFirst) {
  engine::Array* won = engine::Array::create();
  LadderBracket::getLadderResult(results("abcdefgh"), 2, true, won);
  ASSERT_EQ(won->count(), 2u);
  EXPECT_EQ(labels(treeAt(won, 0))[0], "a+");
  EXPECT_EQ(labels(treeAt(won, 1))[0], "e-");  // the other half's winner is no winner of the round

  engine::Array* lost = engine::Array::create();
  LadderBracket::getLadderResult(results("abcdefgh"), 2, false, lost);
  ASSERT_EQ(lost->count(), 2u);
  EXPECT_EQ(labels(treeAt(lost, 0))[0], "e-");
  EXPECT_EQ(labels(treeAt(lost, 1))[0], "a+");

  engine::Array* early = engine::Array::create();  // out in the first level: the player's half only, mirrored
  LadderBracket::getLadderResult(results("abcdefgh"), 1, false, early);
  ASSERT_EQ(early->count(), 1u);
  EXPECT_EQ(labels(treeAt(early, 0)), (std::vector<std::string>{"e+", "g-", "e+", "h-", "g+", "f-", "e+"}));
}

TEST(LadderBracket, CountsThatMakeNoBracketGiveNoTree) {
  for (const std::string names : {"", "a", "abc", "abcde", "abcdef", "abcdefg"}) {
    engine::Array* trees = engine::Array::create();
    LadderBracket::getLadderResult(results(names), 2, true, trees);
    EXPECT_EQ(trees->count(), 0u) << names.size();
  }
  engine::Array* final = engine::Array::create();
  LadderBracket::getLadderResult(results("ab"), 3, true, final);
  EXPECT_EQ(final->count(), 1u);
  LadderBracket::getLadderResult(nullptr, 3, true, final);
  EXPECT_EQ(final->count(), 1u);
}

// Seats past the eighth are no part of the round: the bracket is the one of the first eight, in both forms.
TEST(LadderBracket, SeatsPastTheEighthAreLeftOut) {
  for (const std::string names : {"abcdefghi", "abcdefghijkl"}) {
    for (const auto& [level, won] : {std::pair{1, false}, std::pair{2, true}, std::pair{2, false}}) {
      SCOPED_TRACE(names + " " + std::to_string(level) + (won ? " won" : " lost"));
      engine::Array* eight = engine::Array::create();
      LadderBracket::getLadderResult(results("abcdefgh"), level, won, eight);
      engine::Array* more = engine::Array::create();
      LadderBracket::getLadderResult(results(names), level, won, more);
      ASSERT_EQ(more->count(), eight->count());
      for (size_t i = 0; i < eight->count(); ++i)
        EXPECT_EQ(labels(treeAt(more, i)), labels(treeAt(eight, i)));
      engine::Array* fromRecords = engine::Array::create();
      LadderBracket::getLadderResult(records(names), level, won, fromRecords);
      ASSERT_EQ(fromRecords->count(), eight->count());
      for (size_t i = 0; i < eight->count(); ++i)
        EXPECT_EQ(labels(treeAt(fromRecords, i)), labels(treeAt(eight, i)));
    }
  }
}

TEST(LadderBracket, UnnamedWinnerLeavesTheRootUnmarked) {
  engine::Array* trees = engine::Array::create();
  LadderBracket::getLadderResult(results("abcd_fgh"), 2, true, trees);
  ASSERT_EQ(trees->count(), 2u);
  EXPECT_EQ(labels(treeAt(trees, 1))[0], ".");
}

// The record form builds the very brackets of the dictionary form, over copies of the records.
TEST(LadderBracket, RecordsMakeTheSameBrackets) {
  struct Case {
    std::string names;
    int level;
    bool won;
  };
  for (const Case& c : {Case{"abcdefgh", 2, true}, Case{"abcdefgh", 2, false}, Case{"abcdefgh", 1, false},
                        Case{"abcd_fgh", 3, true}, Case{"_b", 1, true}, Case{"abc", 2, true}}) {
    SCOPED_TRACE(c.names + " " + std::to_string(c.level) + (c.won ? " won" : " lost"));
    engine::Array* fromDictionaries = engine::Array::create();
    LadderBracket::getLadderResult(results(c.names), c.level, c.won, fromDictionaries);
    engine::Array* fromRecords = engine::Array::create();
    const std::vector<LadderResult*> seats = records(c.names);
    LadderBracket::getLadderResult(seats, c.level, c.won, fromRecords);
    ASSERT_EQ(fromRecords->count(), fromDictionaries->count());
    for (size_t i = 0; i < fromRecords->count(); ++i)
      EXPECT_EQ(labels(treeAt(fromRecords, i)), labels(treeAt(fromDictionaries, i)));
    for (const LadderResult* seat : seats) EXPECT_EQ(seat->isWin, 0);  // the given records stay as they were
  }
  FullTree* tree = LadderBracket::createTree(records("abcd"));
  ASSERT_NE(tree, nullptr);
  const auto* root = dynamic_cast<LadderResult*>(tree->getRoot()->data.get());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->userId, 1000 + 'a');
  EXPECT_EQ(root->avatarId, 7);
  EXPECT_EQ(LadderBracket::createTree(records("abc")), nullptr);

  // The record form of a marked copy makes nothing and leaves the record as it was.
  LadderResult* seat = LadderResult::create(1042, 3, "ゆき", 0);
  EXPECT_EQ(LadderBracket::createLadderResult(seat, true), nullptr);
  EXPECT_EQ(seat->isWin, 0);
}

TEST(LadderBracket, ResultMessageKeepsTreesAndPayload) {
  test::GameFiles files;
  ModleFactory::shardModleFactory()->registerModle();
  BattleModle* battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
  engine::Dictionary* payload = engine::Dictionary::create();
  payload->setObject(engine::Integer::create(2), "RaceLevel");
  payload->setObject(engine::Bool::create(true), "IsWinner");
  payload->setObject(results("abcdefgh"), "Results");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgRaceBattleEnd, nullptr, nullptr, payload);
  EXPECT_EQ(battle->ladderResult, payload);
  ASSERT_NE(battle->ladderTrees, nullptr);
  EXPECT_EQ(battle->ladderTrees->count(), 2u);

  payload->setObject(results("abc"), "Results");  // a broken list replaces the bracket with none
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgRaceBattleEnd, nullptr, nullptr, payload);
  EXPECT_EQ(battle->ladderTrees->count(), 0u);
}

}  // namespace
}  // namespace kz
