// The launch and the lobby screens: how long the player waits for the login screen, and for each screen.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Bench/Figures.h"
#include "Tests/Bench/FrameRecording.h"
#include "Tests/Bench/GameBench.h"
#include "Tests/Support/Journey/OfflineGame.h"

namespace kz::bench {
namespace {

constexpr double kLaunchBoundMs = 1000;
constexpr double kFrameMs = 1000.0 / engine::test::GameDriver::kFramesPerSecond;
constexpr int kLaunchFrameLimit = 600;
// Each screen is built this many times: the first pays for its pictures and layout files, the others not.
constexpr int kBuilds = 3;
// Frames a screen runs after its first, so that what it starts on entry settles before the next one.
constexpr int kSettleFrames = 10;
// Not a lobby screen: the battle has its own figures.
constexpr const char* kBattleScene = "BattleScene";

engine::Renderer& renderer() { return *engine::Director::getInstance()->getRenderer(); }

}  // namespace

int benchLaunch() {
  Figures figures;
  test::OfflineGame game(true);
  // On a display each frame waits for the next refresh, so a frame takes at least a 60th of a second.
  double paced = 0, working = 0;
  Stopwatch launch;
  if (!game.driver->launch()) {
    figures.note("launch", "the launch handler refused to start");
    return 1;
  }
  paced = working = launch.milliseconds();
  int frames = 0;
  while (!game.atTitle() && frames < kLaunchFrameLimit) {
    Stopwatch frame;
    game.driver->step();
    engine::bench::drawTimed(renderer(), game.driver->runningScene());
    const double took = frame.milliseconds();
    working += took;
    paced += std::max(took, kFrameMs);
    ++frames;
  }
  if (!game.atTitle()) {
    figures.note("launch to login screen", "the login screen never came");
    return 1;
  }
  figures.check("launch to login screen (frames at 60/s)", paced, Bound::kAtMost, kLaunchBoundMs, "ms");
  figures.note("  of which working", fmt::format("{:.1f} ms over {} frames", working, frames));
  return figures.missed();
}

int benchScreens() {
  Figures figures;
  test::OfflineGame game(true);
  if (!game.reachTitle()) {
    figures.note("lobby screens", "the title screen never came");
    return 1;
  }
  // The title's first frames with its buttons decode the offline battle's pictures (the battle part measures
  // that frame); they are the title's, not the first screen's build.
  game.driver->step(kSettleFrames);
  std::vector<std::string> names;
  for (const std::string& name : SceneTable::shared().names()) {
    if (name != kBattleScene) names.push_back(name);
  }
  std::map<std::string, Samples> built;
  std::map<std::string, double> firstFrame;
  for (int round = 0; round < kBuilds; ++round) {
    for (const std::string& name : names) {
      Stopwatch build;
      ScreenScene::showNow(SceneTable::shared().makeScene(name));
      // The switch, and the new scene's entry with its layout, happen in the next frame.
      game.driver->step();
      built[name].add(build.milliseconds());
      const double drawn = engine::bench::drawTimed(renderer(), game.driver->runningScene());
      if (round == 0) firstFrame[name] = drawn;
      game.driver->step(kSettleFrames);
    }
  }
  std::string slowest;
  for (const std::string& name : names) {
    if (slowest.empty() || built[name].max() > built[slowest].max()) slowest = name;
    figures.note(name + " built",
                 fmt::format("slowest {:.2f} ms, median of {} builds {:.2f} ms; first frame drawn {:.2f} ms",
                             built[name].max(), kBuilds, built[name].median(), firstFrame[name]));
  }
  figures.check(fmt::format("slowest screen built, of {} ({})", names.size(), slowest), built[slowest].max(),
                Bound::kAtMost, kScreenBoundMs, "ms");
  return figures.missed();
}

}  // namespace kz::bench
