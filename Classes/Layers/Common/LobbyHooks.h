#pragma once
// What the lobby screens ask of code that is built beside them: the hot update's driver and the login
// chain, the account requests, and the scenes of screens that other parts of the game provide (the battle,
// the shop, the ranks ...). Each provider fills its entries when its library loads; an entry left empty
// makes the call report one line and do nothing, except the hot update, which then counts as done at once
// (nothing to fetch). One instance for the process, main thread only.

#include <functional>
#include <map>
#include <string>

#include "Engine/Core/Object.h"

class DownloadProcessDelegate;
namespace engine {
class NodeLoader;
}  // namespace engine

namespace kz {

class BaseScene;

struct LobbyHooks {
  static LobbyHooks& shared();

  // What the login screen hands the data-file update: the list's path on the resource server (whose base
  // address is the provider's setting), the local data root and the local path of the list.
  struct HotUpdate {
    std::string listPath;
    std::string dataRoot;
    std::string localList;
  };
  // Starts the update that reports to the delegate; returns the driver (autoreleased) that the login
  // screen keeps while it runs.
  std::function<engine::Object*(const HotUpdate& update, DownloadProcessDelegate* delegate)> startHotUpdate;
  // Whether the one-time set-up of the application has run in this process, and running it. Without them
  // the login screen asks kz::Initializer itself.
  std::function<bool()> isSetUp;
  std::function<void()> setup;
  // LoginModle::sendPlatformAgentAuth.
  std::function<void(const std::string& user, const std::string& password)> sendPlatformAgentAuth;
  // UserRequest::sendGetNotice, sendSetNickName, sendSelectPet.
  std::function<void()> sendGetNotice;
  std::function<void(const std::string& name)> sendSetNickName;
  std::function<void(int petId)> sendSelectPet;
  // EventRequest::sendGetEventData; UserRequest::sendMailListget (mails held), sendGetToplist (page) and
  // sendOtherToplist (page, kind).
  std::function<void()> sendGetEventData;
  std::function<void(int mailsHeld)> sendMailListget;
  std::function<void(int page)> sendGetToplist;
  std::function<void(int page, int kind)> sendOtherToplist;

  // New scenes (autoreleased) by class name ("BattleScene", "ShopScene", "RankScene" ...); the number is
  // the scene's opening state where it has one (the shop's tab), else 0.
  std::map<std::string, std::function<BaseScene*(int state)>> scenes;

  // Loaders (autoreleased) of popup classes that other parts of the game provide ("AnnouncementLayer",
  // "InviteInputLayer" ...), by the name the layouts give.
  std::map<std::string, std::function<engine::NodeLoader*()>> loaders;

  // The scene of that name, or null (with one line) when nobody provides it.
  BaseScene* makeScene(const std::string& name, int state = 0) const;
  // Replaces the running scene with it at once; false when there is none.
  bool showScene(const std::string& name, int state = 0) const;
};

}  // namespace kz
