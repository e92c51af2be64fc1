#pragma once
// The login chain across three servers, driven by bus messages: the agent server takes the account (or the
// device alone) and gives a platform token (LoginManager); the login server turns it into the game server's
// token and address (LoginRequest, on a network object of its own that lives only for that step); the game
// server takes that token in the game login. Each step registers for the message that ends it and removes
// that registration when it arrives. The login screen starts the chain; the error system restarts it after a
// lost connection. The login and game steps each have 30 s to end; a server that stays silent or closes
// before answering is a connection failure (57), so the spinner of the login never stays.
//
// Made and owned by the model registry, as its login model.

#include <string>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Network/KZNetwork.h"
#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class LoginModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kLogin;
  static constexpr float kStepSeconds = 30;
  static constexpr int kLoginState = 1;

  // The registry's login model, or null before the models are made.
  static LoginModle* shared();

  bool init() override;

  // The start of the chain, with the stored login data or two empty texts.
  void sendPlatformAgentAuth(const std::string& name, const std::string& password);
  // The reconnection: closes the game connection and logs in again with the device alone.
  void connectWhenBreak();
  void loginToGameServer();
  // The login server refused the token or gave one that cannot be used: the chain stops, and a failure is
  // reported when the answer was unusable (a refusal is reported by the result check).
  void stopLogin(bool reportFailure);

  // From the agent request to the end of the game login, whichever way it ends. The game connection is down
  // for the agent and login servers' steps: what is sent on it then is dropped, and the login is its answer.
  bool isLoggingIn() const;
  bool isPlatformLogin() const { return platformLogin_; }
  const std::string& getPlatformToken() const { return platformToken_; }
  // The login server's network object while that step runs, else null.
  KZNetwork* getLoginServerNetwork() const { return loginServer_.get(); }

  // Unused: waits for the shared object's ready event (any sender) and reconnects it, so that the game login
  // follows.
  void sendGameServerAuth();
  // Unused, and does nothing.
  void onLoginPlatformFail(CCMessage* message);

  void onLoginPlatformSuccess(CCMessage* message);
  void onConnectGameLoginServerSuccess(CCMessage* message);
  void onLoginServerLost(CCMessage* message);
  void onAuthSuccess(CCMessage* message);
  void onConnetGameServerSuccess(CCMessage* message);
  // The game step ended one way or another: logged in, refused, failed or broken.
  void onGameStepEnded(CCMessage* message);
  void onStepTimeout(float dt);

 private:
  // The agent login; the login screen's start logs where it goes, a reconnection does not.
  void startAgentLogin(const std::string& name, const std::string& password, bool logged);
  void endLogin(bool reportFailure, bool clearIgnoreFlag);
  // Closes and releases the login server's object; the login request goes back to the shared one.
  void dropLoginServer();
  void startStep();
  void endStep();
  void watchGameStep(bool watching);
  void postConnectionFailure();

  bool platformLogin_ = false;
  std::string platformToken_;
  engine::Ref<KZNetwork> loginServer_;
  bool gameStep_ = false;
};

}  // namespace kz
