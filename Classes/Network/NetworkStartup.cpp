// What the application frame calls of the network client, filled in while the library loads.

#include "Classes/AppHooks.h"
#include "Classes/GameGlobals.h"
#include "Classes/Network/ConnectLoadingSystem.h"
#include "Classes/Network/DNSCache.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/KZNetwork.h"

namespace kz {

namespace {

[[maybe_unused]] const bool kFilled = [] {
  AppHooks& hooks = AppHooks::shared();
  hooks.closeServer = [] { KZNetwork::sharedKZNetwork()->closeServer(); };
  // Coming back to the foreground: only a player who has logged in has a connection to keep alive; the
  // frame then posts the time-out that logs in again.
  hooks.startHeartbeat = [] {
    if (gLoginState) HeartPackRequest::sharedHeartPackRequest()->start();
  };
  hooks.stopHeartbeat = [] { HeartPackRequest::sharedHeartPackRequest()->stop(); };
  hooks.loadDNSCache = [] { loadDNSCache(); };
  hooks.registerNetworkSystems = [] {
    ErrorSystem::sharedErrorSystem()->registerMessages();
    ConnectLoadingSystem::sharedConnectLoadingSystem()->registerMessages();
  };
  hooks.cleanupNetworkSystems = [] {
    ErrorSystem::sharedErrorSystem()->cleanupMessages();
    ConnectLoadingSystem::sharedConnectLoadingSystem()->cleanupMessages();
  };
  return true;
}();

}  // namespace

}  // namespace kz
