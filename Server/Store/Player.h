#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace server {

// One player's whole record as the database keeps it. The game thread holds a copy per logged-in player;
// a request changes a copy of that copy, which replaces it once it has been committed.
struct Player {
  struct Slot {
    int item = 0;
    int uses = 0;  // battles left; a slot with uses left has been paid for
  };
  struct Task {
    int id = 0;
    int progress = 0;
    bool done = false;
  };

  int64_t id = 0;
  std::string device, uin, passwordHash, name;
  int head = 1, pet = 1;
  int level = 1, exp = 0;
  int64_t gold = 0, crystal = 0;
  double score = 0;
  int power = 0;
  int64_t powerNextAt = 0;  // when the next energy point comes; 0 while full
  int dayUsePower = 0;
  int64_t day = 0;  // the day of the daily counters
  int raceCount = 0;
  int raceLevel = 0;                 // ladder stages won in the current run; 0 out of a run
  std::vector<int64_t> raceBracket;  // the run's bracket so far, in the protocol's order
  int pveFree = 0;
  int64_t pveRestoreAt = 0;  // when the next free tower game comes back; 0 while full
  int pvePaid = 0;
  int pveUnlock = 1, pveContinue = 0, pveLast = 1, pveCleared = 0;
  int streak = 0, wins = 0, battles = 0;
  std::vector<int> clientData;
  std::vector<int> skills, carry;
  std::map<int, int> books;
  std::array<Slot, 3> slots{};
  std::vector<int> unlockedItems;
  std::vector<Task> tasks;  // accepted and done tasks
  std::vector<int> offered;
  int64_t taskRefreshAt = 0;
  int dailyTaken = 0;
  std::vector<int> guideDone;
  int64_t loginDay = 0;
  int loginStreak = 0;
  std::string inviteCode;
  int inviteUsed = 0;
  int eventId = 0;
  int64_t eventPoints = 0;
  std::vector<int> eventClaimed;
  int64_t created = 0;

  bool named() const { return !name.empty(); }
  // The strength shown in the first ranking: the level and every learned skill level count.
  double fightStrength() const;
};

}  // namespace server
