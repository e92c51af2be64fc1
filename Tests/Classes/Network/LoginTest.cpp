#include "Tests/Classes/Network/LoginTest.h"

#include <filesystem>
#include <fstream>

#include "Classes/Config/DataTable.h"
#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/ConnectLoadingSystem.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Scenes/StartScene.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/AgentAuthTokenAck.pb.h"
#include "Libs/Protocol/Message/AgentAuthTokenReq.pb.h"
#include "Libs/Protocol/Message/CSMsgLoginReq.pb.h"
#include "Libs/Protocol/Message/LoginByAuthTokenAck.pb.h"
#include "Libs/Protocol/Message/LoginByAuthTokenReq.pb.h"
#include "Libs/Protocol/Message/SCMsgLoginRsp.pb.h"

namespace kz::test {

using namespace Oro::DiraduvER::Protocol;

namespace {

constexpr int kLoginRspId = 1002;

// Makes the missing parent folders first, because opening an ofstream doesn't create them. An
// existing file is overwritten.
void writeFile(const std::string& path, const std::string& contents) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << contents;
}

}  // namespace

void LoginTest::SetUp() {
  NetworkTest::SetUp();
  // The built layouts stay the package; every table is an empty hot-updated copy in a fresh writable folder.
  engine::FileUtils::shared().setWritablePath(folder.file("writable"));
  // Walks the whole enum, so a new table is covered without a change here. The empty file has to
  // match the table's shape: an array for a list table, a dict for the others.
  for (int i = 0; i < static_cast<int>(DataTable::kCount); ++i) {
    const auto table = static_cast<DataTable>(i);
    writeFile(
        folder.file(std::string("writable/Configs/1/Document/Datas/") + getDataTableName(table) + ".plist"),
        std::string("<?xml version=\"1.0\"?><plist version=\"1.0\">") +
            (isListTable(table) ? "<array/>" : "<dict/>") + "</plist>");
  }
  // The state is shared because the part itself is handed over to InterfaceAndroid below; through
  // this pointer a test can still reach it.
  java = std::make_shared<RecordingJavaPart::State>();
  java->present = {"getDeviceID", "getGcmRegid", "flurryEvnet"};
  // These two results are seen again by the servers: the device id in the agent's request, the
  // push id as the name in the game login.
  java->results["getDeviceID"] = std::string(kDeviceId);
  java->results["getGcmRegid"] = std::string(kPushId);
  InterfaceAndroid::setJavaPart(std::make_unique<RecordingJavaPart>(java));
  ModleFactory::shardModleFactory()->registerModle();

  // Dialogs and the spinner float on the front layer of the running screen.
  director().replaceScene(withFrontLayer());
  step();

  // Only the agent's and the login server's ports are set. The game server's address reaches the
  // client inside the token that gameToken builds.
  NetworkSettings& settings = NetworkSettings::shared();
  settings.serverHost = "127.0.0.1";
  settings.agentPort = agent.port();
  settings.loginPort = loginServer.port();

  // The screens a reconnection leads to, as stand-ins; the login screen's own, whose data update finds no
  // list to fetch.
  SceneTable& scenes = SceneTable::shared();
  scenes.replace("MainScene", [this](int) {
    ++homeScenes;
    return withFrontLayer();
  });
  scenes.replace("CreationScene", [this](int) {
    ++creationScenes;
    return withFrontLayer();
  });
  settings.updateUrl = "http://127.0.0.1:1";

  ErrorSystem::sharedErrorSystem()->registerMessages();
  ConnectLoadingSystem::sharedConnectLoadingSystem()->registerMessages();
  // Only the kinds listed here are recorded, so a test that counts another kind has to add it to
  // this list first.
  bus = BusLog::listen({kMsgConnectionReady, kMsgConnectionFailure, kMsgConnectionBreak, kMsgResponseError,
                        kMsgHeartbeatTimeout, kMsgAuthTokenReady, kMsgLoggedIn, kMsgPlatformLoginSuccess,
                        kMsgPlatformLoginFailure, kMsgConnectStart});
}

// Undoes the set-up while the fixture still exists: globals and singletons outlive a test, so a
// flag, connection or scene factory left behind would reach the next one. The base class goes
// last, as it was set up first.
void LoginTest::TearDown() {
  gLoginState = gShareState = gBuyState = gShouldRunOnBackground = false;
  KZNetwork::sharedKZNetwork()->closeServer();
  bus->stop();
  SceneTable::shared().restore();
  NetworkTest::TearDown();
}

// Waits for the connection and then for a whole request, running frames meanwhile because the
// client needs them to make progress. A failed ASSERT leaves only this method, so a caller goes on
// unless it checks.
void LoginTest::answerAgent(int state, const std::string& token) {
  ASSERT_TRUE(frameUntil([&] { return agent.accept(); })) << "no agent connection";
  // Declared outside the lambda because readFrame is tried once per frame and gives nothing until
  // a request has arrived; the successful try leaves it here.
  std::optional<Frame> request;
  ASSERT_TRUE(frameUntil([&] { return (request = agent.readFrame()).has_value(); })) << "no agent request";
  ASSERT_EQ(request->id, 6);
  AgentAuthTokenReq body;
  ASSERT_TRUE(request->parse(body));
  agentName = body.uin();
  agentPassword = body.sessionid();
  agentDevice = body.deviceid();
  agentLoginState = body.loginstate();
  AgentAuthTokenAck answer;
  answer.set_authtokenresult(token);
  answer.set_state(state);
  agent.writeFrame(5, answer);
}

// Expects the request the client sends after the agent accepted it, so answerAgent with state 1
// has to come first. The session token is written as given, which lets a test send a refused,
// empty or malformed one.
void LoginTest::answerLoginServer(int result, const std::string& sessionToken) {
  ASSERT_TRUE(frameUntil([&] { return loginServer.accept(); })) << "no login-server connection";
  std::optional<Frame> request;
  ASSERT_TRUE(frameUntil([&] { return (request = loginServer.readFrame()).has_value(); }))
      << "no login-server request";
  ASSERT_EQ(request->id, 2001);
  LoginByAuthTokenReq body;
  ASSERT_TRUE(request->parse(body));
  loginServerToken = body.authtoken();
  loginServerVersion = body.clientversion();
  LoginByAuthTokenAck answer;
  answer.set_result(result);
  answer.set_sessiontoken(sessionToken);
  loginServer.writeFrame(2002, answer);
}

std::string LoginTest::gameToken(const std::string& account) const {
  return account + "|unused|127.0.0.1|" + std::to_string(gameServer.port());
}

// A screen's scene that stands in for one built elsewhere.
class StandInScene : public ScreenScene {
 public:
  StandInScene() : ScreenScene("StandInScene") {}
};

// Receives the game login without answering it, so a test can leave the client waiting. It returns
// false instead of asserting, and the recorded token and name change only when the request had the
// right id and could be parsed.
bool LoginTest::takeGameLogin() {
  if (!frameUntil([&] { return gameServer.accept(); })) return false;
  std::optional<Frame> request;
  if (!frameUntil([&] { return (request = gameServer.readFrame()).has_value(); })) return false;
  CSMsgLoginReq body;
  if (request->id != 1001 || !request->parse(body)) return false;
  gameLoginToken = body.authtoken();
  gameLoginName = body.name();
  return true;
}

// Writes to the connection that takeGameLogin accepted, so it has to follow that call. Result code
// 0 accepts the login; the rest describes a beginner at level 1 with 5 power and the first floor
// unlocked.
void LoginTest::answerGameLogin(const std::string& name) {
  SCMsgLoginRsp answer;
  answer.set_resultcode(0);
  answer.set_sessiontoken(0);
  answer.set_name(name);
  answer.set_headid(1);
  answer.set_socialid(77);
  answer.set_score(0);
  answer.set_power(5);
  answer.set_dayusepowercount(0);
  answer.set_reserverestorepowertime(0);
  answer.set_racelevel(0);
  answer.set_racecount(0);
  answer.set_exp(0);
  answer.set_level(1);
  answer.set_pvefreegamecount(0);
  answer.set_pvepaygamecount(0);
  answer.set_pveunlockfloor(1);
  answer.set_pvecurchallengefloor(0);
  answer.set_pvelastchallengefloor(1);
  answer.set_rank(0);
  answer.set_pvpcontinuewincount(0);
  answer.set_fightstrength(0);
  gameServer.writeFrame(kLoginRspId, answer);
}

void LoginTest::logIn(const std::string& name, const std::string& password) {
  // Counting from the current value lets logIn run repeatedly in one test: after one login it
  // waits for a second event and is not satisfied by the old one.
  const int before = bus->count(kMsgLoggedIn);
  LoginModle::shared()->sendPlatformAgentAuth(name, password);
  answerAgent(1, "platform");
  answerLoginServer(0, gameToken());
  ASSERT_TRUE(takeGameLogin());
  answerGameLogin();
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgLoggedIn) > before; }));
}

BaseScene* LoginTest::withFrontLayer() { return ScreenScene::create<StandInScene>(); }

bool LoginTest::onLoginScreen() const {
  return dynamic_cast<StartScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

// Gives null when no scene is running or the running one is not a BaseScene, so callers have to
// check.
engine::Layer* LoginTest::front() const {
  auto* screen = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
  return screen ? screen->getFrontLayer() : nullptr;
}

// Looks only at the front layer's direct children and keeps their order. Without a front layer the
// list is empty, so an empty result alone doesn't prove that a screen is up.
std::vector<Dialog*> LoginTest::dialogs() const {
  std::vector<Dialog*> found;
  if (!front()) return found;
  for (engine::Node* child : front()->getChildren()) {
    if (auto* dialog = dynamic_cast<Dialog*>(child)) found.push_back(dialog);
  }
  return found;
}

bool LoginTest::spinnerShown() const { return LoadingWidget::current() != nullptr; }

}  // namespace kz::test
