#pragma once
// The tap soak: the real application against a real server program (a child process), tapped at random
// through the whole game. Most taps go to a drawn, enabled button or menu item, so that the game really
// travels; the rest to plain points, typed text and editing keys for the field that edits, and at random
// moments the server is killed and started again, or stalled for some seconds, and the game goes to the
// background and back. After each tap the soak fails on a logged assertion, a missing resource, a string key
// shown in place of its text, a wait spinner up for longer than a bound, a screen from which no way back to
// the main menu or the title was found within a bound of taps, or a sanitizer report from the server; it
// prints the seed and the tap, and the command that plays up to it again. Tap k's choices come from a stream
// of the seed and k alone. One soak per process (the driver's rule).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace engine {
class Node;
}

namespace kz::test {

class Folder;
class ServerProcess;
class TapGame;

class TapSoak {
 public:
  struct Options {
    int taps = 2000;
    uint64_t seed = 1;
    // From this tap on, each tap is printed as it is made: what was tapped, on which screen.
    int firstTap = -1;
  };

  explicit TapSoak(Options options);
  ~TapSoak();
  TapSoak(const TapSoak&) = delete;
  TapSoak& operator=(const TapSoak&) = delete;

  // Plays the taps; 0 when nothing failed, else 1.
  int run();

  // The tap being made, for a report that stops the process (a sanitizer's).
  static int currentTap() { return current_.load(); }
  // The command that plays the same seed up to this tap again, printing the taps just before it.
  static std::string reproduction(uint64_t seed, int tap);

 private:
  using Wall = std::chrono::steady_clock;

  // What the server is going through.
  enum class Trouble { kNone, kKilled, kStalled };

  bool setUp();
  // Server trouble, the background, or nothing, drawn for this tap.
  void stir(std::mt19937_64& stream);
  void act(std::mt19937_64& stream, int tap);
  void tapSomething(std::mt19937_64& stream);
  void typeSomething(std::mt19937_64& stream);
  void goToTheBackground(std::mt19937_64& stream);
  // Frames, paced so that the game's clock does not run ahead of the wall clock by more than the pace
  // allows: in real time while a spinner shows or the server is in trouble, since then the game waits for
  // the server's real time; faster otherwise.
  void runFrames(int frames);
  void endTrouble();
  // Problems found after a tap; empty when all is well.
  std::vector<std::string> check();
  void noteScreens();
  bool atHome() const;
  std::string screenName() const;
  void onLog(engine::LogLevel level, std::string_view line);

  Options options_;
  // The server's folder and the game's home, removed afterwards.
  std::unique_ptr<Folder> folder_;
  std::unique_ptr<TapGame> game_;
  std::unique_ptr<ServerProcess> server_;

  Trouble trouble_ = Trouble::kNone;
  uint64_t troubleEndsAtFrame_ = 0;
  Wall::time_point nextFrameAt_;
  uint64_t spinnerSince_ = 0;
  bool spinnerShown_ = false;
  int tapsAwayFromHome_ = 0;
  std::string lastAction_;

  struct Counts {
    int taps = 0;
    int buttonTaps = 0;
    int pointTaps = 0;
    int texts = 0;
    int keys = 0;
    int kills = 0;
    int stalls = 0;
    int backgrounds = 0;
    int homecomings = 0;
    int longestAway = 0;
  } counts_;
  // The scenes run, and the game's layers shown on them (screens, popups, boards).
  std::set<std::string> screens_, layers_;

  std::mutex logMutex_;
  std::vector<std::string> logged_;
  // The game's last log lines, printed with a failure.
  std::deque<std::string> recent_;

  static std::atomic<int> current_;
};

}  // namespace kz::test
