// The unlock popups: the game-mode splash (its two kinds as the splash player raises them, Go with and
// without an end dialog under it, the tutorial it starts once) and the confirmation before an unlock (its one
// answer, its description text).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Battle/EndDialogTable.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Unlock/UnLockLayer.h"
#include "Classes/Layers/Unlock/UnlockGameModeLayer.h"
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Match/MatchTest.h"

namespace kz {
namespace {

// Raises the game-mode splash through the message bus and the unlock confirmation through its own
// show(), then checks what they display, send and store. The splash player listens only between
// SetUp and TearDown, and splash() relies on that: it dispatches the message, runs the opening to
// its end and looks the layer up in the scene. The tests then press buttons by calling the
// callbacks directly and read the results from the scene, the recorded scene changes and requests,
// the client data and the recorded bus messages.
class UnlockPopupTest : public test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    UnlockSplashPlayer::sharedUnlockSplashPlayer()->registerMessages();
  }
  void TearDown() override {
    // The splash player is a shared object that outlives the test, so its handlers go first, while
    // the base fixture is still up.
    UnlockSplashPlayer::sharedUnlockSplashPlayer()->cleanupMessages();
    MatchTest::TearDown();
  }
  // The splash as the level-up raises it, its opening animation played out.
  UnlockGameModeLayer* splash(int type) {
    CCMessageManager* bus = CCMessageManager::defaultManager();
    bus->dispatchMessageWithType(kMsgPlayUnlockGameModeSplash, bus->getBusObject(), bus->getBusObject(),
                                 engine::Integer::create(type));
    // The tutorial starts when the opening ends, so a shorter run would return a splash whose
    // client data slot is not yet written.
    runFor(0.6f);
    return find<UnlockGameModeLayer>(scene());
  }
  static std::string text(engine::Node* node) {
    // A dynamic_cast of null gives null, so a child that is missing reads as an empty text, just
    // like a node that is not a label.
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    return label ? label->getString() : "";
  }
};

TEST_F(UnlockPopupTest, EachKindOfSplashShowsItsEmblemAndTexts) {
  UnlockGameModeLayer* pvp = splash(kUnlockModleTypePvp);
  ASSERT_NE(pvp, nullptr);
  engine::Node* content = pvp->getChildByTag(UnlockGameModeLayer::kContentTag);
  EXPECT_TRUE(content->getChildByTag(UnlockGameModeLayer::kPvpNodeTag)->isVisible());
  EXPECT_FALSE(content->getChildByTag(UnlockGameModeLayer::kLadderNodeTag)->isVisible());
  // Kept as a copy because the splash is closed before the ladder title is there to compare with.
  const std::string pvpTitle = text(content->getChildByTag(UnlockGameModeLayer::kTitleTag));
  picture("splash-pvp.png");
  pvp->buttonCloseCallback(nullptr);
  // No step lies between the callback and this check: closing takes the layer out of the scene at
  // once, so the next lookup cannot find the old splash.
  EXPECT_EQ(find<UnlockGameModeLayer>(scene()), nullptr);

  UnlockGameModeLayer* ladder = splash(kUnlockModleTypeLadder);
  ASSERT_NE(ladder, nullptr);
  content = ladder->getChildByTag(UnlockGameModeLayer::kContentTag);
  EXPECT_FALSE(content->getChildByTag(UnlockGameModeLayer::kPvpNodeTag)->isVisible());
  EXPECT_TRUE(content->getChildByTag(UnlockGameModeLayer::kLadderNodeTag)->isVisible());
  LocalizeSystem* texts = LocalizeSystem::sharedLocalizeSystem();
  EXPECT_EQ(text(content->getChildByTag(UnlockGameModeLayer::kTitleTag)),
            texts->getString("UIUnlockLadderTitle"));
  EXPECT_EQ(text(content->getChildByTag(UnlockGameModeLayer::kTextTag)),
            texts->getString("UIUnlockLadderContent"));
  EXPECT_NE(pvpTitle, texts->getString("UIUnlockLadderTitle"));
  picture("splash-ladder.png");
}

TEST_F(UnlockPopupTest, TheSplashTakesItsTypeAndTheEndOfItsOpeningAndStays) {
  for (int type : {kUnlockModleTypeLadder, kUnlockModleTypePvp}) {
    UnlockGameModeLayer* shown = splash(type);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getUnlockModleType(), type);
    // A little more time after the opening shows that the splash does not leave by itself when its
    // animation is over.
    runFor(0.1f);
    EXPECT_EQ(shown->getParent(), runningContentLayer());
    EXPECT_EQ(shown->getZOrder(), UnlockSplashPlayer::kSplashZ);
    // The end of the first opening started the tutorial.
    EXPECT_EQ(clientData().getDataValue(kClientDataGameModeGuide), 1);
    // Without this the next round could find the old splash in place of the one it has just
    // raised.
    shown->removeFromParent();
  }
}

TEST_F(UnlockPopupTest, GoLeadsToTheMenuWithOrWithoutAnEndDialogUnderIt) {
  // Over an end dialog: the dialog leaves (its own way, with its rewards); the splash adds nothing.
  battle().gameMode = kGameModePvpBattle;
  GameEndDialogLayer* dialog = EndDialogTable::create(kGameModePvpBattle, true, 0, nullptr, nullptr);
  scene()->addChild(dialog, 10000, 301);
  step();
  UnlockGameModeLayer* over = splash(kUnlockModleTypePvp);
  ASSERT_NE(over, nullptr);
  over->buttonGotoCallback(nullptr);
  // Exactly one request for the menu: were the splash to ask as well as the dialog, the list would
  // hold two entries.
  EXPECT_EQ(asked, (std::vector<std::string>{"MainScene:0"}));
  EXPECT_TRUE(has(takeSent(), "CSMsgCancelMatchReq"));  // in PvP the search is called off
  step();

  // Raised in the lobby: nobody else answers Go, so the splash opens the menu itself.
  asked.clear();
  // With no game mode set there is no search to call off, which is why the list of sent messages
  // stays empty below.
  battle().gameMode = kGameModeNone;
  UnlockGameModeLayer* lobby = splash(kUnlockModleTypeLadder);
  ASSERT_NE(lobby, nullptr);
  lobby->buttonGotoCallback(nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"MainScene:0"}));
  EXPECT_TRUE(takeSent().empty());
}

TEST_F(UnlockPopupTest, TheFirstSplashStartsTheGameModeTutorialAndALaterOneDoesNot) {
  ASSERT_NE(splash(kUnlockModleTypePvp), nullptr);
  Guider* guider = Guider::getGuiderById(kGuiderGameMode);
  EXPECT_EQ(guider->getCurrentStep(), 1);
  EXPECT_EQ(guider->getGuideProgressSlot(), kClientDataGameModeGuide);
  EXPECT_EQ(clientData().getDataValue(kClientDataGameModeGuide), 1);

  // The step and its stored slot both move to 3. A tutorial that started again would put them back
  // to 1, so the second splash has to leave both at 3.
  guider->setCurrentStep(3);  // the player went on to the menu
  clientData().changeClientData(kClientDataGameModeGuide, 3);
  ASSERT_NE(splash(kUnlockModleTypeLadder), nullptr);
  EXPECT_EQ(Guider::getGuiderById(kGuiderGameMode)->getCurrentStep(), 3);
  EXPECT_EQ(clientData().getDataValue(kClientDataGameModeGuide), 3);
}

TEST_F(UnlockPopupTest, TheConfirmationAnswersOnceWithItsExtraDataAndGoes) {
  auto answers = test::BusRecorder::listen({kMsgUnlockDialogResult});
  struct Case {
    bool sure;
    engine::Object* extData;
  };
  // The cases hold plain pointers, so this reference keeps the item alive through all rounds and
  // steps.
  engine::Ref<engine::Object> item(engine::Integer::create(3));
  // Both answers are tried with extra data, and a yes also without it.
  for (const Case& c : {Case{true, item.get()}, Case{false, item.get()}, Case{true, nullptr}}) {
    answers->messages.clear();
    UnLockLayer* popup = UnLockLayer::show(c.extData);
    ASSERT_NE(popup, nullptr);
    step();
    if (c.sure) {
      popup->buttonSureCallBack(nullptr);
    } else {
      popup->buttonCloseCallBack(nullptr);
    }
    step();
    EXPECT_EQ(find<UnLockLayer>(scene()), nullptr);
    // One press, one message. The list is cleared at the top of each round, so an answer from an
    // earlier popup cannot count here.
    ASSERT_EQ(answers->messages.size(), 1u);
    auto* payload = dynamic_cast<engine::Dictionary*>(answers->messages[0]->getData());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Bool*>(payload->objectForKey("result"))->getValue(), c.sure);
    // The very same object comes back, not an equal one. Without extra data the lookup gives null,
    // which equals c.extData too.
    EXPECT_EQ(payload->objectForKey("ExtData"), c.extData);
    // The count tells a missing key from a stored null: without extra data the payload holds
    // "result" alone.
    EXPECT_EQ(payload->count(), c.extData ? 2u : 1u);
  }
  answers->stop();
}

TEST_F(UnlockPopupTest, TheDescriptionBreaksLinesWhereTheTextSaysSo) {
  struct Case {
    const char* written;
    const char* shown;
  };
  // In these literals "\\n" is a backslash followed by the letter n, as a text table would hold
  // it. That pair becomes one line break, so 13 characters of the first case turn into 12. A plain
  // n is left alone, a backslash before another letter stays, and a single backslash at the very
  // end is dropped.
  const Case cases[] = {
      {"first\\nsecond", "first\nsecond"}, {"ends in n", "ends in n"}, {"back\\slash", "back\\slash"},
      {"trailing\\", "trailing"},          {"\\n\\n", "\n\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnLockLayer::formatDetail(c.written), c.shown) << c.written;
}

}  // namespace
}  // namespace kz
