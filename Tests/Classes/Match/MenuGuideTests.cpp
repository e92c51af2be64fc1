// The menu tutorials: a step's tip, hole, hand and pet, how a step replaces or clears what the last one
// showed, the end of a tutorial, where the main menu starts or resumes them, the tower tutorial's last step
// on the equipment screen with the shipped tutorial tables, and one tutorial at a time on the skill screen.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Classes/Entities/Pet.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Equip/ItemEquipScene.h"
#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Guide/MenuGuides.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Skill/SkillEquipLayer.h"
#include "Classes/Layers/Skill/SkillLevelLayer.h"
#include "Classes/Layers/Skill/SkillList.h"
#include "Classes/Layers/Skill/SkillListCell.h"
#include "Classes/Layers/Skill/SkillScenes.h"
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Widgets/CoverHole.h"
#include "Classes/Widgets/TipBox.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/TableView.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Match/MatchTest.h"

namespace kz {
namespace {

class MenuGuideTest : public test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    for (const char* table : {"GuideSteps", "GuideOperates", "Pet", "PetAnimation"})
      copyBuilt(std::string("Document/Datas/") + table + ".plist");
    DataFactory::sharedDataFactory()->setup();
    makeModles();
    standIn({"MatchPlayerScene"});
  }
  void TearDown() override {
    Guider::clearGuides();
    MatchTest::TearDown();
  }
  // One operation as the tables write it: every value as text.
  static engine::Dictionary* operation(std::initializer_list<std::pair<const char*, std::string>> values) {
    engine::Dictionary* entry = engine::Dictionary::create();
    for (const auto& [key, value] : values) entry->setObject(engine::String::create(value), key);
    return entry;
  }
  static engine::Dictionary* steps(
      std::initializer_list<std::pair<int, std::vector<engine::Dictionary*>>> list) {
    engine::Dictionary* table = engine::Dictionary::create();
    for (const auto& [step, operations] : list) {
      engine::Array* entries = engine::Array::create();
      for (engine::Dictionary* entry : operations) entries->addObject(entry);
      table->setObject(entries, step);
    }
    return table;
  }
  static std::string tipText(GuideOperater* operater) {
    auto* label = find<engine::LabelTTF>(operater->getTip());
    return label ? label->getString() : "";
  }
  engine::Node* getFront() { return dynamic_cast<BaseScene*>(scene())->getFrontLayer(); }
  engine::Node* getContent() { return dynamic_cast<BaseScene*>(scene())->getContentLayer(); }
  // The node's own rectangle in world space, turned and scaled as it is drawn.
  static engine::Rect worldBox(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const engine::Point corner :
         {engine::Point(0, 0), engine::Point(size.width, 0), engine::Point(0, size.height),
          engine::Point(size.width, size.height)}) {
      const engine::Point at = node->convertToWorldSpace(corner);
      left = std::min(left, at.x);
      bottom = std::min(bottom, at.y);
      right = std::max(right, at.x);
      top = std::max(top, at.y);
    }
    return {left, bottom, right - left, top - bottom};
  }
  // What a node draws: the union of its shown sprites' rectangles.
  static engine::Rect drawnBox(engine::Node* node) {
    engine::Rect box;
    bool any = false;
    const std::function<void(engine::Node*)> visit = [&](engine::Node* at) {
      if (!at->isVisible() || at->getOpacity() == 0 || at->getScaleX() == 0 || at->getScaleY() == 0) return;
      if (dynamic_cast<engine::Sprite*>(at)) {
        const engine::Rect own = worldBox(at);
        box = any ? box.unionWithRect(own) : own;
        any = true;
      }
      for (engine::Node* child : at->getChildren()) visit(child);
    };
    visit(node);
    return box;
  }
  static bool onScreen(const engine::Rect& box) {
    return box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= 640 && box.getMaxY() <= 960;
  }
  static std::string where(const engine::Rect& box) {
    return std::to_string(static_cast<int>(box.getMinX())) + "," +
           std::to_string(static_cast<int>(box.getMinY())) + " " +
           std::to_string(static_cast<int>(box.size.width)) + "x" +
           std::to_string(static_cast<int>(box.size.height));
  }
  static constexpr float kButtonCorner = 16;
  // What of the screen under the node the rectangle lies over: its shown buttons, lists and lettering, all
  // but the one node spared (and what it holds).
  static void collectCovered(const engine::Rect& box, engine::Node* node, std::vector<std::string>& covered,
                             const std::vector<engine::Node*>& spared = {}) {
    for (engine::Node* child : node->getChildren()) {
      if (!child->isVisible() || std::find(spared.begin(), spared.end(), child) != spared.end()) continue;
      const bool button = dynamic_cast<engine::ControlButton*>(child) != nullptr;
      const bool list = dynamic_cast<engine::TableView*>(child) != nullptr;
      auto* label = dynamic_cast<engine::LabelTTF*>(child);
      // A candy button's box has empty corners around its rounded ends: only what lies past them counts.
      engine::Rect drawn = worldBox(child);
      if (button) {
        drawn.origin = drawn.origin + engine::Point(kButtonCorner, kButtonCorner);
        drawn.size =
            engine::Size(drawn.size.width - 2 * kButtonCorner, drawn.size.height - 2 * kButtonCorner);
      }
      if ((button || list || (label && !label->getString().empty())) && box.intersectsRect(drawn)) {
        const engine::Point at = child->convertToWorldSpace({0, 0});
        covered.push_back((label    ? label->getString()
                           : button ? "a button"
                                    : "a list") +
                          " at " + std::to_string(static_cast<int>(at.x)) + "," +
                          std::to_string(static_cast<int>(at.y)));
      }
      if (!button && !list) collectCovered(box, child, covered, spared);
    }
  }
  // What the step's tip, hand and pet hide of the screen: the tip and the pet lie beside the target and over
  // nothing, and the hand touches only the target, never its caption; all three lie on the screen and apart.
  static std::vector<std::string> hiddenByTheStep(GuideOperater* operater, engine::Node* screen,
                                                  engine::Node* target) {
    std::vector<std::string> hidden;
    // What the step asks to press: the node it points at, or the button its hole lies over.
    std::vector<engine::Node*> pressed;
    if (target) pressed.push_back(target);
    const engine::Rect hole = operater->getHoleRect();
    const engine::Point aim = target ? target->getParent()->convertToWorldSpace(target->getPosition())
                                     : engine::Point(hole.getMidX(), hole.getMidY());
    const std::function<void(engine::Node*)> under = [&](engine::Node* node) {
      for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<engine::ControlButton*>(child) && worldBox(child).containsPoint(aim))
          pressed.push_back(child);
        under(child);
      }
    };
    if (target || operater->getHole()) under(screen);
    const auto note = [&](const std::string& what, const engine::Rect& box,
                          const std::vector<engine::Node*>& spared) {
      if (!onScreen(box)) hidden.push_back(what + " off the screen at " + where(box));
      std::vector<std::string> covered;
      collectCovered(box, screen, covered, spared);
      for (const std::string& one : covered) hidden.push_back(what + " at " + where(box) + " over " + one);
    };
    std::vector<std::pair<std::string, engine::Rect>> shown;
    if (TipBox* tip = operater->getTip()) {
      const engine::Size size = tip->getContentSize();
      const engine::Point centre = tip->getParent()->convertToWorldSpace(tip->getPosition());
      shown.emplace_back("the tip", engine::Rect{centre.x - size.width / 2, centre.y - size.height / 2,
                                                 size.width, size.height});
      note("the tip", shown.back().second, {});
    }
    if (engine::Node* pet = operater->getPet()) {
      shown.emplace_back("the pet", drawnBox(pet));
      note("the pet", shown.back().second, {});
    }
    if (engine::Node* hand = operater->getHand()) {
      shown.emplace_back("the hand", drawnBox(hand));
      note("the hand", shown.back().second, pressed);
      // The ring that spreads from the touched spot lies on the target by design; the hand itself (the
      // layout's last picture) keeps off the target's caption.
      const engine::Rect palm = drawnBox(hand->getChildren().back());
      for (engine::Node* node : pressed) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        engine::Node* caption =
            button ? button->getTitleLabelForState(engine::Control::kStateNormal) : nullptr;
        if (caption && caption->isVisible() && palm.intersectsRect(worldBox(caption)))
          hidden.push_back("the hand over its target's caption");
      }
    }
    for (size_t one = 0; one < shown.size(); ++one) {
      for (size_t other = one + 1; other < shown.size(); ++other) {
        if (shown[one].second.intersectsRect(shown[other].second))
          hidden.push_back(shown[one].first + " at " + where(shown[one].second) + " over " +
                           shown[other].first + " at " + where(shown[other].second));
      }
    }
    return hidden;
  }
  GuideModle& guides() { return *ModleFactory::shardModleFactory()->modle<GuideModle>(); }

  static constexpr int kFirstLevelSkill = 11;
  // The game's skill table and one first-level skill learned and carried: the level-up lesson is due.
  void carryAFirstLevelSkill() {
    copyBuilt("Document/Datas/Skill.plist");
    DataFactory::sharedDataFactory()->setup();
    makeModles();
    user()->setusedskillId(kFirstLevelSkill);
    user()->setCarrySkillID(kFirstLevelSkill);
  }
  // The game-mode tutorial where the PvP splash and the menu leave it, at the skill button's step, and the
  // equipment screen opened on it.
  Guider* openTheEquipmentScreenInTheGameModeTutorial() {
    Guider* gameMode = Guider::getGuiderById(kGuiderGameMode);
    gameMode->setGuideProgressSlot(kClientDataGameModeGuide);
    clientData().changeClientData(kClientDataGameModeGuide, 1);
    gameMode->setCurrentStep(2);
    ScreenScene::showNow(ItemEquipScene::create());
    runFor(0.8f);
    return gameMode;
  }
  // Where the level-up lesson's first hand must point: into the equipment screen's first skill icon.
  static engine::Rect firstSkillIcon(ItemEquipLayer* equip) {
    return worldBox(equip->getPanel()->getChildByTag(ItemEquipLayer::kFirstSkillIconTag));
  }
};

TEST_F(MenuGuideTest, EachOperationReplacesWhatItsKindShowedAndHidingClearsTheScreen) {
  auto operater = engine::Ref<GuideOperater>::adopt(new GuideOperater());
  operater->init();
  auto* target = engine::Node::create();
  target->setContentSize({100, 60});
  target->setAnchorPoint({0.5f, 0.5f});
  target->setPosition({200, 300});
  scene()->addChild(target);
  operater->registerValueMap(1, target);
  const auto tip = [](const char* key) {
    return operation({{"Type", "1"},
                      {"TipSizeWidht", "400"},
                      {"TipSizeHeight", "120"},
                      {"Duration", "0"},
                      {"PositionX", "320"},
                      {"PositionY", "600"},
                      {"TipContent", key}});
  };
  operater->setStepTable(steps({
      {1,
       {tip("GuideMenuTip1_1"), tip("GuideMenuTip1_2"),
        operation({{"Type", "2"}, {"HoleType", "3"}, {"HoleValue", "1"}}),
        operation({{"Type", "3"}, {"OptType", "1"}, {"PositionX", "0"}, {"PositionY", "0"}}),
        operation({{"Type", "4"}, {"PetType", "1"}, {"PositionX", "110"}, {"PositionY", "250"}})}},
      {2,
       {operation({{"Type", "2"}, {"HoleType", "3"}, {"HoleValue", "9"}}),
        operation({{"Type", "3"}, {"OptType", "3"}, {"OptTypeValue", "9"}})}},
      {3,
       {operation({{"Type", "5"}}), operation({{"Type", "6"}}), operation({{"Type", "7"}}),
        operation({{"Type", "8"}}), operation({{"Type", "10"}}), operation({{"Type", "12"}})}},
  }));

  operater->execStep(1);
  // Two tips in one step: only the second stays.
  int tips = 0;
  for (engine::Node* child : getFront()->getChildren()) tips += dynamic_cast<TipBox*>(child) ? 1 : 0;
  EXPECT_EQ(tips, 1);
  EXPECT_EQ(tipText(operater.get()), LocalizeSystem::sharedLocalizeSystem()->getString("GuideMenuTip1_2"));
  ASSERT_NE(operater->getHole(), nullptr);
  EXPECT_EQ(operater->getHole()->getHoles(), (std::vector<engine::Rect>{{150, 270, 100, 60}}));
  ASSERT_NE(operater->getHand(), nullptr);
  EXPECT_EQ(operater->getHand()->getPosition(), engine::Point(200, 300));
  EXPECT_NE(operater->getPet(), nullptr);

  // A key that holds no node: nothing shown, and the last hole and hand are gone all the same.
  operater->execStep(2);
  EXPECT_EQ(operater->getHole(), nullptr);
  EXPECT_EQ(operater->getHand(), nullptr);
  EXPECT_NE(operater->getTip(), nullptr);

  // Types 5 to 8 clear the screen; waiting and unknown kinds do nothing.
  operater->execStep(3);
  EXPECT_EQ(operater->getTip(), nullptr);
  EXPECT_EQ(operater->getPet(), nullptr);
  for (engine::Node* child : getFront()->getChildren()) {
    EXPECT_EQ(dynamic_cast<TipBox*>(child), nullptr);
    EXPECT_EQ(dynamic_cast<CoverHole*>(child), nullptr);
  }
}

TEST_F(MenuGuideTest, TheTowerTutorialEndsAtTheEquipmentScreensStart) {
  // The tower screen has taken the tutorial to its second step.
  Guider* guider = Guider::getGuiderById(kGuiderPve);
  guider->setGuideProgressSlot(kClientDataPveGuide);
  guider->setCurrentStep(2);
  ScreenScene::showNow(ItemEquipScene::create(false));
  runFor(0.8f);
  auto* equip = dynamic_cast<ItemEquipScene*>(scene())->getLayer();
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(guider->getCurrentStep(), 3);
  GuideOperater* operater = guider->getOperater();
  ASSERT_NE(operater->getHole(), nullptr);
  engine::Node* start = equip->getPanel()->getChildByTag(ItemEquipLayer::kTowerGuideTag);
  const engine::Rect box = operater->getHole()->getHoles().front();
  EXPECT_TRUE(box.containsPoint(start->getParent()->convertToWorldSpace(start->getPosition())));
  EXPECT_FLOAT_EQ(box.size.width, start->getContentSize().width);
  ASSERT_NE(operater->getHand(), nullptr);
  EXPECT_TRUE(box.containsPoint(operater->getHand()->getPosition()));
  EXPECT_EQ(tipText(operater), LocalizeSystem::sharedLocalizeSystem()->getString("GuideMenuTip1_3"));
  picture("equip-guide.png");

  equip->buttonStartCallBack(nullptr);
  EXPECT_EQ(clientData().getDataValue(kClientDataPveGuide), GuideModle::kGuideFinished);
  EXPECT_FALSE(guides().isGuideProcess(kClientDataPveGuide, kGuiderPve));
  EXPECT_EQ(Guider::getGuiderById(kGuiderPve)->getCurrentStep(), 0);
  EXPECT_EQ(find<CoverHole>(getFront()), nullptr);
  EXPECT_EQ(find<TipBox>(getFront()), nullptr);
}

// An item's unlock splash plays under the front layer, where the steps show: the level-up lesson's step on
// the equipment screen stands aside while it plays, a step started meanwhile shows hidden, and both come back
// when it has gone. The game-mode splash, whose button a step points at, leaves the step in sight.
TEST_F(MenuGuideTest, AStepStandsAsideWhileAnUnlockSplashPlaysAndComesBackWhenItHasGone) {
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->registerMessages();
  ScreenScene::showNow(ItemEquipScene::create());
  runFor(0.8f);
  ItemEquipLayer* equip = dynamic_cast<ItemEquipScene*>(scene())->getLayer();
  ASSERT_NE(equip, nullptr);
  Guider::clearGuides();
  Guider* lesson = Guider::getGuiderById(kGuiderSkillLevel);
  GuideOperater* operater = lesson->getOperater();
  operater->registerValueMap(1, equip->getPanel()->getChildByTag(ItemEquipLayer::kFirstSkillIconTag));
  lesson->startStep(1);
  runFor(0.2f);
  const auto shown = [&] {
    std::vector<bool> visible;
    for (engine::Node* node :
         {static_cast<engine::Node*>(operater->getTip()), operater->getHand(), operater->getPet()}) {
      visible.push_back(node && node->isVisible());
    }
    return visible;
  };
  const std::vector<bool> all{true, true, true}, none{false, false, false};
  EXPECT_EQ(shown(), all);

  CCMessageManager* bus = CCMessageManager::defaultManager();
  engine::Dictionary* item = engine::Dictionary::create();
  item->setObject(engine::String::create("アイテム解放！"), "title");
  item->setObject(engine::String::create("Picture/PNG/Entities/item_3.png"), "icon");
  item->setObject(engine::String::create("土けずりシャベル"), "name");
  bus->dispatchMessageWithType(kMsgPlayUnlockSkillSplash, equip, bus->getBusObject(), item);
  step();
  EXPECT_EQ(shown(), none);
  EXPECT_TRUE(operater->isStandingAside());
  runFor(0.6f);
  picture("item-unlocked-guide.png");
  lesson->startStep(1);
  EXPECT_EQ(shown(), none);
  runFor(1.4f);
  EXPECT_EQ(shown(), none);
  runFor(0.6f);
  EXPECT_EQ(shown(), all);

  bus->dispatchMessageWithType(kMsgPlayUnlockGameModeSplash, nullptr, bus->getBusObject(),
                               engine::Integer::create(1));
  runFor(1.0f);
  EXPECT_EQ(shown(), all);
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->cleanupMessages();
}

TEST_F(MenuGuideTest, ScreensReachARunningTutorialByItsIdAndNeverStartOne) {
  auto* start = engine::Node::create();
  // No tutorial of that id runs: nothing is made, nothing moves.
  Guider::registerGuideNode(kGuiderPve, 7, start);
  Guider::nextStepOf(kGuiderPve);
  EXPECT_EQ(Guider::currentStepOf(kGuiderPve), 0);

  Guider* guider = Guider::getGuiderById(kGuiderPve);
  guider->setGuideProgressSlot(kClientDataPveGuide);
  guider->setCurrentStep(1);
  Guider::registerGuideNode(kGuiderPve, 7, start);
  EXPECT_EQ(guider->getOperater()->getValue(7), start);
  Guider::unregisterGuideNode(kGuiderPve, 7);
  EXPECT_EQ(guider->getOperater()->getValue(7), nullptr);
  Guider::nextStepOf(kGuiderPve);
  EXPECT_EQ(guider->getCurrentStep(), 2);
  EXPECT_EQ(Guider::currentStepOf(kGuiderPve), 2);
}

TEST_F(MenuGuideTest, TheGameModeTutorialTakesOnlyItsOwnStepOnTheEquipmentScreen) {
  // From the menu's PvP button: the skill button's step, Start covered.
  Guider* guider = openTheEquipmentScreenInTheGameModeTutorial();
  EXPECT_EQ(guider->getCurrentStep(), 3);
  ASSERT_NE(find<CoverHole>(getFront()), nullptr);
  EXPECT_EQ(guider->getOperater()->getHoleRect(), engine::Rect(110, 192, 420, 96));
  // Back from the skill screen part-way: its steps are not shown here, nothing is covered.
  ScreenScene::showNow(ItemEquipScene::create());
  runFor(0.8f);
  EXPECT_EQ(guider->getCurrentStep(), 3);
  EXPECT_EQ(find<CoverHole>(getFront()), nullptr);
}

TEST_F(MenuGuideTest, TheSkillTutorialPointsAtTheSkillsAndLeavesStartWithinReach) {
  carryAFirstLevelSkill();
  ScreenScene::showNow(ItemEquipScene::create());
  runFor(0.8f);
  ItemEquipLayer* equip = dynamic_cast<ItemEquipScene*>(scene())->getLayer();
  Guider* guider = Guider::getGuiderById(kGuiderSkillLevel);
  EXPECT_EQ(guider->getCurrentStep(), 1);
  GuideOperater* operater = guider->getOperater();
  ASSERT_NE(operater->getHand(), nullptr);
  EXPECT_TRUE(firstSkillIcon(equip).containsPoint(operater->getHand()->getPosition()));
  // Learning a level-up may be out of reach for a while: nothing is covered.
  EXPECT_EQ(find<CoverHole>(getFront()), nullptr);
  picture("equip-skill-guide.png");
}

// The level-up lesson, begun on an earlier visit to the equipment screen, is still open when the game-mode
// tutorial leads the player to the skill screen: only the game-mode tutorial shows there, and the lesson
// begins again on the equipment screen that its end leads to.
TEST_F(MenuGuideTest, OnTheSkillScreenTheLevelUpLessonWaitsForTheGameModeTutorial) {
  carryAFirstLevelSkill();
  ScreenScene::showNow(ItemEquipScene::create());
  runFor(0.8f);
  Guider* lesson = Guider::getGuiderById(kGuiderSkillLevel);
  ASSERT_EQ(lesson->getCurrentStep(), 1);
  Guider* gameMode = openTheEquipmentScreenInTheGameModeTutorial();
  ASSERT_EQ(gameMode->getCurrentStep(), 3);

  ScreenScene::showNow(ScreenScene::create<SkillScene>());
  runFor(0.8f);
  auto* skills = find<SkillEquipLayer>(scene());
  ASSERT_NE(skills, nullptr);
  SkillListCell* first = skills->getList()->cellOf(kFirstLevelSkill);
  ASSERT_NE(first, nullptr);
  const auto tipsAndPets = [&] {
    std::pair<int, int> count;
    for (engine::Node* child : getFront()->getChildren()) {
      count.first += dynamic_cast<TipBox*>(child) ? 1 : 0;
      count.second += dynamic_cast<Pet*>(child) ? 1 : 0;
    }
    return count;
  };
  for (int step : {4, 5}) {
    const std::string name = "skill-guide2-" + std::to_string(step);
    EXPECT_EQ(gameMode->getCurrentStep(), step) << name;
    EXPECT_EQ(lesson->getCurrentStep(), 1) << name;
    EXPECT_FALSE(first->isTutorialTarget()) << name;
    // One tip and one pet on the screen, and nothing of the lesson's anywhere in it.
    EXPECT_EQ(tipsAndPets(), std::make_pair(1, 1)) << name;
    GuideOperater* waiting = lesson->getOperater();
    engine::Node* lessonShows[] = {waiting->getTip(), waiting->getHand(), waiting->getPet()};
    for (engine::Node* shown : lessonShows) EXPECT_TRUE(!shown || !shown->isRunning()) << name;
    // The step's own tip, hand and pet leave the carried slots, the list and the buttons in sight.
    EXPECT_EQ(hiddenByTheStep(gameMode->getOperater(), getContent(), step == 4 ? first : nullptr),
              std::vector<std::string>{})
        << name;
    picture(name + ".png");
    if (step == 4) first->buttonSellectCallBack(nullptr);
  }

  skills->buttonReturnCallBack(nullptr);
  EXPECT_EQ(clientData().getDataValue(kClientDataGameModeGuide), GuideModle::kGuideFinished);
  engine::Dictionary* accepted = engine::Dictionary::create();
  accepted->setObject(engine::Integer::create(0), "result");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgCarrySkillResult, nullptr, nullptr,
                                                              accepted);
  step();
  runFor(0.8f);
  ItemEquipLayer* equip = find<ItemEquipLayer>(scene());
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(lesson->getCurrentStep(), 1);
  engine::Node* hand = lesson->getOperater()->getHand();
  ASSERT_TRUE(hand && hand->isRunning());
  EXPECT_TRUE(firstSkillIcon(equip).containsPoint(hand->getPosition()));

  // And on the skill screen the lesson's own step points at the first-level card.
  ScreenScene::showNow(ScreenScene::create<SkillScene>());
  runFor(0.8f);
  skills = find<SkillEquipLayer>(scene());
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(lesson->getCurrentStep(), 2);
  EXPECT_TRUE(skills->getList()->cellOf(kFirstLevelSkill)->isTutorialTarget());
  EXPECT_EQ(tipsAndPets(), std::make_pair(1, 1));
  EXPECT_EQ(hiddenByTheStep(lesson->getOperater(), getContent(), skills->getList()->cellOf(kFirstLevelSkill)),
            std::vector<std::string>{});
  picture("skill-guide5-2.png");
  // Its next step points at the button to the level-up screen, which its tip names.
  skills->getList()->cellOf(kFirstLevelSkill)->buttonSellectCallBack(nullptr);
  runFor(0.5f);
  ASSERT_EQ(lesson->getCurrentStep(), 3);
  engine::Node* details = skills->panelChild(SkillEquipLayer::kDetailButton);
  const engine::Point hand3 = lesson->getOperater()->getHand()->getPosition();
  EXPECT_TRUE(worldBox(details).containsPoint(hand3)) << hand3.x << ", " << hand3.y;
  const std::string title =
      dynamic_cast<engine::ControlButton*>(details)->getTitleForState(engine::Control::kStateNormal);
  EXPECT_NE(tipText(lesson->getOperater()).find(title), std::string::npos) << title;
  EXPECT_EQ(hiddenByTheStep(lesson->getOperater(), getContent(), details), std::vector<std::string>{});
  picture("skill-guide5-3.png");

  // The level-up screen takes it to its last step, on the button that levels up with gold and books.
  auto* level = ScreenScene::create<SkillLevelScene>();
  level->skillId = kFirstLevelSkill;
  ScreenScene::showNow(level);
  runFor(0.8f);
  auto* levelUp = find<SkillLevelLayer>(scene());
  ASSERT_NE(levelUp, nullptr);
  ASSERT_EQ(lesson->getCurrentStep(), 4);
  const engine::Point hand4 = lesson->getOperater()->getHand()->getPosition();
  EXPECT_TRUE(worldBox(levelUp->panelChild(SkillLevelLayer::kLevelUpButton)).containsPoint(hand4))
      << hand4.x << ", " << hand4.y;
  EXPECT_EQ(hiddenByTheStep(lesson->getOperater(), getContent(),
                            levelUp->panelChild(SkillLevelLayer::kLevelUpButton)),
            std::vector<std::string>{});
  picture("skill-guide5-4.png");
}

TEST_F(MenuGuideTest, TheMenuStartsTheTowerTutorialFirstAndResumesTheGameModeOne) {
  auto* tasks = engine::Node::create();
  auto* tower = engine::Node::create();
  auto* pvp = engine::Node::create();
  for (engine::Node* node : {tasks, tower, pvp}) {
    node->setContentSize({300, 150});
    scene()->addChild(node);
  }
  tower->setPosition({170, 565});
  pvp->setPosition({170, 405});
  // A new player: the tower tutorial, and nothing else in the same opening.
  user()->unlockedFloor = 1;
  user()->continueFloor = 0;
  clientData().changeClientData(kClientDataGameModeGuide, 1);
  MenuGuides::startOnMainMenu(tasks, tower, pvp);
  EXPECT_EQ(Guider::getGuiderById(kGuiderPve)->getCurrentStep(), 1);
  EXPECT_EQ(Guider::getGuiderById(kGuiderPve)->getOperater()->getHoleRect(),
            engine::Rect(170, 565, 300, 150));
  EXPECT_EQ(Guider::getGuiderById(kGuiderGameMode)->getCurrentStep(), 0);
  MenuGuides::leaveMainMenu();
  EXPECT_EQ(Guider::getGuiderById(kGuiderPve)->getOperater()->getValue(1), nullptr);

  // Later, after a restart: the game-mode tutorial goes on from the menu's step.
  Guider::clearGuides();
  clientData().changeClientData(kClientDataPveGuide, GuideModle::kGuideFinished);
  MenuGuides::startOnMainMenu(tasks, tower, pvp);
  Guider* gameMode = Guider::getGuiderById(kGuiderGameMode);
  EXPECT_EQ(gameMode->getGuideProgressSlot(), kClientDataGameModeGuide);
  EXPECT_EQ(gameMode->getCurrentStep(), 2);
  EXPECT_EQ(gameMode->getOperater()->getHoleRect(), engine::Rect(170, 405, 300, 150));

  // Its last step's next is 0: finished, and a fresh guider afterwards.
  gameMode->setCurrentStep(5);
  gameMode->nextStep();
  EXPECT_EQ(clientData().getDataValue(kClientDataGameModeGuide), GuideModle::kGuideFinished);
  EXPECT_EQ(Guider::getGuiderById(kGuiderGameMode)->getCurrentStep(), 0);
  EXPECT_EQ(find<CoverHole>(getFront()), nullptr);
}

// Each tutorial step of the menu and the equipment screen, shown there with the node it points at, keeps its
// tip, hand and pet on the screen and off its buttons, lists and lettering: the prices, the mode buttons and
// the captions stay readable while the step is up, and the hand touches only what it points at.
TEST_F(MenuGuideTest, TheShippedTipsLeaveTheirScreensButtonsListsAndLetteringInSight) {
  enum class Screen { kMenu, kEquipment };
  struct Tip {
    int guide;
    int step;
    Screen screen;
    int key;  // 0: the step points at no node
    int tag;  // the node's tag: a menu button, or a child of the equipment panel
  };
  constexpr Tip kTips[] = {
      {kGuiderPve, 1, Screen::kMenu, 1, StartLayer::kTowerButton},
      {kGuiderGameMode, 2, Screen::kMenu, 2, StartLayer::kPvpButton},
      {kGuiderTaskAccept, 1, Screen::kMenu, 1, StartLayer::kTaskButton},
      {kGuiderTaskReward, 1, Screen::kMenu, 1, StartLayer::kTaskButton},
      {kGuiderPve, 3, Screen::kEquipment, 3, ItemEquipLayer::kTowerGuideTag},
      {kGuiderGameMode, 3, Screen::kEquipment, 0, 0},
      {kGuiderSkillLevel, 1, Screen::kEquipment, 1, ItemEquipLayer::kFirstSkillIconTag},
  };
  // Every mode open, so that every menu button shows.
  user()->unlockedFloor = 1000;
  user()->level = 99;
  for (const Tip& tip : kTips) {
    const std::string name = "tip-" + std::to_string(tip.guide) + "-" + std::to_string(tip.step);
    engine::Node* target = nullptr;
    if (tip.screen == Screen::kMenu) {
      ScreenScene::showNow(MainScene::create());
      runFor(1.0f);
      auto* menu = dynamic_cast<StartLayer*>(
          dynamic_cast<BaseScene*>(scene())->getContentLayer()->getChildren().front());
      ASSERT_NE(menu, nullptr) << name;
      target = menu->getButton(tip.tag);
    } else {
      ScreenScene::showNow(ItemEquipScene::create());
      runFor(0.8f);
      ItemEquipLayer* equip = dynamic_cast<ItemEquipScene*>(scene())->getLayer();
      ASSERT_NE(equip, nullptr) << name;
      if (tip.tag) target = equip->getPanel()->getChildByTag(tip.tag);
    }
    // Only this step shows, whatever the opening started.
    Guider::clearGuides();
    Guider* guider = Guider::getGuiderById(tip.guide);
    if (tip.key) {
      ASSERT_NE(target, nullptr) << name;
      guider->getOperater()->registerValueMap(tip.key, target);
    }
    guider->startStep(tip.step);
    runFor(0.5f);
    ASSERT_NE(guider->getOperater()->getTip(), nullptr) << name;
    EXPECT_EQ(
        hiddenByTheStep(guider->getOperater(), dynamic_cast<BaseScene*>(scene())->getContentLayer(), target),
        std::vector<std::string>{})
        << name;
    picture(name + ".png");
    Guider::clearGuides();
  }
}

}  // namespace
}  // namespace kz
