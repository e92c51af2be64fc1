// The ladder's older stage report, which nothing opens: both players side by side from the battle state, the
// win marker, the stage buttons shown but not pressed and the one way on. Also the bracket screen's unused
// animations: the red stroke between two cards and the winner's avatar flying up a stage.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Layers/Ladder/LadderReportLayer.h"
#include "Classes/Layers/Ladder/LadderResultShowLayer.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Tests/Classes/Tower/TowerTest.h"

namespace kz {
namespace {

// A scene that shows the report the way every screen is shown.
class ReportScene : public ScreenScene {
 public:
  ReportScene() : ScreenScene("ReportScene") {}
  void loadLayer() override {
    createBackground();
    loadScreen<LadderReportLayerLoader>(LadderReportLayer::kLoaderName, LadderReportLayer::kLayout);
  }
};

// finishStage has to come before open: the scene built by open shows whatever result the battle
// model holds at that moment, next to the two players filled in by SetUp.
class LadderReportTest : public test::TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    standIn({"MainScene", "MatchPlayerScene"});
    UserModle& user = modle<UserModle>();
    user.name = "わたし";
    user.headId = 2;
    user.level = 12;
    // Cleared first so that 11 and 21 are the only carried skills; the first test counts on the
    // third slot being empty.
    user.clearCarrySkillId();
    user.setCarrySkillID(11);
    user.setCarrySkillID(21);
    auto* rival = UserProperty::create();
    rival->name = "ライバル";
    rival->headId = 3;
    rival->level = 9;
    rival->skillIds = {12};
    modle<BattleModle>().opponent = rival;
  }
  // Writes the result straight into the battle model, with no message dispatched and no "Results"
  // list of seats. The level goes into the user model too, so the two agree.
  void finishStage(int level, bool won) {
    auto* result = engine::Dictionary::create();
    result->setObject(engine::Integer::create(level), "RaceLevel");
    result->setObject(engine::Bool::create(won), "IsWinner");
    result->setObject(engine::Integer::create(100), "RewardMoney");
    modle<BattleModle>().ladderResult = result;
    modle<UserModle>().raceLevel = level;
  }
  LadderReportLayer* open() {
    director().replaceScene(ScreenScene::create<ReportScene>());
    runFor(0.5f);
    auto* running = dynamic_cast<BaseScene*>(scene());
    // front() needs at least one child, so an empty content layer returns null here and the
    // caller's ASSERT_NE stops the test.
    if (!running || running->getContentLayer()->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<LadderReportLayer*>(running->getContentLayer()->getChildren().front());
  }
  static std::string text(engine::Node* parent, int tag) {
    auto* label = childByTag<engine::LabelProtocol>(parent, tag);
    return label ? label->getString() : "<none>";
  }
  // A missing child counts as hidden, so a false result alone does not prove that the node exists.
  static bool shown(engine::Node* parent, int tag) {
    engine::Node* child = parent->getChildByTag(tag);
    return child && child->isVisible();
  }
};

TEST_F(LadderReportTest, TheReportShowsBothPlayersTheirSkillsAndTheWin) {
  finishStage(1, true);
  LadderReportLayer* report = open();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isWon());
  engine::Node* box = report->getChildByTag(LadderReportLayer::kContainerTag);
  EXPECT_EQ(text(box, 15), "わたし");
  EXPECT_EQ(text(box->getChildByTag(16), 161), "12");
  EXPECT_EQ(text(box, 25), "ライバル");
  EXPECT_EQ(text(box->getChildByTag(26), 261), "9");
  // Two carried skills on the left, one on the right; the empty slots show nothing.
  const std::vector<bool> skills = {shown(box, 12), shown(box, 13), shown(box, 14),
                                    shown(box, 22), shown(box, 23), shown(box, 24)};
  EXPECT_EQ(skills, (std::vector<bool>{true, true, false, true, false, false}));
  EXPECT_TRUE(shown(box, LadderReportLayer::kWinMarkerTag));
  for (int i = 0; i < 3; ++i) {
    // Each button sits in a holder of its own: button 30 in node 300, up to button 32 in node 302.
    auto* button = childByTag<engine::ControlButton>(box->getChildByTag(300 + i), 30 + i);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
  }
  picture("ladder_report_won.png");

  finishStage(2, false);
  // The earlier pointer belonged to the scene now replaced, so the report must be fetched again.
  report = open();
  ASSERT_NE(report, nullptr);
  EXPECT_FALSE(
      shown(report->getChildByTag(LadderReportLayer::kContainerTag), LadderReportLayer::kWinMarkerTag));
}

TEST_F(LadderReportTest, ReturnGoesToTheNextStageAfterAWinShortOfTheFinalElseHome) {
  struct Case {
    int level;
    bool won;
    const char* scene;
    int mode;
  };
  // Level 3 is the final, so winning it leads home just as losing stage 2 does; both also reset
  // the mode.
  const Case cases[] = {
      {1, true, "MatchPlayerScene:0", kGameModeLadderNext},
      {3, true, "MainScene:0", kGameModeNone},
      {2, false, "MainScene:0", kGameModeNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    asked.clear();
    finishStage(c.level, c.won);
    // Set afresh for each case to a mode that no case expects, so the check below passes only if
    // Return changed it.
    modle<BattleModle>().gameMode = kGameModeLadderBattle;
    LadderReportLayer* report = open();
    ASSERT_NE(report, nullptr);
    report->buttonReturnCallback(nullptr);
    step();
    EXPECT_EQ(asked, std::vector<std::string>{c.scene});
    EXPECT_EQ(modle<BattleModle>().gameMode, c.mode);
  }
}

TEST_F(LadderReportTest, TheBracketCanDrawARedStrokeBetweenCardsAndFlyAWinnerUp) {
  finishStage(1, true);
  auto* bracket = show<LadderResultShowLayer>("LadderResultShowScene");
  ASSERT_NE(bracket, nullptr);
  // The bracket's first stroke, from the first card to the first pair's winner.
  const engine::Point from{62, 730}, to{166, 660};
  engine::Sprite* line = bracket->createLine(from, to);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getParent(), bracket->getChildByTag(LadderResultShowLayer::kDrawnLinesTag));
  // The stroke runs 104 right and 70 down; atan(70/104) is about 33.9 degrees, and a positive
  // rotation turns clockwise.
  EXPECT_NEAR(line->getRotation(), 33.9f, 0.1f);
  // The sprite is stretched along its own x axis, so scale times width is the drawn length, about
  // 125.4 here.
  EXPECT_NEAR(line->getScaleX() * line->getContentSize().width, std::hypot(104.0f, 70.0f), 0.5f);
  // The stroke is positioned by its starting point, not its middle. World coordinates are compared
  // because it hangs under the drawn-lines node.
  EXPECT_EQ(line->getParent()->convertToWorldSpace(line->getPosition()), bracket->convertToWorldSpace(from));

  const auto& cards = bracket->getCards();
  ASSERT_GE(cards.size(), 3u);
  const size_t before = bracket->getChildrenCount();
  // Cards 0 and 1 are the first pair and card 2 is their winner's place, so the avatar flies from
  // 0 to 2.
  bracket->showVictorMoveAnimation(cards[0], cards[2], 1);
  ASSERT_EQ(bracket->getChildrenCount(), before + 1);
  // Taken right after the call, while the avatar is the child added last.
  engine::Node* avatar = bracket->getChildren().back();
  runFor(LadderResultShowLayer::kVictorMoveTime + 0.1f);
  // The card's position is relative to its own parent and the avatar's to the bracket, so both are
  // converted to world space.
  const engine::Point target = cards[2]->getParent()->convertToWorldSpace(cards[2]->getPosition());
  const engine::Point reached = bracket->convertToWorldSpace(avatar->getPosition());
  EXPECT_NEAR(reached.x, target.x, 0.5f);
  EXPECT_NEAR(reached.y, target.y, 0.5f);
  // Mirrors the first stroke, rising 70 to the same point, so that the picture shows a joined
  // pair.
  bracket->createLine({62, 590}, to);
  picture("ladder_bracket_lines.png");
}

}  // namespace
}  // namespace kz
