// What the lobby screens send to the game server through their hooks (the notices, the new player's
// nickname and pet, the event, the mail list and the rankings), filled in while the library loads.

#include <string>

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Network/EventRequest.h"
#include "Classes/Network/UserRequest.h"

namespace kz {

namespace {

[[maybe_unused]] const bool kFilled = [] {
  LobbyHooks& lobby = LobbyHooks::shared();
  lobby.sendGetNotice = [] { UserRequest::sharedUserRequest()->sendGetNotice(); };
  lobby.sendSetNickName = [](const std::string& name) {
    UserRequest::sharedUserRequest()->sendSetNickName(name);
  };
  lobby.sendSelectPet = [](int petId) { UserRequest::sharedUserRequest()->sendSelectPet(petId); };
  lobby.sendGetEventData = [] { EventRequest::sharedEventRequest()->sendGetEventData(); };
  lobby.sendMailListget = [](int mailsHeld) { UserRequest::sharedUserRequest()->sendMailListget(mailsHeld); };
  lobby.sendGetToplist = [](int page) { UserRequest::sharedUserRequest()->sendGetToplist(page); };
  lobby.sendOtherToplist = [](int page, int kind) {
    UserRequest::sharedUserRequest()->sendOtherToplist(page, kind);
  };
  return true;
}();

}  // namespace

}  // namespace kz
