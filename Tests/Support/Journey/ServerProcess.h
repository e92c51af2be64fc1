#pragma once
// The real server program for the journeys and the tap soak: started on a loopback address given by the test,
// on ports of the system's choice, with its player store in a folder of the test's and its clock set to a
// fixed moment of the test's that then runs on with the wall clock; stopped when the object goes. A soak can
// kill it and start it again on the same ports (the store outlasts the kill), or stall it and let it go on.
// Also the folder itself, and the files that the server and the forked games leave in it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include <sys/types.h>

namespace kz::test {

// A folder of its own for one test, removed afterwards.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole text of a file; empty when there is none.
std::string readText(const std::filesystem::path& file);

class ServerProcess {
 public:
  // What the server's clock shows when it first starts, whatever the day and hour the test runs at: a
  // Tuesday morning in Japan (2025-04-01 10:00 JST), far from the change of the players' day.
  static constexpr int64_t kClockStart = 1'743'469'200;

  struct Options {
    // Honours the developer screen's requests.
    bool developer = false;
    // Server data files (shop.xml, mail.xml ...) that replace the shipped ones, by name.
    std::map<std::string, std::string> data;
  };
  // The player store is `folder`/players.db; the server's own lines go to files in `folder`.
  ServerProcess(const std::filesystem::path& folder, std::string address, const Options& options);
  ServerProcess(const std::filesystem::path& folder, std::string address)
      : ServerProcess(folder, std::move(address), Options()) {}
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool started() const { return ports_.size() == kPortCount; }
  const std::string& address() const { return address_; }
  int port(const std::string& name) const { return ports_.at(name); }
  const std::filesystem::path& database() const { return database_; }
  // The server's present in seconds since the epoch: its clock runs on from kClockStart, across restarts.
  int64_t now() const;

  // SIGKILL, and the child reaped.
  void kill();
  // Starts the program again on the ports it had; false when no try named them in time.
  bool restart();
  // SIGSTOP and SIGCONT.
  void stall();
  void resume();
  // What the program wrote on its standard error, over every start.
  std::string errors() const;
  // Points the game's network settings at this server.
  void pointTheGameAt() const;

 private:
  static constexpr size_t kPortCount = 4;
  static constexpr int kStartTenths = 100;
  static constexpr int kRestartTries = 3;

  bool launch();

  std::filesystem::path folder_;
  std::string address_;
  std::filesystem::path database_;
  std::string resources_;
  bool developer_ = false;
  // Added to the wall clock by the server program, the same for every start.
  int64_t clockOffset_ = 0;
  pid_t pid_ = -1;
  bool stalled_ = false;
  int starts_ = 0;
  std::map<std::string, int> ports_;
};

}  // namespace kz::test
