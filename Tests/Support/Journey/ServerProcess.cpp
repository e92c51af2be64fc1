#include "Tests/Support/Journey/ServerProcess.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kz::test {

Folder::Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pomupiku-journey-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
  path_ = pattern;
}

Folder::~Folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ServerProcess::ServerProcess(const std::filesystem::path& folder, std::string address)
    : address_(std::move(address)) {
  const std::filesystem::path line = folder / "server-line";
  const std::filesystem::path errors = folder / "server-errors";
  pid_ = ::fork();
  if (pid_ == 0) {
    std::freopen(line.c_str(), "w", stdout);
    std::freopen(errors.c_str(), "w", stderr);
    const std::string program = POMUPIKU_SERVER_PROGRAM;
    const std::string db = (folder / "players.db").string();
    const std::string resources = POMUPIKU_RESOURCE_DIR;
    ::execl(program.c_str(), program.c_str(), "--db", db.c_str(), "--resources", resources.c_str(), "--bind",
            address_.c_str(), "--agent-port", "0", "--login-port", "0", "--game-port", "0", "--http-port",
            "0", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The server writes one line per port once it listens.
  for (int tenth = 0; tenth < kStartTenths && !started(); ++tenth) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ifstream in(line);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::regex entry("(agent|login|game|http) [0-9.]+:([0-9]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
      ports_[(*it)[1]] = std::stoi((*it)[2]);
  }
}

ServerProcess::~ServerProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace kz::test
