#pragma once
// The soak: whole offline battles one after another through the real application, from the title screen
// and then each time through the end dialog's "again". Before each battle the player's carried skills and
// items and the computer's floor are set from a rotation through every row of the shipped tables; during it,
// random taps on the columns, the item slots and the skill slots, drawn from a stream of the seed and the
// battle's number. Each battle is checked (logged assertions, an end within a bound, no piece stuck targeted
// or shaking, no column standing still over a hole, the mirror equal to the computer's board at rest) and a
// failure is printed with the command that plays that battle alone. One soak per process (the driver's rule).

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace kz::test {

class OfflineGame;

class Soak {
 public:
  struct Options {
    int battles = 200;
    uint64_t seed = 1;
    // The number of the first battle. The rotation, the taps, the game's random streams and the wall time of
    // battle k do not depend on the battles before it, so that it can be played alone.
    int first = 0;
  };

  explicit Soak(Options options);
  ~Soak();
  Soak(const Soak&) = delete;
  Soak& operator=(const Soak&) = delete;

  // Plays the battles; 0 when every one passed, else 1.
  int run();

  // The battle being played, for a report that stops the process (a sanitizer's).
  static int currentBattle() { return current_.load(); }
  static std::string reproduction(uint64_t seed, int battle);

 private:
  struct Outcome {
    bool ended = false;
    bool won = false;
    float seconds = 0;
    double wallSeconds = 0;
    int comparisons = 0;
    std::vector<std::string> problems;
  };

  // The models set for battle k, and the game's random streams seeded from it.
  void prepare(int battle);
  // The carried skills take effect on the battle screen, after the title's button has set its own.
  void carrySkills();
  Outcome play(std::mt19937_64& taps);
  void tapSomewhere(std::mt19937_64& taps);
  void report(int battle, const Outcome& outcome);
  void onLog(engine::LogLevel level, std::string_view line);
  // The live objects once a battle has started, after `played` battles: kept after 20 and 200 battles and
  // for the latest, whose kinds are compared with those after 20 at the end.
  void takeCensus(int played);
  void reportCensus() const;

  Options options_;
  // Taps of the battle that found something to use.
  struct UsefulTaps {
    int items = 0;
    int skills = 0;
  } taps_;
  std::unique_ptr<OfflineGame> game_;
  std::vector<int> skillIds_, itemIds_;
  int floors_ = 0;

  struct Census {
    int played = 0;
    size_t live = 0;
    std::map<std::string, size_t> kinds;
  };
  std::vector<Census> census_;

  std::mutex logMutex_;
  std::vector<std::string> assertions_;
  std::set<std::string> missing_;

  static std::atomic<int> current_;
};

}  // namespace kz::test
