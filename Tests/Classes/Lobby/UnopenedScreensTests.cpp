// The screens that nothing in the game opens: the account login (empty fields, a refusal, a login that
// stores what was typed), the share-message popup without its message field, and the connection wait;
// each loads and is drawn for a person to look at.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Account/LoginPlatformLayer.h"
#include "Classes/Layers/Account/LoginPlatformScene.h"
#include "Classes/Layers/Account/NetconnetLayer.h"
#include "Classes/Layers/Share/ShareMessageLayer.h"
#include "Classes/Network/NetworkSettings.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Lobby/LobbyTest.h"
#include "Tests/Classes/Network/AgentLogins.h"

namespace kz {
namespace {

// Drives the login, share and wait layers by calling their own callbacks, then reads the outcome
// from their texts, the recorded scene requests and the logins that arrive at a scripted agent.
// SetUp points NetworkSettings at that agent's port, so it has to run before a login is pressed.
// openLogin() switches to the login scene and digs the layer out of its content layer. The rest of
// a login, accepted or refused, is played by posting the message by hand.
class UnopenedScreensTest : public test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    standIn({"MainScene", "CreationScene"});
    java->present.insert("getDeviceID");  // the device id keys the stored login
    java->results["getDeviceID"] = std::string("device-id-16byte");
    NetworkSettings::shared().serverHost = "127.0.0.1";
    NetworkSettings::shared().agentPort = agent.port();
  }
  // The account logins that reached the agent server, as "name/password".
  std::vector<std::string> sentLogins() {
    return test::agentLogins(agent, [this] { step(); });
  }
  test::ScriptedPeer agent;
  // Steps once after the switch so the new scene is the running one when its children are read.
  // Gives null both for an empty content layer and for a first child of another type, so callers
  // assert on it before use.
  LoginPlatformLayer* openLogin() {
    director().replaceScene(ScreenScene::create<LoginPlatformScene>());
    step();
    auto& children = dynamic_cast<BaseScene*>(scene())->getContentLayer()->getChildren();
    return children.empty() ? nullptr : dynamic_cast<LoginPlatformLayer*>(children.front());
  }
};

TEST_F(UnopenedScreensTest, TheAccountLoginTellsEmptyFieldsAndARefusalAndStoresALogin) {
  LoginPlatformLayer* login = openLogin();
  ASSERT_NE(login, nullptr);
  ASSERT_NE(login->getNameBox(), nullptr);
  ASSERT_NE(login->getPasswordBox(), nullptr);
  login->buttonLoginCallBack(nullptr);
  EXPECT_TRUE(sentLogins().empty());
  EXPECT_EQ(login->messageText(), text("UIUserLoginAccountEmpty"));

  login->getNameBox()->setText("pomu");
  login->getPasswordBox()->setText("secret");
  login->buttonLoginCallBack(nullptr);
  EXPECT_EQ(sentLogins(), std::vector<std::string>{"pomu/secret"});
  post(kMsgPlatformLoginFailure, nullptr);
  EXPECT_EQ(login->messageText(), text("UIUserLoginAccountOrPasswordError"));
  post(kMsgLoggedIn, nullptr);  // no longer listening
  EXPECT_TRUE(asked.empty());

  // The refusal ended the first attempt, which is why the same message was ignored just above.
  // Pressing again starts a new attempt, and now the message is acted on.
  login->buttonLoginCallBack(nullptr);
  user()->name = "ぽむ";
  post(kMsgLoggedIn, nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"MainScene:0"});
  std::string name, password;
  // The stored pair is what was typed into the fields, not the player's name set a few lines up.
  ASSERT_TRUE(user()->fetchLoginData(name, password));
  EXPECT_EQ(name, "pomu");
  EXPECT_EQ(password, "secret");
}

TEST_F(UnopenedScreensTest, TheSharePopupWithoutItsMessageFieldComposesAndSendsNothing) {
  // The Ref keeps the layer alive after it leaves its parent, so getParent() can still be asked at
  // the end.
  engine::Ref<ShareMessageLayer> share = engine::createAutoreleased<ShareMessageLayer>();
  ASSERT_NE(share, nullptr);
  share->loadUI();
  for (int type : {ShareMessageLayer::kTowerFloor, ShareMessageLayer::kWinStreak, ShareMessageLayer::kPlain})
    share->setType(type);
  EXPECT_EQ(share->getMessage(), "");
  share->AnswerShare();
  EXPECT_NE(share->getParent(), nullptr);
  share->buttonSinaCallback(nullptr);
  EXPECT_EQ(share->getService(), ShareMessageLayer::kSina);
  // Sending with an empty message still closes the popup.
  share->buttonSendCallBack(nullptr);
  EXPECT_EQ(share->getParent(), nullptr);
  user()->name = "ぽむ";
  user()->currentFloor = 8;
  EXPECT_NE(ShareMessageLayer::composeText(ShareMessageLayer::kTowerFloor).find("ぽむ"), std::string::npos);
}

TEST_F(UnopenedScreensTest, TheConnectionWaitCountsAndTakesEveryTouch) {
  engine::Ref<NetconnetLayer> wait = engine::createAutoreleased<NetconnetLayer>();
  scene()->addChild(wait);
  EXPECT_EQ(wait->getTouchPriority(), NetconnetLayer::kPopupTouchPriority);
  // Runs 0.05 seconds past the two that are checked, a margin for the frame steps.
  runFor(2.05f);
  EXPECT_GE(wait->getSeconds(), 2.0f);
  wait->removeself();
  EXPECT_EQ(wait->getParent(), nullptr);
}

TEST_F(UnopenedScreensTest, TheAccountLoginIsDrawn) {
  offscreen();
  LoginPlatformLayer* login = openLogin();
  ASSERT_NE(login, nullptr);
  login->getNameBox()->setText("pomu");
  login->getPasswordBox()->setText("secret");
  login->buttonLoginCallBack(nullptr);
  // The refusal is posted so that its text is in the picture.
  post(kMsgPlatformLoginFailure, nullptr);
  runFor(0.5f);
  shot("account-login.png");
}

}  // namespace
}  // namespace kz
