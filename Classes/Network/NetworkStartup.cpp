// What the lobby screens call of the network client and the hot update, filled in while the library loads.

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Update/AutoUpdate.h"

namespace kz {

namespace {

[[maybe_unused]] const bool kFilled = [] {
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
