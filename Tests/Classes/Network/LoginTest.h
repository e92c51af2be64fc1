#pragma once
// The fixture of the login chain, the heartbeat and the error dialogs: the game's models over empty tables
// (the game's built layouts for the dialogs and the spinner), the three servers as scripted peers on
// loopback, and the network systems registered as the frame registers them. The account request sends the
// game login and takes its reply.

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
class BaseScene;
class Dialog;
}  // namespace kz

namespace kz::test {

class LoginTest : public NetworkTest {
 protected:
  static constexpr char kDeviceId[] = "device-7";
  static constexpr char kPushId[] = "push-SECRET-5";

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
  void answerGameLogin(const std::string& name = "mika");
  // The whole chain from the login screen, up to bus 67.
  void logIn(const std::string& name = "", const std::string& password = "");

  // A stand-in for a screen's scene; the running scene's front layer; whether the login screen runs.
  static BaseScene* withFrontLayer();
  engine::Layer* front() const;
  bool onLoginScreen() const;
  // The dialogs over the running scene, newest last.
  std::vector<Dialog*> dialogs() const;
  bool spinnerShown() const;

  engine::test::TempFolder folder;
  std::shared_ptr<RecordingJavaPart::State> java;
  ScriptedPeer agent;
  ScriptedPeer loginServer;
  ScriptedPeer gameServer;
  engine::Ref<BusLog> bus;
  // What the last requests carried.
  std::string agentName, agentPassword, agentDevice;
  int agentLoginState = -1;
  std::string loginServerToken, loginServerVersion;
  std::string gameLoginToken, gameLoginName;
  // The screens a reconnection asked for.
  int homeScenes = 0, creationScenes = 0;
};

}  // namespace kz::test
