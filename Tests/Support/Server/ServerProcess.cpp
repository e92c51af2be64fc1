/*
 * Runs the server through fork and execv and steers it with signals. start() sends the child's
 * output to numbered files, then polls the standard output file until the four ports have been
 * read from it. pid_ above zero means a child is held that has not been reaped, and the signalling
 * methods do nothing without one. ports_ is replaced only by a complete set and outlives kill(),
 * which is how a later start asks for the same numbers.
 */
#include "Tests/Support/Server/ServerProcess.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/Network/NetworkSettings.h"

namespace kz::test {

namespace {

constexpr auto kStartPoll = std::chrono::milliseconds(50);
// A server under the sanitizer takes a few seconds to start on a busy machine.
constexpr int kStartPolls = 400;
constexpr const char* kPortNames[] = {"agent", "login", "game", "http"};

// Gives an empty string when the file cannot be opened, so polling before the child has created
// its file does no harm.
std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

ServerProcess::ServerProcess(std::filesystem::path folder, std::string address)
    : folder_(std::move(folder)), database_(folder_ / "players.db"), address_(std::move(address)) {}

ServerProcess::~ServerProcess() {
  if (pid_ <= 0) return;
  // A stopped process does not act on SIGTERM until it is continued, so without this the waitpid
  // below would block.
  if (stalled_) ::kill(pid_, SIGCONT);
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

bool ServerProcess::start() {
  if (pid_ > 0) return started();
  // Each start writes a line file of its own; the errors of every start are kept, one file each.
  const std::filesystem::path line = folder_ / ("server-line-" + std::to_string(starts_));
  const std::filesystem::path errors = folder_ / ("server-errors-" + std::to_string(starts_));
  // Counted before the fork, so errors() also reads the file of a start that failed.
  ++starts_;
  std::vector<std::string> arguments{POMUPIKU_SERVER_PROGRAM,
                                     "--db",
                                     database_.string(),
                                     "--resources",
                                     POMUPIKU_RESOURCE_DIR,
                                     "--bind",
                                     address_};
  for (const char* name : kPortNames) {
    arguments.push_back(std::string("--") + name + "-port");
    // Port 0 leaves the choice to the system; once a start has succeeded, its numbers are passed
    // instead.
    arguments.push_back(started() ? std::to_string(ports_.at(name)) : "0");
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    std::freopen(line.c_str(), "w", stdout);
    std::freopen(errors.c_str(), "w", stderr);
    std::vector<char*> argv;
    // argv only points into arguments, which must stay unchanged until execv; the list has to end
    // with a null pointer.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  std::map<std::string, int> named;
  const std::regex entry("(agent|login|game|http) [0-9.]+:([0-9]+)");
  for (int poll = 0; poll < kStartPolls && named.size() < kPorts; ++poll) {
    std::this_thread::sleep_for(kStartPoll);
    const std::string text = textOf(line);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
      named[(*it)[1]] = std::stoi((*it)[2]);
    // With WNOHANG this returns the pid only when the child has ended, and reaps it then; pid_ is
    // dropped so that it is not signalled or waited for again.
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
  }
  if (named.size() < kPorts) return false;
  ports_ = std::move(named);
  return true;
}

void ServerProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  // ports_ is left alone, so started() stays true while running() turns false.
  pid_ = -1;
  stalled_ = false;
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

std::string ServerProcess::errors() const {
  std::string text;
  for (int start = 0; start < starts_; ++start)
    text += textOf(folder_ / ("server-errors-" + std::to_string(start)));
  return text;
}

void ServerProcess::pointTheGameAt() const {
  // port() throws std::out_of_range for an unknown name, so a start must have succeeded before
  // this is called.
  NetworkSettings& settings = NetworkSettings::shared();
  settings.serverHost = address_;
  settings.agentPort = port("agent");
  settings.loginPort = port("login");
  settings.gameHost = address_;
  settings.gamePort = port("game");
  settings.updateUrl = "http://" + address_ + ":" + std::to_string(port("http"));
}

}  // namespace kz::test
