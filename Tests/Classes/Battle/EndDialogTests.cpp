// The end-of-battle dialogs: the one table that picks a battle's dialog, the reward list, where each
// button leads, the unlock splash's Go heard only by a dialog on screen, and pictures of a win and a loss.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/GameGlobals.h"
#include "Classes/Layers/Battle/EndDialogTable.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/RewardListLayer.h"
#include "Classes/Layers/Battle/RewardTableViewCell.h"
#include "Classes/Layers/Popups/LevelUpRewardLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"

namespace kz {
namespace {

constexpr int kRewardEnergyType = 6;

// One reward in the form the reward list reads. "Number" is both the text of the list's cell and
// the amount granted: a kRewardGold record with 300 shows "300" and takes gold from 100 to 400 on
// OK.
engine::Dictionary* reward(int type, int value, int number) {
  auto* record = engine::Dictionary::create();
  record->setObject(engine::Integer::create(type), "Type");
  record->setObject(engine::Integer::create(value), "Value");
  record->setObject(engine::Integer::create(number), "Number");
  return record;
}

class EndDialogTest : public test::LobbyScreenTest {
 protected:
  // The string table has to be copied before the localizer is set up from it. The list of
  // requested scenes is emptied last, so that a test finds in it just what its own dialog asked
  // for.
  void SetUp() override {
    LobbyScreenTest::SetUp();
    copyBuilt(LocalizeSystem::kStringTablePath);
    LocalizeSystem::sharedLocalizeSystem()->setup("jp");
    standIn(
        {"PveScene", "MatchPlayerScene", "LadderResultShowScene", "BattleScene", "StartScene", "MainScene"});
    ScreenScene::showNow(ScreenScene::create<test::StandInScene>());
    step();
    asked.clear();
  }
  BattleModle& battle() { return *ModleFactory::shardModleFactory()->modle<BattleModle>(); }
  // The battle's dialog over the running scene, as the battle screen shows it.
  GameEndDialogLayer* show(int mode, bool won, engine::Array* rewards = nullptr, int stage = 0) {
    battle().gameMode = mode;
    GameEndDialogLayer* dialog = EndDialogTable::create(mode, won, stage, rewards, nullptr);
    if (dialog) scene()->addChild(dialog, 10000, 301);
    step();
    return dialog;
  }
  // A missing node counts as not shown, so a layout without a share button and one that hides it
  // pass the same check.
  static bool shows(engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(EndDialogTest, EachBattleGetsItsDialogFromTheOneTable) {
  struct Case {
    int mode;
    bool won;
    int stage;
    const char* layout;
    const char* className;
    bool share;
  };
  // In the ladder the stage decides together with the result. A win at stage 3 and a loss at stage
  // 2 both end in VS_Win.ccbi, while a win at stage 2 or a loss at stage 1 gets the ordinary
  // ladder dialog. The share button follows the result too: the winner of the final has it, the
  // loser does not.
  const Case cases[] = {
      {kGameModePve, true, 0, "BWtongtian_win.ccbi", "GameEndDialogLayerPveWin", true},
      {kGameModePve, false, 0, "BWtongtian_lost.ccbi", "GameEndDialogLayer", false},
      {kGameModePvpBattle, true, 0, "BWpipei_win.ccbi", "GameEndDialogLayerMatchWin", true},
      {kGameModePvpBattle, false, 0, "BWpipei_lost.ccbi", "GameEndDialogLayer", false},
      {kGameModeLadderBattle, true, 3, "VS_Win.ccbi", "GameEndDialogLayerLadderFinalBattle", true},
      {kGameModeLadderBattle, true, 2, "BWshengli_win.ccbi", "GameEndDialogLayerLadderWin", false},
      {kGameModeLadderBattle, false, 2, "VS_Win.ccbi", "GameEndDialogLayerLadderFinalBattle", false},
      {kGameModeLadderBattle, false, 1, "BWshengli_lost.ccbi", "GameEndDialogLayerLadder", false},
      {kGameModeLocal, true, 0, "BWdanji_win.ccbi", "GameEndDialogLayerLocal", false},
      {kGameModeLocal, false, 0, "BWdanji_lost.ccbi", "GameEndDialogLayerLocal", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + (c.won ? " won" : " lost") + " stage " + std::to_string(c.stage));
    const EndDialogTable::Row* row = EndDialogTable::choose(c.mode, c.won, c.stage);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->layout, c.layout);
    EXPECT_STREQ(row->className, c.className);
    // Built but not added to the scene: layout, buttons and list must be ready from creation
    // alone.
    GameEndDialogLayer* dialog = EndDialogTable::create(c.mode, c.won, c.stage, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->isWin(), c.won);
    EXPECT_NE(dialog->getContent(), nullptr);
    EXPECT_NE(dialog->getPetContainer(), nullptr);
    EXPECT_EQ(shows(dialog->getShareButton()), c.share);
    // Every mode but the offline one brings rewards, so its dialog has a list.
    EXPECT_EQ(dialog->getRewardList() != nullptr, c.mode != kGameModeLocal);
  }
  // A mode without rows gives null, not a default dialog. Ladder stage 2 has exactly two rows, the
  // ordinary win and the lost final.
  EXPECT_EQ(EndDialogTable::choose(kGameModeNone, true, 0), nullptr);
  EXPECT_EQ(EndDialogTable::rowsFor(kGameModeLadderBattle, 2).size(), 2u);
}

TEST_F(EndDialogTest, TheVariantsFillInTheirTexts) {
  // The streak shown counts the win just made: 2 on record reads "3". With 1 on record the marker
  // stays hidden, as the second dialog below checks.
  user()->pvpWinStreak = 2;
  GameEndDialogLayer* pvp = show(kGameModePvpBattle, true);
  ASSERT_NE(pvp, nullptr);
  engine::Node* streak = pvp->getContent()->getChildByTag(103);
  ASSERT_TRUE(shows(streak));
  EXPECT_EQ(dynamic_cast<engine::LabelProtocol*>(streak->getChildByTag(202))->getString(), "3");
  EXPECT_EQ(
      ModleFactory::shardModleFactory()->modle<ClientDataModle>()->getDataValue(kClientDataFirstMatchWin), 1);

  user()->pvpWinStreak = 1;
  GameEndDialogLayer* first = EndDialogTable::create(kGameModePvpBattle, true, 0, nullptr, nullptr);
  EXPECT_FALSE(shows(first->getContent()->getChildByTag(103)));

  // Unlike the streak, the floor is shown as it stands on record, so 7 reads "7".
  user()->lastPlayedFloor = 7;
  GameEndDialogLayer* tower = EndDialogTable::create(kGameModePve, true, 0, nullptr, nullptr);
  EXPECT_EQ(dynamic_cast<engine::LabelProtocol*>(tower->getChildByTag(105)->getChildByTag(201))->getString(),
            "7");

  // The final's two: each his medal and ribbon.
  for (const bool won : {true, false}) {
    // The winner's final is stage 3 and the loser's is stage 2, the two cases that share one
    // layout. What differs between them is set by the dialog: which of the two marks is visible,
    // the ribbon's picture and the place of OK.
    GameEndDialogLayer* final =
        EndDialogTable::create(kGameModeLadderBattle, won, won ? 3 : 2, nullptr, nullptr);
    engine::Node* marks = final->getChildByTag(102);
    EXPECT_EQ(shows(marks->getChildByTag(1)), won);
    EXPECT_EQ(shows(marks->getChildByTag(2)), !won);
    auto* ribbon = dynamic_cast<engine::Sprite*>(final->getContent()->getChildByTag(6));
    ASSERT_TRUE(ribbon && ribbon->getTexture());
    EXPECT_EQ(ribbon->getTexture()->getPath().ends_with("EndRunnerUpRibbon.png"), !won) << won;
    // OK stands in the middle unless the share button is beside it.
    EXPECT_EQ(final->getContent()->getChildByTag(103)->getPositionX() == 0, !won) << won;
  }
}

TEST_F(EndDialogTest, TheRewardsAreListedAndAppliedOnceOnOk) {
  auto* rewards = engine::Array::create();
  rewards->addObject(reward(kRewardGold, 1, 300));
  rewards->addObject(reward(kRewardEnergyType, 2, 5));
  user()->gold = 100;
  GameEndDialogLayer* dialog = show(kGameModePve, true, rewards);
  ASSERT_NE(dialog, nullptr);
  RewardListLayer* list = dialog->getRewardList();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->getTableView(), nullptr);
  std::vector<std::string> numbers;
  for (unsigned row = 0; row < 2; ++row) {
    // The cells follow the order of the reward array, so row 0 is the gold and row 1 the energy.
    auto* cell = dynamic_cast<RewardTableViewCell*>(list->getTableView()->cellAtIndex(row));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getIcon(), nullptr);
    numbers.push_back(cell->getNumber()->getString());
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"300", "5"}));

  dialog->buttonOKCallback(nullptr);
  // The second press must do nothing: applied twice, the gold would be 700 instead of 400, and
  // PveScene would be asked for twice.
  dialog->buttonOKCallback(nullptr);
  EXPECT_EQ(user()->gold, 400);
  EXPECT_EQ(asked, (std::vector<std::string>{"PveScene:0"}));
}

TEST_F(EndDialogTest, ALoginDuringTheDialogKeepsTheRewardsFromBeingAppliedTwice) {
  auto* rewards = engine::Array::create();
  rewards->addObject(reward(kRewardGold, 1, 300));
  user()->gold = 100;
  GameEndDialogLayer* dialog = show(kGameModePvpBattle, false, rewards);
  // The order matters: the dialog is made under the old login count and OK then meets a newer one.
  // The 300 is therefore left out and gold stays at 100, yet the scene change still goes ahead.
  ++user()->loginCount;  // the login brought the server's totals, rewards included
  dialog->buttonOKCallback(nullptr);
  EXPECT_EQ(user()->gold, 100);
  EXPECT_EQ(asked, (std::vector<std::string>{"MatchPlayerScene:0"}));
  // OK also takes the record out of the battle mode and back to the matching mode.
  EXPECT_EQ(battle().gameMode, kGameModePvp);
}

TEST_F(EndDialogTest, EachButtonLeadsToTheNextScreenOfItsGameMode) {
  struct Case {
    int mode;
    bool won;
    int stage;
    bool cancel;
    const char* next;
  };
  // Offline, OK starts another battle and cancel goes back to the start screen. A ladder win and a
  // ladder loss both lead to the result screen.
  const Case cases[] = {
      {kGameModePve, false, 0, false, "PveScene:0"},
      {kGameModeLadderBattle, true, 1, false, "LadderResultShowScene:0"},
      {kGameModeLadderBattle, false, 2, false, "LadderResultShowScene:0"},
      {kGameModeLocal, true, 0, false, "BattleScene:0"},
      {kGameModeLocal, false, 0, true, "StartScene:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    asked.clear();
    GameEndDialogLayer* dialog = show(c.mode, c.won, nullptr, c.stage);
    ASSERT_NE(dialog, nullptr);
    if (c.cancel) {
      dialog->buttonCancelCallback(nullptr);
    } else {
      dialog->buttonOKCallback(nullptr);
    }
    step();
    EXPECT_EQ(asked, (std::vector<std::string>{c.next}));
  }
}

TEST_F(EndDialogTest, AWaitingLevelUpHoldsTheSceneChangeUntilItsPopupCloses) {
  user()->levelUpState = 2;
  GameEndDialogLayer* dialog = show(kGameModePve, true);
  dialog->buttonOKCallback(nullptr);
  EXPECT_TRUE(asked.empty());
  // The waiting level-up is used up by the OK press itself, before the popup closes, while the
  // scene request waits for the closing message.
  EXPECT_EQ(user()->levelUpState, 0);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgLevelUpRewardClosed, nullptr, nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"PveScene:0"}));
}

TEST_F(EndDialogTest, OnlyADialogOnScreenObeysTheSplashGo) {
  auto* bus = CCMessageManager::defaultManager();
  // Read and dropped, as the battle screen does to load the pictures early: never registered.
  {
    GameEndDialogLayer* preloaded = EndDialogTable::create(kGameModePve, true, 0, nullptr, nullptr);
    (void)preloaded;
  }
  step();
  bus->dispatchMessageWithType(kMsgUnlockGameModeGoto, nullptr, nullptr);
  EXPECT_TRUE(asked.empty());

  // With a level-up waiting, Go still asks for the menu at once, where OK would hold the scene
  // change until the popup closes.
  user()->levelUpState = 1;
  GameEndDialogLayer* dialog = show(kGameModePvpBattle, true);
  ASSERT_NE(dialog, nullptr);
  bus->dispatchMessageWithType(kMsgUnlockGameModeGoto, nullptr, nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"MainScene:0"}));
  EXPECT_EQ(user()->levelUpState, 0);
  step();

  // The dialog left with its scene: a later Go finds nobody.
  asked.clear();
  bus->dispatchMessageWithType(kMsgUnlockGameModeGoto, nullptr, nullptr);
  EXPECT_TRUE(asked.empty());
}

TEST_F(EndDialogTest, AWinIsSharedUnderTheOpponentItWasWonAgainst) {
  auto rival = [](const char* name, int rank) {
    UserProperty* record = UserProperty::create();
    record->name = name;
    record->rank = rank;
    return record;
  };
  // The text with its placeholders unfilled. A dialog's share text must differ from it, which
  // shows that rank and name were put in.
  const std::string share =
      LocalizeSystem::sharedLocalizeSystem()->getString(GameEndDialogLayer::kPvpShareKey);
  // The human opponent of an earlier battle is still on record when the robot is beaten.
  battle().opponent = rival("ひと", 9);
  battle().robot = rival("ロボ", 4);
  struct Case {
    const char* what;
    bool robotBattle;
    std::string text;
  };
  const Case cases[] = {
      {"a robot battle", true,
       LocalizeSystem::sharedLocalizeSystem()->getString(GameEndDialogLayer::kPvpShareKey, 4, "ロボ")},
      {"a battle against a player", false,
       LocalizeSystem::sharedLocalizeSystem()->getString(GameEndDialogLayer::kPvpShareKey, 9, "ひと")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set anew for each case, because sharing turns the flag on and the second case needs it off.
    battle().robotBattle = c.robotBattle;
    gShareState = false;
    GameEndDialogLayer* dialog = show(kGameModePvpBattle, true);
    ASSERT_NE(dialog, nullptr);
    dialog->buttonshare(nullptr);
    EXPECT_EQ(dialog->getShareText(), c.text);
    EXPECT_NE(dialog->getShareText(), share);
    EXPECT_TRUE(gShareState);
    // Sharing marks the robot so that the next match screen searches afresh; a second press shares again.
    EXPECT_TRUE(battle().robotBattle);
    // For the battle against a player the flag is now true, so choosing the opponent again from it
    // would name the robot with rank 4. The text must still carry rank 9 and the player's name.
    dialog->buttonshare(nullptr);
    EXPECT_EQ(dialog->getShareText(), c.text);
    auto* bus = CCMessageManager::defaultManager();
    EXPECT_TRUE(
        bus->isRegisterReceiver(dialog, kMsgShareDone, nullptr, &GameEndDialogLayer::shareDone, dialog));
    // Addressed to this dialog as the receiver. It ends the wait for a share result, so the
    // registration checked above is gone afterwards.
    bus->dispatchMessageWithType(kMsgShareAppMissing, nullptr, dialog, nullptr);
    EXPECT_FALSE(
        bus->isRegisterReceiver(dialog, kMsgShareDone, nullptr, &GameEndDialogLayer::shareDone, dialog));
    // Sharing does not change the scene, so the dialog would otherwise stay under the next case's
    // one.
    dialog->removeFromParent();
  }

  // The tower's text has no opponent; without any record a PvP dialog shares nothing.
  GameEndDialogLayer* tower = show(kGameModePve, true);
  tower->buttonshare(nullptr);
  EXPECT_EQ(tower->getShareText(),
            LocalizeSystem::sharedLocalizeSystem()->getString(GameEndDialogLayer::kPveShareKey));
  battle().opponent = nullptr;
  battle().robot = nullptr;
  battle().robotBattle = false;
  GameEndDialogLayer* nobody = show(kGameModePvpBattle, true);
  nobody->buttonshare(nullptr);
  EXPECT_TRUE(nobody->getShareText().empty());
  EXPECT_FALSE(CCMessageManager::defaultManager()->isRegisterReceiver(
      nobody, kMsgShareDone, nullptr, &GameEndDialogLayer::shareDone, nobody));
}

TEST_F(EndDialogTest, TheSplashGoCarriesAWaitingLevelUpToTheMenuAndDropsTheRobot) {
  standIn({"MainScene"});
  auto* levelUp = engine::Dictionary::create();
  levelUp->setObject(engine::Integer::create(6), "level");
  engine::Ref<CCMessage> message = CCMessage::create();
  message->initWithType(kMsgPlayerLevelUp, nullptr, nullptr, levelUp);
  // The message is put on the running scene before the dialog is made. Go has to hand this same
  // object to the menu scene, which the pointer comparison below checks.
  dynamic_cast<BaseScene*>(scene())->setLevelUpMessage(message.get());
  user()->levelUpState = 2;
  user()->loginCount = 4;
  battle().robot = UserProperty::create();
  battle().robotBattle = true;
  // An offline dialog has no reward list: the popup gets the player record's login count.
  GameEndDialogLayer* dialog = show(kGameModeLocal, true);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->getRewardList(), nullptr);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUnlockGameModeGoto, nullptr, nullptr);
  step();
  // The running scene is read again after the step, since it is now the menu and no longer the
  // scene that held the dialog.
  auto* menu = dynamic_cast<BaseScene*>(scene());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getLevelUpMessage(), message.get());
  LevelUpRewardLayer* popup = nullptr;
  for (engine::Node* child : menu->getFrontLayer()->getChildren()) {
    if (auto* found = dynamic_cast<LevelUpRewardLayer*>(child)) popup = found;
  }
  ASSERT_NE(popup, nullptr);
  // The level comes from the message's payload and the stamp from the login count set above.
  EXPECT_EQ(popup->getLevel(), 6);
  EXPECT_EQ(popup->getLoginStamp(), 4);
  EXPECT_EQ(user()->levelUpState, 0);
  EXPECT_FALSE(battle().robotBattle);
  EXPECT_EQ(battle().robot, nullptr);
}

TEST_F(EndDialogTest, PicturesOfAWinAndALoss) {
  engine::test::OffscreenRenderer offscreen;
  // Held by a Ref because one array serves three dialogs over many frames.
  engine::Ref<engine::Array> rewards = engine::Array::create();
  rewards->addObject(reward(kRewardGold, 1, 300));
  rewards->addObject(reward(kRewardEnergyType, 2, 5));
  user()->pvpWinStreak = 4;
  ASSERT_NE(show(kGameModePvpBattle, true, rewards.get()), nullptr);
  runFor(0.6f);
  writeScreenshot(offscreen, "end-win.png");

  // A fresh scene for each picture, so the dialog before does not show behind the next one.
  ScreenScene::showNow(ScreenScene::create<test::StandInScene>());
  step();
  ASSERT_NE(show(kGameModePve, false, rewards.get()), nullptr);
  runFor(0.6f);
  writeScreenshot(offscreen, "end-lost.png");

  ScreenScene::showNow(ScreenScene::create<test::StandInScene>());
  step();
  ASSERT_NE(show(kGameModeLadderBattle, false, rewards.get(), 2), nullptr);
  runFor(0.6f);
  writeScreenshot(offscreen, "end-runner-up.png");
}

}  // namespace
}  // namespace kz
