#pragma once
// The message soak: the real application, connected to a peer of the soak's own on loopback, is sent
// well-formed bodies with hostile values (HostileBody) under every message id that the client receives, in
// the lobby (the main menu and its screens) and in battle (against a player, the robot and a tower floor).
// The messages come in blocks; each block opens its screen afresh and leaves it at the end. The peer answers
// every request of the game that has an answer in the protocol with a hostile answer. A block fails on a
// logged assertion, a loading screen that does not end, a wait spinner that stays, a popup without a way out
// or a screen with no button left; a sanitizer report stops the process. A failure is printed with the
// commands that send its message alone and with its block. One soak per process (the driver's rule).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sys/types.h>

#include "Engine/Core/Log.h"
#include "Tests/Soak/HostileBody.h"
#include "Tests/Soak/MessageSchema.h"

namespace kz::test {

class OfflineGame;
class ScriptedPeer;

class MessageSoak {
 public:
  struct Options {
    int messages = 1000;
    uint64_t seed = 1;
    // The number of the first message. A message's id, body and screen depend only on the seed and its
    // number, and its block's screen is opened afresh, so that it can be sent alone.
    int first = 0;
  };
  // The messages of one screen before the next is opened.
  static constexpr int kBlock = 20;

  explicit MessageSoak(Options options);
  ~MessageSoak();
  MessageSoak(const MessageSoak&) = delete;
  MessageSoak& operator=(const MessageSoak&) = delete;

  // Sends the messages; 0 when every block passed, else 1.
  int run();

  // The message being handled, for a report that stops the process (a sanitizer's).
  static int currentMessage() { return current_.load(); }
  static std::string reproduction(uint64_t seed, int message);

  // A screen that blocks open: a lobby scene by name, or the battle scene in a game mode.
  struct Context {
    const char* what;
    const char* scene;
    int gameMode;
    bool robot;
  };
  // A received id and the full name of its body.
  struct Received {
    int id = 0;
    std::string typeName;
  };

 private:
  // Opens the block's screen afresh, connected; false when it could not be reached.
  bool open(const Context& context, int block);
  bool connect();
  // Sends one message and waits until the game has handled it.
  void send(int message);
  // Writes a frame to the game and waits until the network object has dispatched it.
  bool deliver(int id, const std::string& body);
  // Answers what the game has sent since the last look.
  void answerRequests(std::mt19937_64& random);
  void runFrames(int frames, std::mt19937_64& random);
  // The end of a block: the screen settles, and must be left.
  std::vector<std::string> leave(std::mt19937_64& random);
  // One block in a child process: true when it passed.
  bool playBlock(int block, int first, int last);
  // Waits for the child of a block and reports what stopped it; true when the block passed.
  bool awaitBlock(pid_t child, int block, int first, int last);
  void report(int block, int first, int last, const std::vector<std::string>& problems);
  void onLog(engine::LogLevel level, std::string_view line);

  Options options_;
  std::unique_ptr<OfflineGame> game_;
  std::unique_ptr<ScriptedPeer> peer_;
  std::optional<MessageSchema> schema_;
  std::unique_ptr<HostileBody> bodies_;
  std::vector<Received> received_;
  // A request's id to the id of its answer.
  std::vector<std::pair<int, int>> answers_;
  // What every block's child did, in memory shared with them.
  struct Tally {
    int delivered = 0;
    int answered = 0;
  };
  Tally* tally_ = nullptr;
  // Where the block's child began.
  std::chrono::steady_clock::time_point blockBegan_;
  uint64_t framesBefore_ = 0;

  std::mutex logMutex_;
  std::vector<std::string> assertions_;
  std::atomic<int> dispatched_{0};

  static std::atomic<int> current_;
};

}  // namespace kz::test
