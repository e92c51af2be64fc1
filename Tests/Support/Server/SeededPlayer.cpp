#include "Tests/Support/Server/SeededPlayer.h"

#include <cstdio>
#include <ctime>
#include <fstream>

#include "Classes/Modles/GuideModle.h"
#include "Platform/Desktop/DeviceId.h"
#include "Server/Core/Clock.h"
#include "Server/Store/Database.h"
#include "Server/Store/PlayerStore.h"

namespace kz::test {

namespace {

// The level that opens both PvP and the ladder on the main menu.
constexpr int kPlayerLevel = 12;
constexpr int kPlayerEnergy = 5;
constexpr int kPlayerGold = 5000;
constexpr int kPlayerFloor = 11;
// The client data of a player who has been through every tutorial, with the sounds on.
constexpr int kDone = GuideModle::kGuideFinished;
constexpr int kOn = 1;

}  // namespace

void seedPlayer(const std::filesystem::path& database, const std::string& device) {
  server::Database store(database);
  server::PlayerStore players(store);
  server::Player player;
  player.device = device;
  player.level = kPlayerLevel;
  player.power = kPlayerEnergy;
  player.gold = kPlayerGold;
  player.raceCount = 3;
  player.pveFree = 3;
  player.pveUnlock = kPlayerFloor;
  player.pveLast = kPlayerFloor;
  player.clientData = {kDone, kDone, 0, 0, kOn, kOn, 1, kDone, kDone, kDone, kDone};
  const int64_t today = server::dayOf(std::time(nullptr));
  player.day = today;
  player.loginDay = today;
  player.loginStreak = 1;
  player.created = std::time(nullptr);
  players.create(player);
}

std::string homeWithDevice(const std::filesystem::path& home, int number) {
  std::filesystem::create_directories(home);
  char id[desktop::DeviceId::kLength + 1];
  std::snprintf(id, sizeof id, "%032x", number);
  std::ofstream(home / desktop::DeviceId::kFileName) << id << "\n";
  return id;
}

}  // namespace kz::test
