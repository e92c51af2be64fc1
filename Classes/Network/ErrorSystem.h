#pragma once
// Decides what the player sees of every network trouble: the error and warning dialogs of refused requests,
// the connection dialog that offers to log in again, and the silent new login after a heartbeat time-out
// when the app knows why the connection went (a share, a purchase, the background). A singleton made at
// start-up, whose bus registrations the application frame makes and removes.

#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class Dialog;

class ErrorSystem : public engine::Object {
 public:
  static ErrorSystem* sharedErrorSystem();
  ~ErrorSystem() override;
  bool init();

  bool registerMessages();
  void cleanupMessages();
  // Logs in again from the agent server with the device alone.
  void autoConnectNetwork();
  // A connection dialog of this system is on the screen now (a change of screen takes one away unanswered).
  bool isAskingToReconnect() const;

  // While set (from the agent's acceptance to the game server's connect), a break with code 0 is ignored.
  void setIgnoreQuietBreak(bool ignore) { ignoreQuietBreak_ = ignore; }
  bool isIgnoringQuietBreak() const { return ignoreQuietBreak_; }

  void onNetworkConnectBreak(CCMessage* message);
  void onNetworkConnectFail(CCMessage* message);
  void onNetworkTimeout(CCMessage* message);
  void onRequestCallbackError(CCMessage* message);
  void onRequestCallbackWarning(CCMessage* message);
  void onNetworkConnectFailDialog(CCMessage* message);
  void onRequestCallbackErrorDialog(CCMessage* message);
  // A warning's dialog only closes: nothing listens for its answer, so this is not registered.
  void onRequestCallbackWarningDialog(CCMessage* message);
  void onLoginSucess(CCMessage* message);

 private:
  ErrorSystem() = default;
  void showConnectionDialog();
  // Addresses the dialog's answer to this system and has the handler take it; nothing without a dialog.
  void awaitAnswer(Dialog* dialog, MessageSelector handler);
  // Waits for the reconnection's game login, once.
  void awaitLogin();
  void resetModles();

  // The newest connection dialog, until it is answered.
  engine::Ref<Dialog> connectionDialog_;
  bool ignoreQuietBreak_ = false;
  // A break would reconnect without a dialog; nothing sets it.
  bool silentReconnect_ = false;
};

}  // namespace kz
