#pragma once
// What the application frame asks of the network client and the lobby screens, which are built on top of it:
// each fills its entries when it starts (a request object when it is made, a screen's source while the
// library loads). An entry left empty makes the call do nothing, or gives nothing, so the frame runs on its
// own: the start scene then runs the one-time set-up itself, and a layout that names a missing class is
// reported by the layout reader. One instance for the process, main thread only.

#include <functional>
#include <string>
#include <utility>

namespace engine {
class Node;
class NodeLoader;
}  // namespace engine

namespace kz {

struct AppHooks {
  static AppHooks& shared();

  // Calls the hook when it is set.
  template <typename... Params, typename... Args>
  static void tell(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }

  // The game connection closed (KZNetwork::closeServer on the shared network object); the heartbeat
  // started and stopped (HeartPackRequest::start, stop).
  std::function<void()> closeServer;
  std::function<void()> startHeartbeat;
  std::function<void()> stopHeartbeat;
  // The host-name cache read from the writable directory (loadDNSCache).
  std::function<void()> loadDNSCache;
  // The error system's bus registrations (ErrorSystem::registerMessages) and their removal
  // (cleanupMessages); likewise the connection spinner's (ConnectLoadingSystem).
  std::function<void()> registerErrorSystem, cleanupErrorSystem;
  std::function<void()> registerConnectLoadingSystem, cleanupConnectLoadingSystem;
  // The store's answers handed to the purchase request (BuyRequest::sendBuyCrystal, buyCrystalFial).
  std::function<void(const std::string& purchaseData, const std::string& signature)> sendBuyCrystal;
  std::function<void()> buyCrystalFial;

  // New loaders (autoreleased) of the classes that every screen's layout may embed besides the level badge:
  // the player's information bar ("TileInfoLayer"), and the level-up reward popup ("LevelUpLayer") that the
  // scene base shows.
  std::function<engine::NodeLoader*()> makeTileInfoLayerLoader;
  std::function<engine::NodeLoader*()> makeLevelUpLayerLoader;
};

}  // namespace kz
