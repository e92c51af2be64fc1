// The level-up screen: a skill at its top level, the price's colour at exactly enough gold, the crystal
// switch kept only on leaving, the slots it returns with (empty ones included), one answer paid once, the
// chain of gold level-ups that ends in the cost popup, too little crystal, and the screen drawn.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Skill/SkillEquipPay.h"
#include "Classes/Layers/Skill/SkillPrice.h"
#include "Classes/Modles/SkillModle.h"
#include "Engine/Render/LabelProtocol.h"
#include "Tests/Classes/Lobby/SkillTest.h"

namespace kz {
namespace {

// Opens the level-up layer for a seeded player, presses its buttons by calling their callbacks,
// and checks the panel, the messages sent and the player's data. Skills, gold, books and the
// crystal flag are set before openLevel. Reading sentIds() also empties it, so a bare call drops
// what came before and the next read covers only what follows. A successful answer puts a new
// layer in place of the old one, so tests fetch it again with layerOf.
class SkillLevelTest : public test::SkillTest {
 protected:
  static bool shown(SkillLevelLayer* layer, int tag) {
    engine::Node* node = layer->panelChild(tag);
    return node && node->isVisible();
  }
  // Gives "?" for a missing child as well as for a node that is no label, so neither can pass for
  // a label with an empty text.
  static std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    return label ? label->getString() : "?";
  }
};

TEST_F(SkillLevelTest, ASkillAtItsTopLevelShowsNoPriceAndNoWayUp) {
  learn({13});
  SkillLevelLayer* layer = openLevel(13);
  ASSERT_NE(layer, nullptr);
  for (int tag :
       {SkillLevelLayer::kCrystalPanel, SkillLevelLayer::kLevelUpButton, SkillLevelLayer::kGoldPrice,
        SkillLevelLayer::kBookIcon, SkillLevelLayer::kBooksHeld, SkillLevelLayer::kNextLevel})
    EXPECT_FALSE(shown(layer, tag)) << tag;
  EXPECT_EQ(textOf(layer->panelChild(SkillLevelLayer::kNextDescription)), "");
  EXPECT_EQ(textOf(layer->panelChild(SkillLevelLayer::kLevel)), "Level 3");
  // The button is hidden, but the callback is called directly: it has to refuse by itself, with a
  // dialog and no request.
  layer->LevelUpSkillCallback(nullptr);
  EXPECT_EQ(dialogText(), text("UISkillLevelLayerErrorTip1"));
  EXPECT_TRUE(sentIds().empty());
}

TEST_F(SkillLevelTest, ThePriceIsRedOnlyWhileTheGoldIsShort) {
  learn({11});
  // The price is 3200, so these are the two sides of the boundary: 3200 is just enough, 3199 is
  // one short.
  for (auto [gold, colour] :
       {std::pair{3200, SkillPrice::kGoldEnough}, std::pair{3199, SkillPrice::kShort}}) {
    user()->gold = gold;
    SkillLevelLayer* layer = openLevel(11);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(textOf(layer->panelChild(SkillLevelLayer::kGoldPrice)), "3200");
    EXPECT_EQ(layer->panelChild(SkillLevelLayer::kGoldPrice)->getColor(), colour) << gold;
    EXPECT_EQ(textOf(layer->panelChild(SkillLevelLayer::kBooksHeld)), "0 ");
    EXPECT_EQ(textOf(layer->panelChild(SkillLevelLayer::kBooksNeeded)), "/  3");
  }
}

TEST_F(SkillLevelTest, TheCrystalSwitchIsStoredOnLeavingWithTheSlotsOfTheSkillScreen) {
  learn({11, 21, 12});
  user()->setusecrystal(false);
  user()->gold = 100000;
  user()->setSkillBook(1, 3);
  SkillLevelLayer* layer = openLevel(11, {0, 11, 21});
  ASSERT_NE(layer, nullptr);
  layer->changeUseCrystal(nullptr);
  EXPECT_TRUE(layer->isUsingCrystal());
  EXPECT_FALSE(user()->useCrystal);  // kept by the screen until it is left
  layer->changeUseCrystal(nullptr);
  sentIds();
  // A level-up of skill 11 to 12 comes back; an empty slot is no skill's family.
  layer->LevelUpSkillCallback(nullptr);
  answerLevelUp(0, 12);
  SkillLevelLayer* next = layerOf<SkillLevelLayer>();
  ASSERT_NE(next, nullptr);
  next->UnfoldCallBack(nullptr);
  step();
  EXPECT_FALSE(user()->useCrystal);
  auto* equip = layerOf<SkillEquipLayer>();
  ASSERT_NE(equip, nullptr);
  // 12 takes over the middle slot from 11, the empty slot stays 0, and 21 is left alone.
  EXPECT_EQ((std::vector<int>{equip->getSlot(0), equip->getSlot(1), equip->getSlot(2)}),
            (std::vector<int>{0, 12, 21}));
  EXPECT_EQ(equip->getFocus(), 12);
}

TEST_F(SkillLevelTest, ARefusedLevelUpReportsNoCrystalAndLetsThePlayerTryAgain) {
  learn({11});
  user()->gold = 5000;
  user()->setSkillBook(1, 3);
  SkillLevelLayer* layer = openLevel(11);
  layer->LevelUpSkillCallback(nullptr);
  // This press comes before any answer and must send nothing, so the list below holds one id, not
  // two.
  layer->LevelUpSkillCallback(nullptr);
  EXPECT_EQ(sentIds(), std::vector<int>{kUpdateSkill});
  answerLevelUp(-4001, 0);
  // The event names the skill aimed at, 12 at level 2, not the 11 the player still has.
  EXPECT_EQ(lastEvent("skilllevelup"),
            (std::vector<std::string>{"skillID=12", "skillCurLv=2", "diamonds=0", "uid="}));
  EXPECT_EQ(user()->gold, 5000);
  // The answer, though a refusal, ends the wait, so this press sends a new request.
  layer->LevelUpSkillCallback(nullptr);
  EXPECT_EQ(sentIds(), std::vector<int>{kUpdateSkill});
}

TEST_F(SkillLevelTest, TooLittleCrystalAsksAndTheCrystalTabWins) {
  learn({11});
  user()->setusecrystal(true);
  SkillLevelLayer* layer = openLevel(11);
  ASSERT_NE(layer, nullptr);
  sentIds();  // the switch went out with the client data
  EXPECT_TRUE(shown(layer, SkillLevelLayer::kCrystalPanel));
  EXPECT_FALSE(shown(layer, SkillLevelLayer::kLevelUpButton));
  layer->CrystalLevelUpCallback(nullptr);
  EXPECT_TRUE(sentIds().empty());
  EXPECT_EQ(dialogText(), text("UINotEnoughCrystal"));
  answer(true);
  // The shop is asked for twice and the order matters: the later request, with 2, is the one meant
  // to last.
  EXPECT_EQ(asked, (std::vector<std::string>{"ShopScene:0", "ShopScene:2"}));
}

// Five levels of one skill, 11 to 15, at round prices. A level-up costs what the row of the level
// aimed at says: 11 to 12 takes 100 gold and one book 1 from row 12, and the 30 in row 11 is not
// charged.
class SkillChainTest : public SkillLevelTest {
 protected:
  void SetUp() override {
    // Must be set before the base SetUp, which copies the game's own Skill.plist unless this is
    // true.
    ownSkillTable = true;
    SkillLevelTest::SetUp();
    test::Entries rows;
    for (int level = 1; level <= 5; ++level) {
      rows.emplace_back(std::to_string(10 + level), test::row({{"Id", std::to_string(10 + level)},
                                                               {"GroupId", "1"},
                                                               {"Level", std::to_string(level)},
                                                               {"NeedMoney", level == 1 ? "30" : "100"},
                                                               {"NeedMoneyType", level == 1 ? "1" : "0"},
                                                               {"NeedSkillBookId", level == 1 ? "0" : "1"},
                                                               {"NeedSkillBookCount", "1"},
                                                               {"Res", "skill_1.png"},
                                                               {"Trigger", "1"},
                                                               {"Name", "SkillName1"},
                                                               {"Desc", "SkillDesc11"},
                                                               {"TowerRes", "SkillUnlock1"},
                                                               {"Sequence", "1"}}));
    }
    files().writeTable(DataTable::kSkill, test::dict(rows));
    // The base SetUp loaded the tables before this one was written, so they have to be loaded
    // again.
    DataFactory::sharedDataFactory()->setup();
  }
};

TEST_F(SkillChainTest, OnePressLevelsUpWhileGoldAndBooksLastThenOffersTheCrystal) {
  learn({11}, {11});
  user()->setusecrystal(false);
  user()->gold = 300;
  user()->setSkillBook(1, 5);
  SkillLevelLayer* layer = openLevel(11, {11, 0, 0});
  ASSERT_NE(layer, nullptr);
  sentIds();
  // The only press in the test: each later request is sent by the layer that the previous answer
  // created.
  layer->LevelUpSkillCallback(nullptr);
  int answered = 0;
  for (int newId : {12, 13, 14}) {
    ASSERT_EQ(sentIds(), std::vector<int>{kUpdateSkill}) << newId;
    answerLevelUp(0, newId);  // the next layer, made during this answer, does not hear it
    ++answered;
  }
  EXPECT_EQ(answered, 3);
  EXPECT_TRUE(sentIds().empty());
  SkillLevelLayer* last = layerOf<SkillLevelLayer>();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getCurrentSkill(), 14);
  // Gold is what ran out: three level-ups at 100 use up the 300, while 5 books less 3 leave 2.
  EXPECT_EQ(user()->gold, 0);
  EXPECT_EQ(user()->getSkillBookNum(1), 2);
  // The carried skill is replaced at each level, so 14 stands in place of 11, not beside it.
  EXPECT_EQ(user()->getCarrySkillID(), std::vector<int>{14});
  EXPECT_NE(dynamic_cast<SkillEquipPay*>(last->getChildByTag(0)), nullptr);
}

TEST_F(SkillLevelTest, TheLevelUpScreenIsDrawn) {
  offscreen();
  learn({21});
  user()->gold = 3400;
  user()->setSkillBook(2, 1);
  ASSERT_NE(openLevel(21), nullptr);
  runFor(0.5f);
  shot("skill-level.png");
}

}  // namespace
}  // namespace kz
