// What the application frame calls of the network client, filled in while the library loads.

#include "Classes/AppHooks.h"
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
  hooks.startHeartbeat = [] { HeartPackRequest::sharedHeartPackRequest()->start(); };
  hooks.stopHeartbeat = [] { HeartPackRequest::sharedHeartPackRequest()->stop(); };
  hooks.loadDNSCache = [] { loadDNSCache(); };
  hooks.registerErrorSystem = [] { ErrorSystem::sharedErrorSystem()->registerMessages(); };
  hooks.cleanupErrorSystem = [] { ErrorSystem::sharedErrorSystem()->cleanupMessages(); };
  hooks.registerConnectLoadingSystem = [] {
    ConnectLoadingSystem::sharedConnectLoadingSystem()->registerMessages();
  };
  hooks.cleanupConnectLoadingSystem = [] {
    ConnectLoadingSystem::sharedConnectLoadingSystem()->cleanupMessages();
  };
  return true;
}();

}  // namespace

}  // namespace kz
