// What the player sees of network trouble and how the game logs in again: the silent reconnection after a
// time-out with a known cause, the connection dialog and its two answers, result dialogs, and the spinner.

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "Classes/AppDelegate.h"
#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/InviteModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgBuyAppItemReq.pb.h"
#include "Libs/Protocol/Message/SCMsgBuyAppItemRsp.pb.h"
#include "Tests/Classes/Network/LoginTest.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz::test {
namespace {

InviteModle* invite() { return ModleFactory::shardModleFactory()->modle<InviteModle>(); }

class ReconnectionTest : public LoginTest {
 protected:
  void post(unsigned type, engine::Object* data = nullptr) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(type, nullptr, nullptr, data);
  }
  // The agent, login and game steps of a reconnection, up to bus 67. `meanwhile` runs while the agent
  // step and again while the login server's step waits for its answer, the game connection still gone.
  void serveReconnection(const std::string& name = "mika", const std::function<void()>& meanwhile = {}) {
    const int before = bus->count(kMsgLoggedIn);
    if (meanwhile) meanwhile();
    answerAgent(1, "platform");
    if (meanwhile) {
      ASSERT_TRUE(frameUntil([] { return LoginModle::shared()->getLoginServerNetwork() != nullptr; }));
      meanwhile();
    }
    answerLoginServer(0, gameToken());
    ASSERT_TRUE(takeGameLogin());
    answerGameLogin(name);
    ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgLoggedIn) > before; }));
    step(2);
  }
  void TearDown() override {
    InterfaceAndroid::getInstance()->setPurchaseInProgress(false);
    LoginTest::TearDown();
  }
};

TEST_F(ReconnectionTest, BackFromTheBackgroundTheGameLogsInAgainSilentlyAndShowsTheHome) {
  logIn("mika", "pw");
  EXPECT_TRUE(gLoginState);
  invite()->setInviteCode("INV");
  AppDelegate app;
  app.applicationDidEnterBackground();
  EXPECT_FALSE(KZNetwork::sharedKZNetwork()->isConnected());
  app.applicationWillEnterForeground();

  EXPECT_FALSE(gShouldRunOnBackground);
  EXPECT_EQ(invite()->getInviteCode(), "") << "the account's state is forgotten";
  serveReconnection();
  EXPECT_EQ(agentName, "") << "a reconnection logs in with the device alone";
  EXPECT_EQ(agentPassword, "");
  EXPECT_EQ(agentDevice, kDeviceId);
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(homeScenes, 1);
  EXPECT_EQ(creationScenes, 0);
}

TEST_F(ReconnectionTest, ATimeOutDuringAShareReconnectsKeepingTheAccountsState) {
  logIn();
  invite()->setInviteCode("INV");
  gShareState = true;
  post(kMsgHeartbeatTimeout);
  EXPECT_FALSE(gShareState);
  serveReconnection();
  EXPECT_EQ(invite()->getInviteCode(), "INV");
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(homeScenes + creationScenes, 0) << "the share's screen stays";

  gBuyState = true;
  post(kMsgHeartbeatTimeout);
  EXPECT_FALSE(gBuyState);
  EXPECT_EQ(invite()->getInviteCode(), "");
  serveReconnection();
  EXPECT_TRUE(dialogs().empty());
}

// A request sent while the game logs in again silently went out on the connection the login replaces: its
// answer never comes, so the login takes its spinner away. A purchase keeps it: it is sent again.
TEST_F(ReconnectionTest, ASilentLoginTakesAwayTheSpinnerOfARequestOnTheLostConnection) {
  logIn();
  gShareState = true;
  post(kMsgHeartbeatTimeout);
  LoadingWidget::showLoadingWidget();
  serveReconnection();
  EXPECT_FALSE(spinnerShown());

  InterfaceAndroid::getInstance()->setPurchaseInProgress(true);
  gBuyState = true;
  post(kMsgHeartbeatTimeout);
  LoadingWidget::showLoadingWidget();
  serveReconnection();
  EXPECT_TRUE(spinnerShown());
}

TEST_F(ReconnectionTest, ALostConnectionAsksAndAConfirmationLogsInAgainOnce) {
  logIn();
  invite()->setInviteCode("INV");
  gameServer.close();
  ASSERT_TRUE(frameUntil([&] { return dialogs().size() == 1; }));
  EXPECT_EQ(invite()->getInviteCode(), "");
  // A second trouble before the answer: two dialogs, and the first answer decides for both.
  post(kMsgConnectionFailure);
  ASSERT_EQ(dialogs().size(), 2u);
  Dialog* first = dialogs()[0];
  Dialog* second = dialogs()[1];
  engine::Ref<Dialog> keep(second);
  first->buttonSureCallBack(nullptr);
  second->buttonSureCallBack(nullptr);
  EXPECT_TRUE(dialogs().empty());
  serveReconnection("");
  EXPECT_EQ(creationScenes, 1) << "a player without a name goes to player creation";
  settle();
  EXPECT_EQ(agent.accepted(), 2) << "one reconnection for both answers";
  EXPECT_EQ(homeScenes, 0);
}

// The connection dialog can go unanswered with its screen (a tap already under way when it came changes the
// screen). The next request, or store purchase, on the lost connection asks again, once.
TEST_F(ReconnectionTest, ARequestOnALostConnectionAsksAgainWhenTheDialogHasGone) {
  logIn();
  gameServer.close();
  ASSERT_TRUE(frameUntil([&] { return dialogs().size() == 1; }));
  BuyRequest::getInstance()->sendBuyPower(1);
  EXPECT_EQ(dialogs().size(), 1u) << "already asking";

  dialogs()[0]->removeFromParent();
  LoadingWidget::showLoadingWidget();
  BuyRequest::getInstance()->sendBuyPower(1);
  EXPECT_EQ(dialogs().size(), 1u);
  EXPECT_FALSE(spinnerShown());

  dialogs()[0]->removeFromParent();
  InterfaceAndroid::getInstance()->setPurchaseInProgress(true);
  LoadingWidget::showLoadingWidget();
  BuyRequest::getInstance()->sendBuyCrystal("order", "signature");
  EXPECT_EQ(dialogs().size(), 1u);
  EXPECT_TRUE(spinnerShown()) << "a purchase keeps its spinner through the dialog";
  dialogs()[0]->buttonSureCallBack(nullptr);
  serveReconnection();
}

// A login again runs through the agent and the login server before the game connection is back. What the
// game sends in between (the store's answer to a purchase, a screen's request) neither asks to log in once
// more nor loses the purchase: it goes out after the game login, once, and is credited once. Both roads: the
// silent login of a purchase and the one the connection dialog's confirmation starts.
TEST_F(ReconnectionTest, RequestsWhileLoggingInAgainAskNothingAndThePurchaseIsCreditedOnce) {
  java->present.insert("consumeOrder");
  InterfaceAndroid::getInstance()->setPurchaseInProgress(true);
  logIn();
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"silent",
       [&] {
         gBuyState = true;
         post(kMsgHeartbeatTimeout);
       }},
      {"confirmed",
       [&] {
         gameServer.close();
         ASSERT_TRUE(frameUntil([&] { return dialogs().size() == 1; }));
         dialogs()[0]->buttonSureCallBack(nullptr);
       }},
  };
  int logins = agent.accepted();
  for (const auto& [road, loseConnection] : roads) {
    SCOPED_TRACE(road);
    const std::string order = std::string("order-") + road;
    loseConnection();
    const int failures = bus->count(kMsgConnectionFailure);
    int purchases = 0;
    serveReconnection("mika", [&] {
      if (purchases++ == 0) BuyRequest::getInstance()->sendBuyCrystal(order, "signature");
      BuyRequest::getInstance()->sendBuyPower(1);
      step();
      EXPECT_TRUE(dialogs().empty());
      EXPECT_EQ(bus->count(kMsgConnectionFailure), failures);
    });
    EXPECT_EQ(agent.accepted(), ++logins) << "one login again";

    std::optional<Frame> frame;
    ASSERT_TRUE(frameUntil([&] { return (frame = gameServer.readFrame()) && frame->id == 1124; }));
    Oro::DiraduvER::Protocol::CSMsgBuyAppItemReq sent;
    ASSERT_TRUE(frame->parse(sent));
    EXPECT_EQ(sent.receipt(), order);
    EXPECT_EQ(sent.receiver(), "signature");
    auto& user = *ModleFactory::shardModleFactory()->modle<UserModle>();
    const int crystal = user.crystal;
    Oro::DiraduvER::Protocol::SCMsgBuyAppItemRsp answer;
    answer.set_result(0);
    answer.set_verifyresult(120);
    answer.set_orderid(order);
    gameServer.writeFrame(1125, answer);
    ASSERT_TRUE(frameUntil([&] { return user.crystal != crystal; }));
    settle();
    EXPECT_EQ(user.crystal, crystal + 120);
    while ((frame = gameServer.readFrame())) EXPECT_NE(frame->id, 1124) << "sent once";
    EXPECT_TRUE(dialogs().empty());
  }
}

TEST_F(ReconnectionTest, CancellingTheConnectionDialogGoesToTheLoginScreen) {
  post(kMsgConnectionFailure);
  ASSERT_EQ(dialogs().size(), 1u);
  dialogs()[0]->buttonCancelCallBack(nullptr);
  step(2);
  EXPECT_TRUE(onLoginScreen());
  settle();
  EXPECT_FALSE(agent.accept());
}

TEST_F(ReconnectionTest, AQuietBreakIsIgnoredOnlyWhileTheChainRuns) {
  auto code = [](int value) { return engine::Integer::create(value); };
  ErrorSystem::sharedErrorSystem()->setIgnoreQuietBreak(true);
  post(kMsgConnectionBreak, code(0));
  EXPECT_TRUE(dialogs().empty());
  post(kMsgConnectionBreak, code(104));
  EXPECT_EQ(dialogs().size(), 1u);
  ErrorSystem::sharedErrorSystem()->setIgnoreQuietBreak(false);
  post(kMsgConnectionBreak, code(0));
  EXPECT_EQ(dialogs().size(), 2u);
}

TEST_F(ReconnectionTest, AnErrorResultShowsItsTextAndItsAnswerGoesToTheLoginScreen) {
  KZNetwork::checkResponseResultError(5, " (x)");
  ASSERT_EQ(dialogs().size(), 1u);
  Dialog* dialog = dialogs()[0];
  EXPECT_EQ(dialog->getTitleLabel()->getString(), "UIErrorTipTile");
  EXPECT_EQ(dialog->getTextLabel()->getString(), "5 (x)");
  EXPECT_FALSE(dialog->getCancelButton()->isVisible());
  dialog->buttonSureCallBack(nullptr);
  step(2);
  EXPECT_TRUE(onLoginScreen()) << "the scene the check made";
}

TEST_F(ReconnectionTest, AWarningChangesNothingWhenClosed) {
  KZNetwork::checkResponseResultWarning(9, "%s%n");
  ASSERT_EQ(dialogs().size(), 1u);
  Dialog* dialog = dialogs()[0];
  EXPECT_EQ(dialog->getTitleLabel()->getString(), "UIWarningTile");
  EXPECT_EQ(dialog->getTextLabel()->getString(), "9%s%n");
  engine::Scene* before = scene();
  dialog->buttonSureCallBack(nullptr);
  step(2);
  EXPECT_EQ(scene(), before);
}

TEST_F(ReconnectionTest, WithoutItsDialogLayoutTroubleShowsNothingAndTakesNoOtherDialogsAnswer) {
  engine::FileUtils& files = engine::FileUtils::shared();
  const std::string resources = files.getResourceRoot();
  files.setResourceRoot(folder.file("no-resources"));
  {
    engine::test::ExpectLogged missing("Dialog.ccbi");
    post(kMsgConnectionFailure);
    KZNetwork::checkResponseResultError(5, "");
  }
  files.setResourceRoot(resources);
  EXPECT_TRUE(dialogs().empty());
  EXPECT_FALSE(ErrorSystem::sharedErrorSystem()->isAskingToReconnect());
  // The answer of a dialog that some screen opens later is not taken for the missing ones'.
  Dialog* other = Dialog::showDialog("", "other", 2, nullptr);
  ASSERT_NE(other, nullptr);
  engine::Scene* before = scene();
  other->buttonCancelCallBack(nullptr);
  step(2);
  EXPECT_EQ(scene(), before);
  EXPECT_FALSE(onLoginScreen());
}

TEST_F(ReconnectionTest, APurchaseKeepsTheSpinnerButABrokenConnectionTakesItAway) {
  LoadingWidget::showLoadingWidget();
  InterfaceAndroid::getInstance()->setPurchaseInProgress(true);
  for (unsigned type :
       {kMsgConnectionFailure, kMsgResponseError, kMsgHeartbeatTimeout, kMsgPlatformLoginFailure}) {
    post(type);
    EXPECT_TRUE(spinnerShown()) << type;
  }
  post(kMsgConnectionBreak, engine::Integer::create(0));
  EXPECT_TRUE(spinnerShown());
  post(kMsgConnectionBreak, engine::Integer::create(104));
  EXPECT_FALSE(spinnerShown());
}

}  // namespace
}  // namespace kz::test
