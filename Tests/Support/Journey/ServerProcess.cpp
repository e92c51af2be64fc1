#include "Tests/Support/Journey/ServerProcess.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kz::test {

namespace {

constexpr const char* kServerData = "Server";

// The built resources, with the server's data files of the options in place of the shipped ones.
std::filesystem::path serverResources(const std::filesystem::path& folder,
                                      const std::map<std::string, std::string>& data) {
  const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
  if (data.empty()) return built;
  const std::filesystem::path resources = folder / "server-resources";
  std::filesystem::create_directories(resources);
  for (const auto& entry : std::filesystem::directory_iterator(built)) {
    if (entry.path().filename() != kServerData)
      std::filesystem::create_directory_symlink(entry.path(), resources / entry.path().filename());
  }
  std::filesystem::copy(built / kServerData, resources / kServerData);
  for (const auto& [name, content] : data) std::ofstream(resources / kServerData / name) << content;
  return resources;
}

}  // namespace

Folder::Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pomupiku-journey-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
  path_ = pattern;
}

Folder::~Folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

ServerProcess::ServerProcess(const std::filesystem::path& folder, std::string address, const Options& options)
    : address_(std::move(address)), database_(folder / "players.db") {
  const std::string resources = serverResources(folder, options.data).string();
  const std::filesystem::path line = folder / "server-line";
  const std::filesystem::path errors = folder / "server-errors";
  pid_ = ::fork();
  if (pid_ == 0) {
    std::freopen(line.c_str(), "w", stdout);
    std::freopen(errors.c_str(), "w", stderr);
    const std::string program = POMUPIKU_SERVER_PROGRAM;
    const std::string db = database_.string();
    std::vector<const char*> arguments{program.c_str(),
                                       "--db",
                                       db.c_str(),
                                       "--resources",
                                       resources.c_str(),
                                       "--bind",
                                       address_.c_str(),
                                       "--agent-port",
                                       "0",
                                       "--login-port",
                                       "0",
                                       "--game-port",
                                       "0",
                                       "--http-port",
                                       "0"};
    if (options.developer) arguments.push_back("--developer");
    arguments.push_back(nullptr);
    ::execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    ::_exit(127);
  }
  // The server writes one line per port once it listens.
  for (int tenth = 0; tenth < kStartTenths && !started(); ++tenth) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string text = readText(line);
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
