#pragma once
// Shows the wait spinner while a login or connection attempt runs and hides it when the attempt ends
// (refused, failed, timed out or answered with an error). A store purchase keeps its spinner through all of
// these but a broken connection. A singleton made at start-up, whose bus registrations the application
// frame makes and removes.

#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class ConnectLoadingSystem : public engine::Object {
 public:
  static ConnectLoadingSystem* sharedConnectLoadingSystem();
  virtual bool init();
  virtual bool registerMessages();
  virtual void cleanupMessages();

  void onConnectStart(CCMessage* message);
  void onConnectEnd(CCMessage* message);
  void onNetworkBreak(CCMessage* message);

 private:
  ConnectLoadingSystem() = default;
};

}  // namespace kz
