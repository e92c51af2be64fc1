// The battle: a busy one drawn frame by frame, and many played without drawing.

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Scenes/BattleScene.h"
#include "Engine/Core/Clock.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Backend/GlRenderer.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Bench/BusyPlayer.h"
#include "Tests/Bench/Figures.h"
#include "Tests/Bench/FrameRecording.h"
#include "Tests/Bench/GameBench.h"
#include "Tests/Bench/Outcomes.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Journey/OfflineGame.h"

namespace kz::bench {
namespace {

using engine::test::GameDriver;

constexpr double kLogicBoundMs = 0.5;
constexpr double kSlowestLogicBoundMs = 4;
constexpr double kUndrawnLogicBoundMs = 0.35;
constexpr double kDrawnToBareBound = 2;
constexpr double kRealTimeBound = 700;
constexpr double kResidentBoundMb = 250;
// Ten seconds of play, counted in frames, is how long the switch to the battle screen may take.
constexpr int kScreenFrameLimit = 10 * GameDriver::kFramesPerSecond;
// Samples takes the nearest rank, so with 1000 frames this is the 990th smallest reading and the
// ten slowest may lie above the bound.
constexpr double kPercentile = 0.99;
constexpr int kBattleFrameLimit = int(test::OfflineGame::kBattleTimeout) * GameDriver::kFramesPerSecond;
// One below the first id BusyPlayer gives its touches, so the title press can never be mistaken
// for one of the battle's.
constexpr int kButtonTouchId = 999'999;
// A battle still on after this much play is ended by the player's own board, and counted: the computer
// should have filled its board long before.
constexpr int kGiveUpFrame = 180 * GameDriver::kFramesPerSecond;

// The cast is unchecked: it needs a director whose renderer is the GL one. Only the drawn battle
// calls this; the undrawn battles never do.
engine::GlRenderer& glRenderer() {
  return static_cast<engine::GlRenderer&>(*engine::Director::getInstance()->getRenderer());
}

// How many pixels of the rectangle around `centre` differ between the two frames.
int changedPixels(const engine::test::Pixels& before, const engine::test::Pixels& after, engine::Point centre,
                  engine::Size size) {
  int changed = 0;
  // The corner is cut to whole pixels and the far edge is left out: a centre at x 100 with a width
  // of 48 compares columns 76 to 123.
  const int x0 = int(centre.x - size.width / 2), y0 = int(centre.y - size.height / 2);
  for (int y = y0; y < y0 + int(size.height); ++y) {
    for (int x = x0; x < x0 + int(size.width); ++x) changed += before.at(x, y) == after.at(x, y) ? 0 : 1;
  }
  return changed;
}

// A battle against the computer seeds it from the wall clock's second when its screen is built. The press
// that starts each battle waits for the next whole second, as a player may, so that the battle keeps its
// seed however many frames the switch to its screen takes.
void waitForWholeSecond() {
  constexpr int64_t kMicrosPerSecond = 1'000'000;
  const timeval now = engine::Clock::wallTime();
  // At 250,000 microseconds past the second the clock is moved on by 750,000. Exactly on a second
  // nothing is added, since that second is already a fresh one.
  const int64_t past = int64_t(now.tv_usec) % kMicrosPerSecond;
  if (past) engine::Clock::advance(kMicrosPerSecond - past);
}

// The files of the pictures decoded so far.
std::set<std::string> decodedPictures() {
  // Paths are copied rather than textures kept, so a snapshot holds nothing in the cache alive and
  // two snapshots can be compared later. Textures that share a path count once.
  std::set<std::string> paths;
  for (const engine::Texture2D* texture : engine::TextureCache::getInstance()->allTextures())
    paths.insert(texture->getPath());
  return paths;
}

// How many pictures were decoded since `before`, beside its bound (none), naming a few of them.
void checkDecoded(Figures& figures, const std::string& name, const std::set<std::string>& before) {
  std::vector<std::string> decoded;
  for (const std::string& path : decodedPictures()) {
    // Only paths new since the snapshot count; a picture that has left the cache meanwhile changes
    // nothing.
    if (!before.count(path)) decoded.push_back(path);
  }
  // With a bound of at most 0, a single late picture is a miss.
  figures.check(name, double(decoded.size()), Bound::kAtMost, 0, "");
  constexpr size_t kNamed = 5;
  for (size_t at = 0; at < std::min(decoded.size(), kNamed); ++at) figures.note("", decoded[at]);
}

// Call this only once the battle is over: the end dialog is used without a null check, and
// BusyPlayer::over() is the test that it exists.
std::string outcomeOf(const std::string& name, long frames, test::OfflineGame& game) {
  return Outcomes::describe(name, frames, game.endDialog()->isWin(),
                            game.playerBoard()->getGameWorldContent(),
                            game.computerBoard()->getGameWorldContent());
}

// Reads back what was drawn last, so to see the effect of a step the scene has to be drawn after
// it first.
engine::test::Pixels shownFrame() { return engine::test::Pixels(glRenderer().readFrame().value()); }

// The title screen's button pressed: its pressed look must be in the next frame drawn. Leaves the finger
// down, so that the release starts the offline game.
void pressTitleButton(test::OfflineGame& game, Figures& figures) {
  engine::ControlButton* button = game.button(test::kOfflineButton);
  const engine::Size size = button->getContentSize();
  const engine::Point centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
  // The title is drawn before the touch so that there is a picture of the unpressed button to
  // compare with.
  engine::bench::drawTimed(glRenderer(), game.driver->runningScene());
  const engine::test::Pixels before = shownFrame();
  engine::Director::getInstance()->getTouchDispatcher()->touchBegan(kButtonTouchId, centre);
  // The title's first frame with its buttons: it decodes the offline battle's pictures.
  const Stopwatch step;
  // The step alone is timed here. It runs after the touch and before the second drawing, so the
  // comparison below covers exactly one game frame.
  game.driver->step();
  figures.note("title frame that decodes the battle", fmt::format("{:.1f} ms", step.milliseconds()));
  engine::bench::drawTimed(glRenderer(), game.driver->runningScene());
  const int changed = changedPixels(before, shownFrame(), centre, size);
  // Both signs are needed: the button must say it is highlighted, and at least one pixel in its
  // rectangle must differ. A highlight that is never drawn gives 0 and misses.
  figures.check("button pressed look on the next frame", button->isHighlighted() && changed > 0 ? 1 : 0,
                Bound::kAtLeast, 1, "yes");
  engine::Director::getInstance()->getTouchDispatcher()->touchEnded(kButtonTouchId, centre);
}

}  // namespace

// Each early return gives 1, so a battle that could not be measured counts as a miss. The order
// matters: title, whole second, press, screen build, running battle, and only then the measured
// frames.
int benchBusyBattle() {
  Figures figures;
  test::OfflineGame game(true);
  if (!game.reachTitle()) {
    figures.note("busy battle", "the title screen never came");
    return 1;
  }
  waitForWholeSecond();
  pressTitleButton(game, figures);
  // The battle screen is built in the frame that switches to it.
  double switchMs = -1;
  std::set<std::string> beforeBuild;
  for (int frame = 0; frame < kScreenFrameLimit && switchMs < 0; ++frame) {
    // Taken anew before each step, so that when the loop ends it holds what was decoded before the
    // switching frame alone, and earlier frames' pictures are not blamed on the build.
    beforeBuild = decodedPictures();
    const Stopwatch step;
    game.driver->step();
    // The frame after which the running scene is a battle scene is the one that built it, so its
    // step time is the build time. Until then switchMs stays negative, which keeps the loop going.
    if (dynamic_cast<BattleScene*>(game.driver->runningScene())) switchMs = step.milliseconds();
  }
  if (switchMs < 0) {
    figures.note("busy battle", "the battle screen never came");
    return 1;
  }
  figures.check("battle screen built", switchMs, Bound::kAtMost, kScreenBoundMs, "ms");
  checkDecoded(figures, "pictures decoded in the battle screen's build", beforeBuild);
  // A second snapshot, after the build but before the battle's lead-in, so pictures decoded while
  // waiting for the battle to start count as decoded during it.
  const std::set<std::string> beforeBattle = decodedPictures();
  if (!game.reachRunningBattle()) {
    figures.note("busy battle", "the battle never started");
    return 1;
  }
  // Listening starts once the battle runs, so effects from the lead-in are not in the count.
  const auto activity =
      test::BusRecorder::listen({kMsgPlaySpecialEffect, kMsgPlayGlobalEffect, kMsgAddEffect});
  GameWorldContentComponent* boards[] = {game.playerBoard()->getGameWorldContent(),
                                         game.computerBoard()->getGameWorldContent()};
  int empty[] = {boards[0]->getEmptyTile(), boards[1]->getEmptyTile()};
  int cleared = 0;
  BusyPlayer player(game);
  engine::bench::FrameRecording recording;
  Samples logic, logicCpu, whole, bare, quads, drawCalls;
  int dropsSeenInPixels = 0, dropsLookedAt = 0;
  for (int frame = 0; frame < kBattleFrameLimit && !player.over(); ++frame) {
    player.beforeFrame();
    std::optional<engine::test::Pixels> before;
    // Read before the step, while the renderer still holds the previous frame. There always is
    // one: a release comes at least two frames after its press, so never on the loop's first pass.
    if (player.justReleased()) before = shownFrame();
    const ThreadClock cpu;
    const Stopwatch step;
    game.driver->step();
    // The stopwatch is read before anything else, so neither the bookkeeping nor the drawing below
    // is charged to the game's logic.
    const double logicMs = step.milliseconds();
    logicCpu.add(cpu.milliseconds());
    player.afterFrame();
    for (int board = 0; board < 2; ++board) {
      const int now = boards[board]->getEmptyTile();
      // Only growth in empty tiles counts. From 40 empty to 44 adds 4, and a fruit landing, 44 to
      // 43, adds 0. If both fall in one frame only the net growth is seen, so the sum can be below
      // the true number.
      cleared += std::max(0, now - empty[board]);
      empty[board] = now;
    }
    engine::Scene* scene = game.driver->runningScene();
    const double drawMs = engine::bench::drawTimed(glRenderer(), scene);
    if (before) {
      ++dropsLookedAt;
      const engine::Size cell(test::OfflineGame::kCell, test::OfflineGame::kCell);
      // The place where the fruit waited is still known here, although afterFrame may already have
      // let go of the fruit itself. One changed pixel in that cell is enough.
      dropsSeenInPixels += changedPixels(*before, shownFrame(), player.releasedFrom(), cell) > 0 ? 1 : 0;
    }
    // Two triangles are counted as one quad. The figures are read before the replay below, which
    // sends another frame through the same renderer.
    quads.add(glRenderer().stats().quads + glRenderer().stats().triangles / 2.0);
    drawCalls.add(glRenderer().stats().drawCalls);
    // The same submissions again, straight to the renderer: recorded off the clock, replayed on it.
    recording.beginFrame();
    // This visit only fills the recording. Walking the scene happens before the replay's stopwatch
    // starts, so the bare time holds submission and GPU work without the nodes.
    scene->visit(recording, engine::Transform(1.0f));
    engine::bench::finishGpu();
    Stopwatch replay;
    recording.replay(glRenderer());
    engine::bench::finishGpu();
    bare.add(replay.milliseconds());
    logic.add(logicMs);
    // The whole frame is logic plus drawing, so the ratio to the bare time below charges the game
    // for both: 2.4 ms whole against 1.5 ms bare is 1.6.
    whole.add(logicMs + drawMs);
  }
  activity->stop();
  if (!player.over()) figures.note("busy battle", "the battle did not end in time");
  figures.note(
      "busy battle",
      fmt::format("{} frames ({:.0f} s of play), {} drops, {} tiles cleared, "
                  "{} effects played",
                  logic.size(), double(logic.size()) / GameDriver::kFramesPerSecond, player.drops(), cleared,
                  activity->count(kMsgPlaySpecialEffect) + activity->count(kMsgPlayGlobalEffect) +
                      activity->count(kMsgAddEffect)));
  figures.check("game logic a frame, 99th percentile", logic.percentile(kPercentile), Bound::kAtMost,
                kLogicBoundMs, "ms");
  figures.check("game logic, slowest frame", logic.max(), Bound::kAtMost, kSlowestLogicBoundMs, "ms");
  figures.note(
      "",
      fmt::format("median {:.3f} ms, slowest {:.3f} ms; on the processor: 99th {:.3f} ms, slowest {:.3f} ms",
                  logic.median(), logic.max(), logicCpu.percentile(kPercentile), logicCpu.max()));
  const double ratio = whole.median() / bare.median();
  figures.check("drawn frame / same quads drawn bare (median)", ratio, Bound::kAtMost, kDrawnToBareBound,
                "x");
  figures.note("",
               fmt::format("frame {:.3f} ms, bare {:.3f} ms (99th: {:.3f} / {:.3f}); {:.0f} quads in {:.0f} "
                           "draw calls (median)",
                           whole.median(), bare.median(), whole.percentile(kPercentile),
                           bare.percentile(kPercentile), quads.median(), drawCalls.median()));
  // Without a single drop the share is 0 and misses its bound, so a battle in which the player
  // never got to play cannot pass.
  figures.check("drops moving on the next frame",
                player.drops() ? 100.0 * player.dropsShownNextFrame() / player.drops() : 0, Bound::kAtLeast,
                100, "%");
  figures.note("",
               fmt::format("slowest {} frame(s); {} of {} releases changed the drawn pixels at once; {} "
                           "refused",
                           player.slowestDropFrames(), dropsSeenInPixels, dropsLookedAt, player.refused()));
  // The peak belongs to the whole process, so it also covers the title, the screen build and this
  // benchmark's own recordings.
  figures.check("peak resident, drawn battle", peakResidentMegabytes(), Bound::kAtMost, kResidentBoundMb,
                "MB");
  checkDecoded(figures, "pictures decoded during the battle", beforeBattle);
  Outcomes outcomes(POMUPIKU_BENCH_OUTCOMES);
  // A battle cut off by the frame limit has no end dialog to read, so it adds no outcome.
  if (player.over()) outcomes.add(outcomeOf("busy drawn", long(logic.size()), game));
  outcomes.check(figures);
  return figures.missed();
}

int benchBattles(int battles) {
  Figures figures;
  test::OfflineGame game(false);
  const bool titled = game.reachTitle();
  if (titled) waitForWholeSecond();
  // The button is tapped only if the title came, and after the wait for the whole second.
  if (!titled || !game.tapButton(test::kOfflineButton)) {
    figures.note("battles", "the offline game never started");
    return 1;
  }
  double wallMs = 0;
  uint64_t frames = 0;
  Samples logic, logicCpu;
  double residentAfterFirst = 0;
  int ended = 0, givenUp = 0;
  Outcomes outcomes(POMUPIKU_BENCH_OUTCOMES);
  std::set<std::string> beforeBattles;
  bool firstRunning = true;
  for (int battle = 0; battle < battles; ++battle) {
    if (battle > 0) {
      waitForWholeSecond();
      // The button belongs to the finished battle's end, which is why the loop breaks below
      // whenever a battle does not get there.
      if (!game.tapButton(test::kAgainButton)) break;
    }
    if (!game.reachRunningBattle()) break;
    // The snapshot is taken once, when the first battle is running. Whatever is decoded later
    // counts, including on the way into the second and following battles.
    if (firstRunning) beforeBattles = decodedPictures();
    firstRunning = false;
    BusyPlayer player(game);
    long battleFrames = 0;
    for (int frame = 0; frame < kBattleFrameLimit && !player.over(); ++frame) {
      // Tested for equality so that giving up happens, and is counted, once a battle.
      if (frame == kGiveUpFrame) {
        player.giveUp();
        ++givenUp;
      }
      // The player's choice is the benchmark's, not the game's: only the game's frames are timed.
      player.beforeFrame();
      const ThreadClock cpu;
      const Stopwatch step;
      game.driver->step();
      const double stepMs = step.milliseconds();
      // Only the steps are summed, so the speed figure leaves out the player's choices, the
      // lead-ins and the taps between battles.
      wallMs += stepMs;
      logic.add(stepMs);
      logicCpu.add(cpu.milliseconds());
      ++frames;
      ++battleFrames;
      player.afterFrame();
    }
    // Leaves before the outcome is read, since that needs the end dialog.
    if (!player.over()) break;
    outcomes.add(outcomeOf(fmt::format("undrawn {}", battle + 1), battleFrames, game));
    ++ended;
    // Kept for comparison with the reading after the last battle: a large gap between them means
    // memory grew from battle to battle.
    if (battle == 0) residentAfterFirst = residentMegabytes();
  }
  if (ended < battles) figures.note("battles", fmt::format("only {} of {} battles ended", ended, battles));
  if (givenUp > 0) {
    figures.note("battles",
                 fmt::format("{} battle(s) still on after {} s, ended by filling the player's board", givenUp,
                             kGiveUpFrame / GameDriver::kFramesPerSecond));
  }
  const double played = double(frames) / GameDriver::kFramesPerSecond;
  // Seconds of play become milliseconds to match the wall time: 7200 s played in 9000 ms is 800
  // times real time.
  figures.check(fmt::format("battles undrawn, times real time ({})", ended), played * 1000 / wallMs,
                Bound::kAtLeast, kRealTimeBound, "x");
  figures.note("", fmt::format("{:.0f} s of play in {:.2f} s", played, wallMs / 1000));
  figures.check("game logic a frame undrawn, 99th percentile", logic.percentile(kPercentile), Bound::kAtMost,
                kUndrawnLogicBoundMs, "ms");
  figures.note(
      "",
      fmt::format("median {:.3f} ms, slowest {:.3f} ms; on the processor: 99th {:.3f} ms, slowest {:.3f} ms",
                  logic.median(), logic.max(), logicCpu.percentile(kPercentile), logicCpu.max()));
  figures.check(fmt::format("peak resident after {} battles", ended), peakResidentMegabytes(), Bound::kAtMost,
                kResidentBoundMb, "MB");
  figures.note("", fmt::format("resident after the first {:.1f} MB, after the last {:.1f} MB",
                               residentAfterFirst, residentMegabytes()));
  checkDecoded(figures, "pictures decoded during the battles", beforeBattles);
  outcomes.check(figures);
  return figures.missed();
}

}  // namespace kz::bench
