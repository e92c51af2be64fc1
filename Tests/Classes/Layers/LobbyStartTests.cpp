// The title screen's start-up road (data update, set-up, login and the notice wait, the offline game, the
// server settings before any login) and the top information bar's turning of experience into levels.

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Layers/Common/TileInfoLayer.h"
#include "Classes/Layers/Login/LoginGameLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Scenes/StartScene.h"
#include "Classes/Update/AutoUpdate.h"
#include "Classes/Update/UpdatePaths.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgLoginReqEx.h"
#include "Tests/Classes/Network/AgentLogins.h"
#include "Tests/Classes/Network/RecordingClient.h"
#include "Tests/Classes/Scenes/SceneTest.h"
#include "Tests/Classes/Update/WebServer.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

constexpr int kGetNotice = 1136;
constexpr int kWaitMillis = 5000;
// Nothing listens there: the file list cannot be fetched, so the update has nothing to fetch.
constexpr const char* kNoUpdateServer = "http://127.0.0.1:1";

// A scene that stands in for a screen built elsewhere; it records its name.
class StandInScene : public ScreenScene {
 public:
  StandInScene() : ScreenScene("StandInScene") {}
};

class LobbyStartTest : public test::SceneTest {
 protected:
  void SetUp() override {
    built_ = engine::FileUtils::shared().getResourceRoot();
    SceneTest::SetUp();
    for (const char* folder : {"ccb", "Picture", "Document", "AudioRes"}) copyFolder(folder);
    // Row n + 1 is what level n needs: 100 for every level.
    std::string rows = "<dict>";
    for (int level = 1; level <= 30; ++level) {
      rows += "<key>" + std::to_string(level) + "</key>" +
              test::row({{"Level", std::to_string(level)}, {"Exp", level == 1 ? "0" : "100"}});
    }
    files().writeTable(DataTable::kLevelExp, rows + "</dict>");
    makeModles();
    for (const char* name : {"BattleScene", "CreationScene", "SettingScene"}) {
      SceneTable::shared().replace(name, [this, name](int) -> BaseScene* {
        asked.push_back(name);
        return ScreenScene::create<StandInScene>();
      });
    }
    NetworkSettings& settings = NetworkSettings::shared();
    settings.updateUrl = kNoUpdateServer;
    settings.serverHost = "127.0.0.1";
    settings.agentPort = agent.port();
    UserRequest::sharedUserRequest()->setClient(&client);
  }
  void TearDown() override {
    UserRequest::sharedUserRequest()->setClient(KZNetwork::sharedKZNetwork());
    SceneTable::shared().restore();
    SceneTest::TearDown();
  }
  // Frames until the update has ended and the buttons are back.
  bool finishUpdate(LoginGameLayer* login) {
    return test::waitUntil([login] { return login->getButtonPanel()->getParent() == login; },
                           [this] { step(); }, kWaitMillis);
  }
  // The account logins that reached the agent server, as "name/password".
  std::vector<std::string> logins() {
    return test::agentLogins(agent, [this] { step(); });
  }
  int noticeRequests() const {
    return static_cast<int>(std::count_if(client.sent.begin(), client.sent.end(), [](const auto& message) {
      return message->getId() == kGetNotice;
    }));
  }
  void copyFolder(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtRoot() + "/" + folder)) {
      if (entry.is_regular_file()) copyBuilt(std::filesystem::relative(entry.path(), builtRoot()).string());
    }
  }
  const std::string& builtRoot() const { return built_; }
  std::string built_;

  LoginGameLayer* showLogin() {
    director().replaceScene(StartScene::create());
    step();
    auto* scene = dynamic_cast<StartScene*>(this->scene());
    if (!scene || scene->getContentLayer()->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<LoginGameLayer*>(scene->getContentLayer()->getChildren().front());
  }
  UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

  std::vector<std::string> asked;
  test::RecordingClient client;
  test::ScriptedPeer agent;
};

TEST_F(LobbyStartTest, TheFirstShowingUpdatesThenOffersTheButtonsAndNothingToFetchIsAFullBar) {
  LoginGameLayer* login = showLogin();
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(login->getProgressPanel()->isVisible());
  EXPECT_EQ(login->getButtonPanel()->getParent(), nullptr);
  ASSERT_TRUE(finishUpdate(login));  // the update: no list to be had, so "nothing to fetch" (0 of 0)
  EXPECT_EQ(login->getProgressLabel()->getString(), "0/0");
  EXPECT_FLOAT_EQ(login->getProgressBar()->getPercentage(), 100.0f);
  EXPECT_FALSE(login->getProgressPanel()->isVisible());
  EXPECT_EQ(login->getButtonPanel()->getParent(), login);
  EXPECT_TRUE(LoginGameLayer::isSetUp());

  // Shown again in the same process: the buttons at once, no update.
  LoginGameLayer* again = showLogin();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->getProgressPanel()->isVisible());
  EXPECT_EQ(again->getButtonPanel()->getParent(), again);
}

// The update fetches the list from the settings' server, keeps it under the pattern's own name, and fetches
// the listed files; the driver reports its end from inside its own step and goes on using itself.
TEST_F(LobbyStartTest, TheUpdateTakesTheServerFromTheSettingsAndItsDriverOutlivesItsReportOfTheEnd) {
  test::WebServer web;
  NetworkSettings::shared().updateUrl = web.url("");
  std::string files;
  for (const char* name : {"A.plist", "B.plist", "C.plist"}) {
    const std::string body = std::string("<plist>") + name + "</plist>";
    web.serve(std::string("/files/") + name, body);
    files += "<file hash=\"" + get_md5(body.data(), body.size()) + "\" local_path=\"" + name + "\" url=\"" +
             web.url(std::string("/files/") + name) + "\"/>";
  }
  web.serve("/deploy/filelist_1.xml", "<filelist><files>" + files + "</files></filelist>");
  LoginGameLayer* login = showLogin();
  ASSERT_NE(login, nullptr);
  step();
  auto* driver = dynamic_cast<AutoUpdate*>(login->getUpdateDriver());
  ASSERT_NE(driver, nullptr);
  const engine::Ref<AutoUpdate> held(driver);
  ASSERT_TRUE(
      test::waitUntil([&] { return login->getUpdateDriver() == nullptr; }, [this] { step(); }, kWaitMillis));
  EXPECT_EQ(web.requests("/deploy/filelist_1.xml"), 1);
  EXPECT_FALSE(driver->isStarted());
  // The screen lets it go at the end of that frame.
  step();
  EXPECT_EQ(held->retainCount(), 1u);
  EXPECT_EQ(login->getProgressLabel()->getString(), "3/3");
  const std::string writable = engine::FileUtils::shared().getWritablePath();
  EXPECT_TRUE(std::filesystem::exists(writable + "filelist_%d.xml"));
}

TEST_F(LobbyStartTest, TheOfflineButtonStartsALocalBattleWithTheThreeSkills) {
  LoginGameLayer* login = showLogin();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(finishUpdate(login));
  EXPECT_TRUE(login->onResolveControlSelector(login, "buttonSingAloneCallBack") ==
              engine::ObjectSelector(&LoginGameLayer::buttonLocalGameCallBack));
  EXPECT_FALSE(login->onResolveControlSelector(login, "buttonNoSuchCallBack"));
  login->buttonLocalGameCallBack(nullptr);
  EXPECT_EQ(ModleFactory::shardModleFactory()->modle<BattleModle>()->gameMode, kGameModeLocal);
  step();
  EXPECT_EQ(asked, std::vector<std::string>{"BattleScene"});
  EXPECT_NE(dynamic_cast<StandInScene*>(scene()), nullptr);
}

TEST_F(LobbyStartTest, TheSignsDeveloperButtonOpensTheServerSettingsBeforeAnyLogin) {
  LoginGameLayer* login = showLogin();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(finishUpdate(login));  // the update ends and the sign comes
  runFor(1.0f);
  engine::ControlButton* developer = nullptr;
  for (engine::Node* child : login->getButtonPanel()->getChildren()) {
    auto* button = dynamic_cast<engine::ControlButton*>(child);
    if (button && button->getTitleForState(engine::Control::kStateNormal) == "開発") developer = button;
  }
  ASSERT_NE(developer, nullptr);
  tap(developer);
  EXPECT_EQ(asked, std::vector<std::string>{"SettingScene"});
  EXPECT_TRUE(logins().empty());
}

TEST_F(LobbyStartTest, AfterTheLoginTheNoticeWaitEndsOnceAndANamelessPlayerCreatesOne) {
  LoginGameLayer* login = showLogin();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(finishUpdate(login));
  login->buttonLoginCallBack(nullptr);
  EXPECT_EQ(logins(), std::vector<std::string>{"/"});  // no stored account: empty name and password
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgLoggedIn, nullptr, login, nullptr);
  EXPECT_EQ(noticeRequests(), 1);
  runFor(14.5f);
  EXPECT_TRUE(asked.empty());
  runFor(1.0f);
  EXPECT_EQ(asked, std::vector<std::string>{"CreationScene"});
  runFor(16.0f);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(LobbyStartTest, TheNoticeListArrivingFirstEntersTheGameAndTheTimeOutNeverFires) {
  LoginGameLayer* login = showLogin();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(finishUpdate(login));
  user()->name = "みかん";
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgLoggedIn, nullptr, login, nullptr);
  runFor(3.0f);
  StandInScene* pending = ScreenScene::create<StandInScene>();
  SceneDirector::sharedSceneDirector()->setTargetScene(pending);
  bus->dispatchMessageWithType(kMsgNoticeListReady, bus->getBusObject(), bus->getBusObject(), nullptr);
  runFor(0.2f);
  EXPECT_EQ(scene(), pending);
  runFor(20.0f);
  EXPECT_TRUE(asked.empty());
}

TEST_F(LobbyStartTest, AReadyConnectionSendsTheGameLoginOnceWithTheNetworkToken) {
  LoginGameLayer* login = showLogin();
  ASSERT_NE(login, nullptr);
  test::RecordingClient client;
  UserRequest* request = UserRequest::sharedUserRequest();
  request->setClient(&client);
  const std::string keptToken = KZNetwork::sharedKZNetwork()->getAuthToken();
  KZNetwork::sharedKZNetwork()->setAuthToken("token-7");
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->registerReceiver(login, kMsgConnectionReady, nullptr, &LoginGameLayer::onNetworkConnectSuccess, login);
  bus->dispatchMessageWithType(kMsgConnectionReady, nullptr, nullptr, nullptr);
  bus->dispatchMessageWithType(kMsgConnectionReady, nullptr, nullptr, nullptr);
  request->setClient(KZNetwork::sharedKZNetwork());
  KZNetwork::sharedKZNetwork()->setAuthToken(keptToken);
  std::vector<std::string> sent;
  for (const auto& message : client.sent) {
    ASSERT_EQ(message->getId(), Oro::DiraduvER::Protocol::CSMsgLoginReqEx::kId);
    sent.push_back(
        static_cast<const Oro::DiraduvER::Protocol::CSMsgLoginReq*>(message->getMessage())->authtoken());
  }
  EXPECT_EQ(sent, std::vector<std::string>{"token-7"});
}

struct BarCase {
  int level, exp;
  int wantLevel, wantExp;
};

TEST_F(LobbyStartTest, TheBarTurnsSurplusExperienceIntoLevelsUpToThirty) {
  const BarCase cases[] = {
      {1, 100, 1, 100},    // equal to the need: full, no level
      {1, 350, 4, 50},     // three levels at once
      {29, 250, 30, 150},  // stops at thirty
      {30, 500, 30, 500},  // at thirty nothing changes
      // Levels outside the table, from the server, stay as they are.
      {0, 500, 0, 500},
      {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
       std::numeric_limits<int>::max()},
  };
  for (const BarCase& c : cases) {
    user()->level = c.level;
    user()->exp = c.exp;
    engine::createAutoreleased<TileInfoLayer>()->updateFromUserInfo();
    EXPECT_EQ(user()->level, c.wantLevel) << c.level << " " << c.exp;
    EXPECT_EQ(user()->exp, c.wantExp) << c.level << " " << c.exp;
  }
}

}  // namespace
}  // namespace kz

namespace kz {
namespace {

// The title screen drawn for a person to look at, with the bar half way and with the buttons.
TEST_F(LobbyStartTest, TheTitleScreenIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-lobby");
  LoginGameLayer* login = showLogin();
  ASSERT_NE(login, nullptr);
  login->unscheduleUpdate();
  login->didDownloadUpdate(12, 30);
  runFor(1.0f);
  const engine::test::Pixels updating = offscreen.draw(scene());
  engine::test::writePicture((folder / "title-updating.png").string(), updating.image());
  login->didDownloadComplete();
  runFor(1.0f);
  const engine::test::Pixels buttons = offscreen.draw(scene());
  engine::test::writePicture((folder / "title.png").string(), buttons.image());
  // The login button on the sign stands where the path was (rows counted from the bottom).
  EXPECT_NE(updating.at(320, 370), buttons.at(320, 370));
}

}  // namespace
}  // namespace kz
