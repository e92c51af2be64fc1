// What the application frame and the lobby screens call of the network client and the hot update, filled in
// while the library loads.

#include "Classes/AppHooks.h"
#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Network/ConnectLoadingSystem.h"
#include "Classes/Network/DNSCache.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Update/AutoUpdate.h"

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

  LobbyHooks& lobby = LobbyHooks::shared();
  lobby.startHotUpdate = [](const LobbyHooks::HotUpdate& update, DownloadProcessDelegate* delegate) {
    AutoUpdate* driver = AutoUpdate::create();
    driver->setListUrl(NetworkSettings::shared().updateUrl + update.listPath);
    driver->setLocalRoot(update.dataRoot);
    driver->setLocalListPath(update.localList);
    driver->setDelegate(delegate);
    driver->start();
    return static_cast<engine::Object*>(driver);
  };
  lobby.sendPlatformAgentAuth = [](const std::string& user, const std::string& password) {
    if (LoginModle* login = LoginModle::shared()) login->sendPlatformAgentAuth(user, password);
  };
  return true;
}();

}  // namespace

}  // namespace kz
