// The skill screen: the slots filled from the carried skills, the focus, the list's columns, taking and
// dropping skills, the unlock text, learning, the level-up with gold (a double press, the answer, a
// refusal) and with crystal (too little), leaving with the slots, the tutorials that point into the screen,
// and the screen drawn.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Skill/SkillEquipPay.h"
#include "Classes/Layers/Skill/SkillList.h"
#include "Classes/Layers/Skill/SkillListCell.h"
#include "Classes/Layers/Skill/SkillScreens.h"
#include "Classes/Layers/Unlock/UnLockLayer.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Tests/Classes/Lobby/SkillTest.h"

namespace kz {
namespace {

// Works on the real skill screen: learn() sets the learned and the carried skills, openEquip()
// builds the layer from them, and the tests then touch list cells, slot buttons and the two
// level-up buttons. Server answers are posted by hand, and a successful learn or level-up replaces
// the scene, so the layer has to be fetched again afterwards. The last digit of a skill id is its
// level, so 12 is the second level of 11. An empty slot and a missing focus are both 0. State that
// the screen reads while it opens, such as tables, user data and tutorial steps, is set before
// openEquip().
class SkillEquipTest : public test::SkillTest {
 protected:
  std::vector<int> slots(SkillEquipLayer* layer) {
    return {layer->getSlot(0), layer->getSlot(1), layer->getSlot(2)};
  }
  // A child that does not exist counts as not shown, so a false result does not tell a hidden
  // child from a missing one.
  static bool shown(SkillEquipLayer* layer, int tag) {
    engine::Node* node = layer->panelChild(tag);
    return node && node->isVisible();
  }
  // The "?" marks a node that is missing or is no label, so it cannot be mistaken for a label with
  // empty text.
  static std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    return label ? label->getString() : "?";
  }
};

TEST_F(SkillEquipTest, OnlyTheFirstThreeCarriedSkillsFillTheSlots) {
  // The second list is the carried order and decides the slots: 21, 11 and 41 fill them, and 31 in
  // fourth place is left out. The first slot's skill gets the focus.
  learn({11, 21, 31, 41}, {21, 11, 41, 31});
  SkillEquipLayer* layer = openEquip();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(slots(layer), (std::vector<int>{21, 11, 41}));
  EXPECT_EQ(layer->getFocus(), 21);
  for (int tag : {201, 202, 203}) EXPECT_TRUE(shown(layer, tag)) << tag;
  EXPECT_EQ(textOf(layer->panelChild(SkillEquipLayer::kFirstSlotLevel)), "1");
  ASSERT_NE(layer->getList(), nullptr);
  // Two separate marks: the selection follows the focus, while the highlight shows that a skill is
  // in a slot. 31 has no highlight but still shows its level, since it is learned and not locked.
  EXPECT_TRUE(layer->getList()->cellOf(21)->getChildByTag(SkillListCell::kSelection)->isVisible());
  EXPECT_TRUE(layer->getList()->cellOf(41)->getChildByTag(SkillListCell::kHighlight)->isVisible());
  EXPECT_FALSE(layer->getList()->cellOf(31)->getChildByTag(SkillListCell::kHighlight)->isVisible());
  EXPECT_TRUE(layer->getList()->cellOf(31)->getChildByTag(SkillListCell::kLevel)->isVisible());
}

TEST_F(SkillEquipTest, TheListStandsInColumnsOfTwoWithTheOddOneOnTop) {
  SkillEquipLayer* layer = openEquip();  // nothing learned: every family's first level shows, locked
  ASSERT_NE(layer, nullptr);
  skillList* list = layer->getList();
  const auto& cells = list->getCells();
  ASSERT_EQ(cells.size(), 11u);
  // Eleven cells in columns of two need six columns, so the width is 6 * 115 + 20 = 710.
  EXPECT_EQ(list->getContentSize().width, 6 * 115 + 20);
  // Cell i stands at x = (i / 2) * 115, with even ones at y 130 and odd ones at 0. Cell 10 is
  // alone in the sixth column, at 5 * 115 = 575, and takes the upper place.
  EXPECT_EQ(cells[2]->getPosition(), engine::Point(115, 130));
  EXPECT_EQ(cells[3]->getPosition(), engine::Point(115, 0));
  EXPECT_EQ(cells[10]->getPosition(), engine::Point(575, 130));
  EXPECT_TRUE(cells[0]->isLocked());
  // The lock covers the card, its level too.
  EXPECT_FALSE(cells[0]->getChildByTag(SkillListCell::kLevel)->isVisible());
  EXPECT_EQ(layer->getFocus(), cells[0]->getSkillId());  // the first visible skill
  EXPECT_EQ(slots(layer), (std::vector<int>{0, 0, 0}));
  // The focus is on a locked skill, so the unlock button takes the place of the level-up button.
  EXPECT_TRUE(shown(layer, SkillEquipLayer::kUnlockButton));
  EXPECT_FALSE(shown(layer, SkillEquipLayer::kLevelUpButton));
}

TEST_F(SkillEquipTest, WithNoSkillAtAllThereIsNoFocus) {
  files().writeTable(DataTable::kSkill, "<dict/>");
  // The tables are read again after the empty one is written; otherwise the skills loaded earlier
  // would still be listed.
  DataFactory::sharedDataFactory()->setup();
  SkillEquipLayer* layer = openEquip();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getFocus(), 0);
  EXPECT_TRUE(layer->getList()->getCells().empty());
  EXPECT_FALSE(shown(layer, SkillEquipLayer::kName));
  // Both buttons must do nothing with focus 0, where there is no skill to look up or send.
  layer->buttonlevelupCallBack(nullptr);
  layer->buttonCrystalCallBack(nullptr);
  EXPECT_TRUE(sentIds().empty());
}

TEST_F(SkillEquipTest, TouchingSkillsFillsFreeSlotsAndASlotPressEmptiesIt) {
  learn({11, 21, 31}, {11});
  SkillEquipLayer* layer = openEquip();
  ASSERT_NE(layer, nullptr);
  // The touched skill goes into the first free slot, here the second.
  layer->getList()->cellOf(21)->buttonSellectCallBack(nullptr);
  EXPECT_EQ(slots(layer), (std::vector<int>{11, 21, 0}));
  layer->getList()->cellOf(11)->buttonSellectCallBack(nullptr);  // already carried: the focus only
  EXPECT_EQ(slots(layer), (std::vector<int>{11, 21, 0}));
  EXPECT_EQ(layer->getFocus(), 11);
  // The button passed as sender tells which slot is meant. Emptying the first slot leaves 21 where
  // it is; the others do not move up.
  layer->buttonSellectCallBack(layer->panelChild(SkillEquipLayer::kFirstSlotButton));
  EXPECT_EQ(slots(layer), (std::vector<int>{0, 21, 0}));
  EXPECT_FALSE(shown(layer, SkillEquipLayer::kFirstSlotIcon));
  EXPECT_FALSE(layer->getList()->cellOf(11)->getChildByTag(SkillListCell::kHighlight)->isVisible());
}

TEST_F(SkillEquipTest, AnUnlockTextBreaksLinesOnlyAtABackslashN) {
  struct Case {
    const char* written;
    // The first text holds a backslash followed by the letter n, two characters that become one
    // line break. A plain n stays, and a backslash at the very end is kept without looking for a
    // character after it.
    const char* shown;
  } cases[] = {{"タワー\\nクリア", "タワー\nクリア"}, {"ends in n", "ends in n"}, {"", ""}, {"a\\", "a\\"}};
  for (const auto& c : cases) EXPECT_EQ(skillscreen::unlockText(c.written), c.shown) << c.written;
}

TEST_F(SkillEquipTest, ALockedSkillIsLearnedForCrystalAndTheScreenComesBackOnIt) {
  user()->crystal = 100;
  SkillEquipLayer* layer = openEquip();
  ASSERT_NE(layer, nullptr);
  const int locked = layer->getList()->getCells()[1]->getSkillId();
  layer->getList()->getCells()[1]->buttonSellectCallBack(nullptr);  // opens the unlock question
  EXPECT_EQ(layer->getFocus(), locked);
  // Answers the unlock question with yes, which is what sends the learn request.
  postAnswer(kMsgUnlockDialogResult, {{"result", 1}});
  EXPECT_EQ(sentIds(), std::vector<int>{kLearnSkill});
  // Marks the skill as learned before the answer is posted, so the rebuilt screen finds it among
  // the user's skills.
  user()->setusedskillId(locked);
  // Holding a reference keeps the old scene alive. Otherwise a new scene could be given the same
  // address and the comparison below would mean nothing.
  const engine::Ref<engine::Scene> before = scene();
  postAnswer(kMsgLearnSkillResult, {{"skillId", locked}, {"result", 0}});
  step();
  EXPECT_NE(scene(), before.get());  // a new skill scene
  SkillEquipLayer* again = layerOf<SkillEquipLayer>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getFocus(), locked);
  // The event carries 1 for success, although the server's own result for it is 0.
  EXPECT_EQ(lastEvent("unlockskill"),
            (std::vector<std::string>{"result=1", "skillId=" + std::to_string(locked), "uid="}));
}

TEST_F(SkillEquipTest, AGoldLevelUpAsksOnceAndItsAnswerRebuildsTheScreenOnTheNewLevel) {
  learn({11, 21}, {21, 11});
  user()->gold = 5000;
  user()->setSkillBook(1, 3);
  SkillEquipLayer* layer = openEquip();
  layer->getList()->cellOf(11)->buttonSellectCallBack(nullptr);
  // Clears the record, so the check below counts only what the two presses send.
  sentIds();
  layer->buttonlevelupCallBack(nullptr);
  layer->buttonlevelupCallBack(nullptr);  // again while the answer is out
  EXPECT_EQ(sentIds(), std::vector<int>{kUpdateSkill});
  answerLevelUp(0, 12);
  step();
  SkillEquipLayer* again = layerOf<SkillEquipLayer>();
  ASSERT_NE(again, nullptr);
  // 12 takes over the place of 11 in the second slot, and the focus follows it. The user's carried
  // list changes in the same way.
  EXPECT_EQ(slots(again), (std::vector<int>{21, 12, 0}));
  EXPECT_EQ(again->getFocus(), 12);
  EXPECT_EQ(user()->getCarrySkillID(), (std::vector<int>{21, 12}));
  EXPECT_TRUE(user()->isInUsedSkillID(12));
  // The level-up costs 3200 gold and all three books: 5000 - 3200 = 1800. Paid in gold, it reports
  // 0 diamonds.
  EXPECT_EQ(user()->gold, 1800);
  EXPECT_EQ(user()->getSkillBookNum(1), 0);
  EXPECT_EQ(lastEvent("fastlevelup"),
            (std::vector<std::string>{"skillID=12", "skillCurLv=2", "diamonds=0", "uid="}));
}

TEST_F(SkillEquipTest, ARefusedLevelUpReportsNoCrystalForTheUnnamedSkill) {
  learn({11}, {11});
  user()->gold = 5000;
  user()->setSkillBook(1, 3);
  SkillEquipLayer* layer = openEquip();
  layer->buttonlevelupCallBack(nullptr);
  // The refusal names skill 0, so the 12 in the event has to come from the level that was asked
  // for and not from the answer.
  answerLevelUp(-4001, 0);
  EXPECT_EQ(lastEvent("fastlevelup"),
            (std::vector<std::string>{"skillID=12", "skillCurLv=2", "diamonds=0", "uid="}));
  // The wait is over even though the request failed, so the button can be used again; gold is left
  // as it was.
  EXPECT_FALSE(layer->isLevelUpPending());
  EXPECT_EQ(user()->gold, 5000);
}

TEST_F(SkillEquipTest, ShortGoldOpensTheCostPopupAndTooLittleCrystalAsksAboutTheShop) {
  learn({11}, {11});
  SkillEquipLayer* layer = openEquip();
  sentIds();
  layer->buttonlevelupCallBack(nullptr);
  // The popup is found by its tag 0, and the cast makes sure that the child is the cost popup and
  // not something else with that tag.
  auto* popup = dynamic_cast<SkillEquipPay*>(layer->getChildByTag(0));
  ASSERT_NE(popup, nullptr);
  // Opening the popup is not a purchase yet; a request could go out only after it is confirmed.
  EXPECT_TRUE(sentIds().empty());
  popup->buttonSureCallBack(nullptr);  // confirm: crystal for what is missing, and there is none
  EXPECT_TRUE(sentIds().empty());
  EXPECT_EQ(dialogText(), text("UINotEnoughCrystal"));
  answer(true);
  // Every confirmed dialog opens the shop on its first tab; this one then on the crystal tab, which stays.
  EXPECT_EQ(asked, (std::vector<std::string>{"ShopScene:0", "ShopScene:2"}));
}

TEST_F(SkillEquipTest, LeavingSendsTheSlotsAndKeepsTheOnesTheServerTook) {
  learn({11, 12, 21}, {11, 21});
  SkillEquipLayer* layer = openEquip();
  ASSERT_NE(layer, nullptr);
  // From {11, 21, 0} both filled slots are emptied. 12 and 21 then go in and out of the first
  // slot, to show that a skill can be dropped and taken again.
  layer->buttonSellectCallBack(layer->panelChild(SkillEquipLayer::kFirstSlotButton));
  layer->buttonSellectCallBack(layer->panelChild(SkillEquipLayer::kFirstSlotButton + 1));
  layer->getList()->cellOf(12)->buttonSellectCallBack(nullptr);
  layer->buttonSellectCallBack(layer->panelChild(SkillEquipLayer::kFirstSlotButton));
  layer->getList()->cellOf(21)->buttonSellectCallBack(nullptr);
  EXPECT_EQ(slots(layer), (std::vector<int>{21, 0, 0}));
  layer->buttonSellectCallBack(layer->panelChild(SkillEquipLayer::kFirstSlotButton));
  layer->getList()->cellOf(12)->buttonSellectCallBack(nullptr);
  layer->buttonSellectCallBack(layer->panelChild(SkillEquipLayer::kFirstSlotButton));
  ASSERT_EQ(slots(layer), (std::vector<int>{0, 0, 0}));
  // 21 and 12 fill the first two slots and the first is emptied again, which leaves a gap in front
  // of 12.
  layer->getList()->cellOf(21)->buttonSellectCallBack(nullptr);
  layer->getList()->cellOf(12)->buttonSellectCallBack(nullptr);
  layer->buttonSellectCallBack(layer->panelChild(SkillEquipLayer::kFirstSlotButton));
  ASSERT_EQ(slots(layer), (std::vector<int>{0, 12, 0}));
  sentIds();
  layer->buttonReturnCallBack(nullptr);
  EXPECT_EQ(sentIds(), std::vector<int>{kCarrySkill});
  // The new carried list is checked after the server has accepted it. The slots {0, 12, 0} become
  // the list {12}, as empty slots are not kept.
  postAnswer(kMsgCarrySkillResult, {{"result", 0}});
  step();
  EXPECT_EQ(user()->getCarrySkillID(), std::vector<int>{12});
  EXPECT_EQ(sceneName(), "ItemEquipScene");
}

TEST_F(SkillEquipTest, TheLevelUpLessonPointsAtTheFirstNewSkillAndEndsWithTheLevelUp) {
  // Order matters: the tables are copied first, then loaded by setup(), and only then can the
  // guide data be built from them.
  for (const char* table : {"Guide", "GuideSteps", "GuideOperates"})
    copyBuilt(std::string("Document/Datas/") + table + ".plist");
  DataFactory::sharedDataFactory()->setup();
  ModleFactory::shardModleFactory()->modle<GuideModle>()->buildGuideData();
  learn({12, 21}, {12});
  engine::Ref<Guider> lesson = Guider::getGuiderById(kGuiderSkillLevel);
  // The lesson stands on step 1 before the screen opens; opening moves it to 2 and touching the
  // target cell to 3.
  lesson->setCurrentStep(1);
  SkillEquipLayer* layer = openEquip();
  ASSERT_NE(layer, nullptr);
  // 12 (level 2) tops the first column and 21 (level 1) sits below it.
  SkillListCell* target = layer->getList()->cellOf(21);
  ASSERT_TRUE(target->isTutorialTarget());
  // The lesson points at the cell's highlight child, which the layer handed over under this key
  // while it built the list.
  EXPECT_EQ(lesson->getOperater()->getValue(skillList::kSkillGuideKey),
            target->getChildByTag(SkillListCell::kHighlight));
  EXPECT_EQ(lesson->getCurrentStep(), 2);
  target->buttonSellectCallBack(nullptr);
  EXPECT_EQ(lesson->getCurrentStep(), 3);
  // No server answer is posted, so it is the press itself that brings the lesson to its end and
  // stores its progress.
  layer->buttonlevelupCallBack(nullptr);
  auto* clientData = ModleFactory::shardModleFactory()->modle<ClientDataModle>();
  EXPECT_GE(clientData->getDataValue(kClientDataSkillGuide), 998);
}

TEST_F(SkillEquipTest, TheGameModeTutorialCutsItsHolesOverTheFirstSkillAndTheReturn) {
  for (const char* table : {"GuideSteps", "GuideOperates"})
    copyBuilt(std::string("Document/Datas/") + table + ".plist");
  DataFactory::sharedDataFactory()->setup();
  ModleFactory::shardModleFactory()->modle<GuideModle>()->buildGuideData();
  ModleFactory::shardModleFactory()->modle<ClientDataModle>()->changeClientData(kClientDataGameModeGuide, 1);
  learn({11}, {11});
  engine::Ref<Guider> tutorial = Guider::getGuiderById(kGuiderGameMode);
  tutorial->setGuideProgressSlot(kClientDataGameModeGuide);
  // The screen expects to be entered on step 3 and moves the tutorial on to 4 by itself.
  tutorial->setCurrentStep(3);
  SkillEquipLayer* layer = openEquip();
  ASSERT_NE(layer, nullptr);
  // A node's middle in world coordinates, so that it can be compared with the hole's rectangle
  // wherever the node sits in the tree.
  const auto centre = [](engine::Node* node) {
    return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
  };
  // Opened from the equipment screen's step: the first skill's step, whose hole holds only that cell.
  ASSERT_EQ(tutorial->getCurrentStep(), 4);
  SkillListCell* first = layer->getList()->cellOf(11);
  ASSERT_NE(first, nullptr);
  const engine::Rect hole = tutorial->getOperater()->getHoleRect();
  EXPECT_TRUE(hole.containsPoint(centre(first)));
  // Together with the point check this keeps the hole on one cell: a hole wider than a column
  // would reach into the next one.
  EXPECT_LE(hole.size.width, skillList::kColumnWidth);
  first->buttonSellectCallBack(nullptr);
  ASSERT_EQ(tutorial->getCurrentStep(), 5);
  // Searches the whole tree for the button by its visible title. It is a std::function because the
  // lambda calls itself by name.
  std::function<engine::ControlButton*(engine::Node*)> returnButton = [&](engine::Node* node) {
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    if (button && button->getTitleForState(engine::Control::kStateNormal) == "もどる") return button;
    for (engine::Node* child : node->getChildren()) {
      if (engine::ControlButton* found = returnButton(child)) return found;
    }
    // The cast gives every return the same pointer type; a bare nullptr would make the lambda's
    // return type ambiguous.
    return static_cast<engine::ControlButton*>(nullptr);
  };
  engine::ControlButton* back = returnButton(layer);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(tutorial->getOperater()->getHoleRect().containsPoint(centre(back)));
}

TEST_F(SkillEquipTest, TheSkillScreenIsDrawn) {
  offscreen();
  learn({11, 21, 31}, {11, 31});
  user()->gold = 2000;
  user()->crystal = 50;
  SkillEquipLayer* layer = openEquip();
  ASSERT_NE(layer, nullptr);
  runFor(0.5f);
  shot("skills.png");
  // 2000 gold is less than the 3200 that this level-up costs, so the press leads to the cost popup
  // and the second picture shows it over the screen.
  layer->buttonlevelupCallBack(nullptr);
  runFor(0.5f);
  shot("skills-pay.png");
}

}  // namespace
}  // namespace kz
