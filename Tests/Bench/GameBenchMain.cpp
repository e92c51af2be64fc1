// pomupiku-game-bench [--battles N] [--only launch|screens|battle|battles]
// The game's speed on the real application, through the game driver and the offscreen renderer: each part
// in a process of its own, each figure printed beside its bound. A benchmark, not a test: it fails only when
// a part cannot run, not when a figure misses its bound.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/Network/NetworkSettings.h"
#include "Engine/Core/LargePages.h"
#include "Engine/Core/Log.h"
#include "Tests/Bench/GameBench.h"

namespace {

constexpr int kDefaultBattles = 20;
// A part that crashed or could not run exits with this or more; below it, the count of missed figures.
constexpr int kBrokenPart = 100;
// Logged assertions and missing resources are shown, up to this many a part.
constexpr int kShownLogLines = 5;

// A port on this machine that refuses at once: the parts play offline, and whatever servers others run here
// (the update server's and the login's ports are fixed) must not change what they measure.
constexpr int kRefusingPort = 1;

struct Part {
  std::string name;
  std::function<int()> run;
};

// Lines of the game's log are kept off the terminal, but for what points at a fault.
void quietLog() {
  engine::setLogToStderr(false);
  // Info lines are not wanted, and so not formatted, as in the game without --verbose.
  engine::setLogSink(
      [shown = 0](engine::LogLevel, std::string_view line) mutable {
        if (shown >= kShownLogLines) return;
        ++shown;
        std::fprintf(stderr, "  logged: %.*s\n", int(line.size()), line.data());
      },
      engine::LogLevel::kAssertion);
}

void offline() {
  kz::NetworkSettings& settings = kz::NetworkSettings::shared();
  settings.agentPort = settings.loginPort = settings.gamePort = kRefusingPort;
  settings.updateUrl = "http://127.0.0.1:" + std::to_string(kRefusingPort);
}

int runApart(const Part& part) {
  std::printf("%s\n", part.name.c_str());
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    quietLog();
    offline();
    const int missed = part.run();
    std::fflush(nullptr);
    _exit(std::min(missed, kBrokenPart - 1));
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  std::printf("  the part stopped on signal %d\n", WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return kBrokenPart;
}

}  // namespace

int main(int argc, char** argv) {
  // As the game does: the figures are the game's own.
  engine::growHeapOnLargePages();
  CLI::App app("The game's speed, measured on the real application");
  int battles = kDefaultBattles;
  std::string only;
  app.add_option("--battles", battles, "Offline battles played without drawing")->check(CLI::PositiveNumber);
  app.add_option("--only", only, "Run one part only")
      ->check(CLI::IsMember({"launch", "screens", "battle", "battles"}));
  CLI11_PARSE(app, argc, argv);

  const std::vector<Part> parts = {
      {"launch", kz::bench::benchLaunch},
      {"screens", kz::bench::benchScreens},
      {"battle", kz::bench::benchBusyBattle},
      {"battles", [battles] { return kz::bench::benchBattles(battles); }},
  };
  int missed = 0;
  bool broken = false;
  for (const Part& part : parts) {
    if (!only.empty() && part.name != only) continue;
    const int result = runApart(part);
    if (result >= kBrokenPart) {
      broken = true;
    } else {
      missed += result;
    }
  }
  std::printf("game: %d figure(s) missed their bound%s\n", missed, broken ? "; a part could not run" : "");
  return broken ? EXIT_FAILURE : EXIT_SUCCESS;
}
