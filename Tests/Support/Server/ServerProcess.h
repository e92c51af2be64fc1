#pragma once
// The real server program as a child process of the test, on a loopback address of its own: started on ports
// of the system's choice, and after a kill started again on the same ones, so that a game pointed at it finds
// it where it was. It can be stopped in its tracks and let go on, as a stalled machine would. Its output goes
// to files in the test's folder; its database lives there too and outlasts a kill. The test owns it; the
// destructor ends the child.

#include <filesystem>
#include <map>
#include <string>

#include <sys/types.h>

namespace kz::test {

class ServerProcess {
 public:
  ServerProcess(std::filesystem::path folder, std::string address);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Starts the program and waits until it has named its four ports; false when it did not in time. After
  // the first start the same ports are asked for.
  bool start();
  // SIGKILL, and the child reaped.
  void kill();
  // SIGSTOP and SIGCONT.
  void stall();
  void resume();

  bool started() const { return ports_.size() == kPorts; }
  bool running() const { return pid_ > 0; }
  const std::string& address() const { return address_; }
  int port(const std::string& name) const { return ports_.at(name); }
  const std::filesystem::path& database() const { return database_; }
  // What the program wrote on its standard error, over every start.
  std::string errors() const;

  // Points the game's network settings at this server.
  void pointTheGameAt() const;

 private:
  static constexpr size_t kPorts = 4;

  std::filesystem::path folder_, database_;
  std::string address_;
  pid_t pid_ = -1;
  bool stalled_ = false;
  int starts_ = 0;
  std::map<std::string, int> ports_;
};

}  // namespace kz::test
