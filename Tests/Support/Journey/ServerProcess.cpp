/*
 * Runs the server as a forked child and learns its ports by polling the file that the child's
 * standard output goes to. The first launch asks for port 0 everywhere; once ports_ is filled,
 * later launches pass those same numbers. A failed launch does not make the constructor throw, so
 * started() has to be asked before the ports are used. pid_ and stalled_ record what the child can
 * be sent, and the signalling methods do nothing when there is no child.
 */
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

#include "Classes/Network/NetworkSettings.h"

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
  // Links stand in for everything except the data folder. That one must be a real copy, or writing
  // the replacements below would go through the link into the built resources.
  for (const auto& entry : std::filesystem::directory_iterator(built)) {
    if (entry.path().filename() != kServerData)
      std::filesystem::create_directory_symlink(entry.path(), resources / entry.path().filename());
  }
  // Without the recursive option this copies the files directly in the folder, not its subfolders.
  std::filesystem::copy(built / kServerData, resources / kServerData);
  for (const auto& [name, content] : data) std::ofstream(resources / kServerData / name) << content;
  return resources;
}

}  // namespace

Folder::Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pomupiku-journey-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in the string's own buffer, so afterwards the
  // pattern is the real path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
  path_ = pattern;
}

Folder::~Folder() {
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {
int64_t wallSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The clock offset is worked out once, here. If the wall clock is 300 seconds past kClockStart the
// offset is -300, and ten seconds later now() gives kClockStart + 10, however often the server was
// restarted between.
ServerProcess::ServerProcess(const std::filesystem::path& folder, std::string address, const Options& options)
    : folder_(folder),
      address_(std::move(address)),
      database_(folder / "players.db"),
      resources_(serverResources(folder, options.data).string()),
      developer_(options.developer),
      clockOffset_(kClockStart - wallSeconds()) {
  launch();
}

ServerProcess::~ServerProcess() {
  if (pid_ <= 0) return;
  // A stopped process does not act on SIGTERM until it is continued, so without this the wait
  // below would never return.
  if (stalled_) ::kill(pid_, SIGCONT);
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

namespace {

// Start 0 gives "server-line", start 2 gives "server-line-2".
std::filesystem::path startFile(const std::filesystem::path& folder, const char* name, int start) {
  return folder / (start == 0 ? std::string(name) : std::string(name) + "-" + std::to_string(start));
}

}  // namespace

bool ServerProcess::launch() {
  // Each start writes files of its own.
  const std::filesystem::path line = startFile(folder_, "server-line", starts_);
  const std::filesystem::path errors = startFile(folder_, "server-errors", starts_);
  ++starts_;
  std::vector<std::string> arguments{
      POMUPIKU_SERVER_PROGRAM, "--db", database_.string(), "--resources", resources_, "--bind", address_};
  for (const char* name : {"agent", "login", "game", "http"}) {
    arguments.push_back(std::string("--") + name + "-port");
    arguments.push_back(started() ? std::to_string(ports_.at(name)) : "0");
  }
  arguments.emplace_back("--clock-offset");
  arguments.push_back(std::to_string(clockOffset_));
  if (developer_) arguments.emplace_back("--developer");
  pid_ = ::fork();
  if (pid_ == 0) {
    std::freopen(line.c_str(), "w", stdout);
    std::freopen(errors.c_str(), "w", stderr);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // execv needs the closing null. It returns only on failure, and _exit then ends the child
    // without running the exit handlers it inherited from the test.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // The server writes one line per port once it listens.
  std::map<std::string, int> named;
  const std::regex entry("(agent|login|game|http) [0-9.]+:([0-9]+)");
  // At most 100 waits of 100 ms, so ten seconds. The whole file is read again each time; the map
  // makes repeated lines harmless.
  for (int tenth = 0; tenth < kStartTenths && named.size() < kPortCount; ++tenth) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string text = readText(line);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
      named[(*it)[1]] = std::stoi((*it)[2]);
  }
  // ports_ is replaced only by a full set of four. pid_ stays set on failure, so the next kill()
  // or the destructor still ends and reaps that child.
  if (named.size() < kPortCount) return false;
  ports_ = std::move(named);
  return true;
}

// SIGKILL also ends a stopped process, so no SIGCONT is needed first. ports_ and starts_ are kept
// for the next launch.
void ServerProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
  stalled_ = false;
}

bool ServerProcess::restart() {
  // A start can miss its time on a loaded machine, or find a port not yet free; a few tries, each after the
  // last one's process is gone.
  for (int attempt = 0; attempt < kRestartTries; ++attempt) {
    kill();
    if (launch()) return true;
  }
  return false;
}

void ServerProcess::stall() {
  if (pid_ <= 0 || stalled_) return;
  ::kill(pid_, SIGSTOP);
  stalled_ = true;
}

void ServerProcess::resume() {
  if (pid_ <= 0 || !stalled_) return;
  ::kill(pid_, SIGCONT);
  stalled_ = false;
}

int64_t ServerProcess::now() const { return wallSeconds() + clockOffset_; }

std::string ServerProcess::errors() const {
  std::string text;
  // starts_ counts failed launches too, so their messages are included, oldest first.
  for (int start = 0; start < starts_; ++start) text += readText(startFile(folder_, "server-errors", start));
  return text;
}

// Needs a started server: port() throws when the name is not in ports_.
void ServerProcess::pointTheGameAt() const {
  NetworkSettings& settings = NetworkSettings::shared();
  settings.serverHost = address_;
  settings.agentPort = port("agent");
  settings.loginPort = port("login");
  settings.gameHost = address_;
  settings.gamePort = port("game");
  settings.updateUrl = "http://" + address_ + ":" + std::to_string(port("http"));
}

}  // namespace kz::test
