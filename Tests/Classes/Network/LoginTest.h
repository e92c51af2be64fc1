#pragma once
// The fixture of the login chain, the heartbeat and the error dialogs: the game's models over empty tables
// (the game's built layouts for the dialogs and the spinner), the three servers as scripted peers on
// loopback, and the network systems registered as the frame registers them. A stand-in for the account
// request sends the game login and answers its reply with bus 67, as the real one does.

#include <memory>
#include <string>

#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/LoginModle.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Classes/Network/NetworkTest.h"
#include "Tests/Classes/Network/ScriptedPeer.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Classes/RecordingJavaPart.h"

namespace kz {
class Dialog;
}

namespace kz::test {

// Sends the game login and turns its reply into bus 67, with the heartbeat started, as the account request
// does.
class GameLoginStandIn : public engine::Object {
 public:
  void send(const std::string& token);
  void onLoginRsp(Oro::Game::Protocol::IProtoMessage* message);
};

class LoginTest : public NetworkTest {
 protected:
  static constexpr char kDeviceId[] = "device-7";

  void SetUp() override;
  void TearDown() override;

  // The agent's part: takes its connection and the request, and answers it with the state and token.
  void answerAgent(int state, const std::string& token);
  // The login server's part: the request in, the result and the game server's token out.
  void answerLoginServer(int result, const std::string& sessionToken);
  // The game server's token naming the game peer.
  std::string gameToken(const std::string& account = "acct") const;
  // The game server's part: takes its connection and the game login; false when either did not come.
  bool takeGameLogin();
  void answerGameLogin();
  // The whole chain from the login screen, up to bus 67.
  void logIn(const std::string& name = "", const std::string& password = "");

  // A new scene with a front layer, as the screens' scenes have; and the running scene's.
  static engine::Ref<engine::Scene> withFrontLayer();
  engine::Layer* front() const;
  // The dialogs over the running scene, newest last.
  std::vector<Dialog*> dialogs() const;
  bool spinnerShown() const;

  engine::test::TempFolder folder;
  std::shared_ptr<RecordingJavaPart::State> java;
  ScriptedPeer agent;
  ScriptedPeer loginServer;
  ScriptedPeer gameServer;
  engine::Ref<BusLog> bus;
  engine::Ref<GameLoginStandIn> account;
  // What the last requests carried.
  std::string agentName, agentPassword, agentDevice;
  int agentLoginState = -1;
  std::string loginServerToken, loginServerVersion;
  std::string gameLoginToken;
  // The scenes the error system asked for.
  int loginScenes = 0, homeScenes = 0, creationScenes = 0;
};

}  // namespace kz::test
