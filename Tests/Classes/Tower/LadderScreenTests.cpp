// The ladder screens: the join screen's opening hours, fee, tries and run already paid; the bracket screen
// drawn from a stage's result as the battle model builds it, and its roads on to the next stage, to a new
// paid run on the ladder's own equipment screen, or home.

#include <array>

#include <gtest/gtest.h>

#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Equip/ItemEquipScene.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Guide/MenuGuides.h"
#include "Classes/Layers/Ladder/LadderJoinInfoDialog.h"
#include "Classes/Layers/Ladder/LadderResultShowLayer.h"
#include "Classes/Layers/Ladder/LadderScenes.h"
#include "Classes/Modles/RaceModle.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Tower/TowerTest.h"

namespace kz {
namespace {

constexpr int kCost = 550;  // the shipped ticket and its service share

class LadderScreenTest : public test::TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    standIn({"ItemEquipScene", "ShopScene", "MainScene", "MatchPlayerScene"});
    setPlayer();
  }
  // The player: three tries left and gold for one fee.
  void setPlayer() {
    user().userId = 7001;
    user().ladderCount = 3;
    user().gold = kCost;
  }
  UserModle& user() { return modle<UserModle>(); }
  // A stage's result as the server reports it, each pair winner first: a winner's half comes first and he
  // won every match of it; a loser's comes last and he lost to B in the second stage.
  using Seats = std::array<const char*, 8>;
  void finishStage(int level, bool won) {
    finishStage(
        level, won,
        won ? Seats{"P", "A", "B", "C", "E", "F", "G", "H"} : Seats{"E", "F", "G", "H", "B", "A", "P", "C"});
  }
  void finishStage(int level, bool won, const Seats& names) {
    auto* results = engine::Array::create();
    for (int i = 0; i < 8; ++i) {
      auto* seat = engine::Dictionary::create();
      const bool player = std::string(names[i]) == "P";
      seat->setObject(engine::Int64::create(player ? 7001 : 100 + i), "UserId");
      seat->setObject(engine::String::create(player ? "わたし" : names[i]), "Name");
      seat->setObject(engine::Integer::create(1 + i % 3), "AvatarId");
      results->addObject(seat);
    }
    auto* result = engine::Dictionary::create();
    result->setObject(engine::Integer::create(level), "RaceLevel");
    result->setObject(engine::Bool::create(won), "IsWinner");
    result->setObject(engine::Integer::create(0), "RewardMoney");
    result->setObject(results, "Results");
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgRaceBattleEnd, nullptr, nullptr, result);
  }
  static bool shown(engine::Node* card, int tag) {
    engine::Node* child = card->getChildByTag(tag);
    return child && child->isVisible();
  }
  // The ladder's equipment scene when it is the running one, its opening run.
  LadderScene* ladderEquipment() {
    runFor(1.0f);
    return dynamic_cast<LadderScene*>(scene());
  }
};

TEST_F(LadderScreenTest, JoiningPaysTheFeeOnceWithinTheHoursAndTriesLeft) {
  auto* join = show<LadderJoinInfoDialog>("LadderJoinInfoScene");
  ASSERT_NE(join, nullptr);
  engine::Node* box = join->getChildByTag(LadderJoinInfoDialog::kContainerTag);
  EXPECT_EQ(childByTag<engine::LabelProtocol>(box, LadderJoinInfoDialog::kTriesTag)->getString(), "3/5");
  EXPECT_EQ(childByTag<engine::LabelProtocol>(box, LadderJoinInfoDialog::kCostTag)->getString(),
            std::to_string(kCost));
  ASSERT_EQ(modle<RaceModle>().getJoinCost(), kCost);
  picture("ladder_join.png");

  // Gold equal to the fee: paid, marked, ladder mode, on to the equipment screen.
  join->buttonSureCallBack(nullptr);
  step();
  EXPECT_EQ(user().gold, 0);
  EXPECT_TRUE(modle<RaceModle>().joined);
  EXPECT_EQ(modle<BattleModle>().gameMode, kGameModeLadder);
  EXPECT_EQ(asked, std::vector<std::string>{"ItemEquipScene:0"});

  // A run already paid goes on without tries or gold.
  asked.clear();
  modle<RaceModle>().joined = false;
  user().ladderContinueLevel = 2;
  user().ladderCount = 0;
  show<LadderJoinInfoDialog>("LadderJoinInfoScene")->buttonSureCallBack(nullptr);
  step();
  EXPECT_EQ(asked, std::vector<std::string>{"ItemEquipScene:0"});
  EXPECT_FALSE(modle<RaceModle>().joined);

  // One gold short: the shop's gold tab on yes; no tries: home.
  asked.clear();
  user().ladderContinueLevel = 0;
  user().ladderCount = 3;
  user().gold = kCost - 1;
  show<LadderJoinInfoDialog>("LadderJoinInfoScene")->buttonSureCallBack(nullptr);
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("UILadderNotEnoughMoney"));
  answer(true);
  EXPECT_EQ(asked, std::vector<std::string>{"ShopScene:1"});
  EXPECT_EQ(user().gold, kCost - 1);
  asked.clear();
  user().ladderCount = 0;
  show<LadderJoinInfoDialog>("LadderJoinInfoScene")->buttonSureCallBack(nullptr);
  answer(false);
  EXPECT_EQ(asked, std::vector<std::string>{"MainScene:0"});
}

// The ladder opens at 22:00, or at 1:00 late in the evening: not now.
class ClosedLadderTest : public LadderScreenTest {
 protected:
  void writeTables() override {
    const int hour = engine::Clock::localHour();
    next = hour < 20 ? 22 : 1;
    files().writeTable(
        DataTable::kTime,
        test::dict({{"1", test::row({{"Start", std::to_string(next)}, {"End", std::to_string(next + 2)}})}}));
  }
  int next = 0;
};

TEST_F(ClosedLadderTest, OutsideTheHoursJoinNamesTheNextOpeningAndDoesNothingElse) {
  auto* join = show<LadderJoinInfoDialog>("LadderJoinInfoScene");
  ASSERT_NE(join, nullptr);
  join->buttonSureCallBack(nullptr);
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("ttts", next));
  answer(true);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(user().gold, kCost);
}

TEST_F(LadderScreenTest, TheBracketShowsTheStageWinnersAndTheHalfsWinner) {
  finishStage(2, false);  // won the first stage, lost the second
  auto* bracket = show<LadderResultShowLayer>("LadderResultShowScene");
  ASSERT_NE(bracket, nullptr);
  ASSERT_EQ(bracket->getCards().size(), 14u);
  ASSERT_EQ(bracket->getLines().size(), 14u);
  const auto& cards = bracket->getCards();
  const auto& lines = bracket->getLines();
  auto name = [&](int p) { return childByTag<engine::LabelProtocol>(cards[p], 2)->getString(); };
  // The player's half, walked first pair, its winner, second pair, its winner, the half's winner.
  EXPECT_EQ(name(0), "B");
  EXPECT_EQ(name(3), "わたし");
  EXPECT_EQ(name(6), "B");
  EXPECT_TRUE(shown(cards[3], LadderResultShowLayer::kCardOwn));
  EXPECT_FALSE(shown(cards[0], LadderResultShowLayer::kCardOwn));
  EXPECT_TRUE(shown(cards[1], LadderResultShowLayer::kCardOut));
  EXPECT_FALSE(shown(cards[0], LadderResultShowLayer::kCardEmpty));
  // The half's winner is the opponent: crowned, as the player lost.
  EXPECT_TRUE(shown(cards[6], LadderResultShowLayer::kCardCrown));
  EXPECT_FALSE(shown(cards[6], LadderResultShowLayer::kCardLost));
  // Stage winners' lines: B and the player in the first stage, B in the second.
  EXPECT_TRUE(lines[0]->isVisible());
  EXPECT_FALSE(lines[1]->isVisible());
  EXPECT_TRUE(lines[2]->isVisible());
  EXPECT_TRUE(lines[3]->isVisible());
  EXPECT_FALSE(lines[5]->isVisible());
  EXPECT_FALSE(lines[6]->isVisible());  // a root has no line of its own
  picture("ladder_bracket.png");

  // Lost: a new run for a new fee; no goes home, yes pays and opens the equipment screen.
  bracket->buttonSureCallBack(nullptr);
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("UILadderJoinAgain", kCost));
  answer(false);
  EXPECT_EQ(asked, std::vector<std::string>{"MainScene:0"});
  asked.clear();
  finishStage(2, false);
  show<LadderResultShowLayer>("LadderResultShowScene")->buttonSureCallBack(nullptr);
  answer(true);
  EXPECT_TRUE(asked.empty());
  EXPECT_NE(ladderEquipment(), nullptr);
  EXPECT_EQ(user().gold, 0);
  EXPECT_TRUE(modle<RaceModle>().joined);
  EXPECT_EQ(modle<BattleModle>().gameMode, kGameModeLadder);
}

TEST_F(LadderScreenTest, AfterTheFinalThePlayersHalfWinnerCardWearsItsMarkInPlaceOfTheOwnTag) {
  // Won: the player tops the first half; lost: the second half, whose winner lost the final to E.
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won);
    finishStage(
        3, won,
        won ? Seats{"P", "A", "B", "C", "E", "F", "G", "H"} : Seats{"E", "F", "G", "H", "P", "A", "B", "C"});
    auto* bracket = show<LadderResultShowLayer>("LadderResultShowScene");
    ASSERT_NE(bracket, nullptr);
    const auto& cards = bracket->getCards();
    ASSERT_EQ(cards.size(), 14u);
    engine::Node* top = cards[LadderResultShowLayer::kNodesPerTree - 1];
    ASSERT_EQ(childByTag<engine::LabelProtocol>(top, 2)->getString(), "わたし");
    EXPECT_EQ(shown(top, LadderResultShowLayer::kCardCrown), won);
    EXPECT_EQ(shown(top, LadderResultShowLayer::kCardLost), !won);
    EXPECT_FALSE(shown(top, LadderResultShowLayer::kCardOwn));
    EXPECT_TRUE(shown(cards[0], LadderResultShowLayer::kCardOwn));
    if (!won) picture("ladder_runner_up.png");
  }
}

TEST_F(LadderScreenTest, AWonStageGoesOnFreeAndAWonFinalPaysForTheNextRun) {
  struct Case {
    int level;
    std::string scene;
    int mode;
    int gold;
  };
  for (const Case& c :
       {Case{1, "MatchPlayerScene:0", kGameModeLadderNext, kCost},
        Case{2, "MatchPlayerScene:0", kGameModeLadderNext, kCost}, Case{3, "", kGameModeLadder, 0}}) {
    SCOPED_TRACE(c.level);
    asked.clear();
    user().gold = kCost;
    finishStage(c.level, true);
    auto* bracket = show<LadderResultShowLayer>("LadderResultShowScene");
    ASSERT_NE(bracket, nullptr);
    if (c.level == 3) {
      // The champion's own card wears the crown.
      const auto& cards = bracket->getCards();
      const auto own = std::find_if(cards.begin(), cards.end(), [](engine::Node* card) {
        return shown(card, LadderResultShowLayer::kCardOwn);
      });
      ASSERT_NE(own, cards.end());
      picture("ladder_champion.png");
    }
    bracket->buttonSureCallBack(nullptr);
    step();
    if (c.scene.empty()) {
      EXPECT_TRUE(asked.empty());
      EXPECT_NE(ladderEquipment(), nullptr);
    } else {
      EXPECT_EQ(asked, std::vector<std::string>{c.scene});
    }
    EXPECT_EQ(modle<BattleModle>().gameMode, c.mode);
    EXPECT_EQ(user().gold, c.gold);
  }
}

// A new run opens the equipment screen in a scene of the ladder's own: the layout at tag 121 under the
// content, Start on to match-making, and no skill level-up lesson, which the plain equipment screen starts
// for a player who carries only first-level skills.
TEST_F(LadderScreenTest, ANewRunOpensTheLaddersEquipmentSceneWithoutTheLevelUpLesson) {
  constexpr int kFirstLevelSkill = 11;
  user().setusedskillId(kFirstLevelSkill);
  user().setCarrySkillID(kFirstLevelSkill);
  Guider* lesson = Guider::getGuiderById(kGuiderSkillLevel);

  finishStage(3, true);
  show<LadderResultShowLayer>("LadderResultShowScene")->buttonSureCallBack(nullptr);
  step();
  LadderScene* equipment = ladderEquipment();
  ASSERT_NE(equipment, nullptr);
  ASSERT_NE(equipment->root, nullptr);
  EXPECT_EQ(equipment->getContentLayer()->getChildByTag(LadderScene::kLayerTag), equipment->root.get());
  EXPECT_EQ(equipment->root->getZOrder(), 0);
  auto* layer = dynamic_cast<ItemEquipLayer*>(equipment->root.get());
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->isGoToMatch());
  EXPECT_EQ(lesson->getCurrentStep(), 0);
  EXPECT_EQ(modle<BattleModle>().gameMode, kGameModeLadder);
  picture("ladder_equipment.png");

  // The same player on the plain equipment screen: the lesson is due, and begins.
  ScreenScene::showNow(ItemEquipScene::create());
  runFor(1.0f);
  EXPECT_EQ(lesson->getCurrentStep(), 1);
  Guider::clearGuides();
}

}  // namespace
}  // namespace kz
