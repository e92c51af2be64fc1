/*
 * Drives an application frame by frame for tests, over the process-wide clock, random generator,
 * file access and director. The constructor sets these up, launch() then runs the application's
 * start handler, and everything after that moves time through step(), which advances the clock
 * before the director runs its frame. Input calls hand their event straight to the touch
 * dispatcher or the active text sink and then run at least one frame, so the game has had a frame
 * to react when they return.
 */
#include "Tests/Support/Driver/GameDriver.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scene.h"

namespace engine::test {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
// A little under a frame, so that a whole number of frames is not rounded up by one.
constexpr double kFrameRounding = 1e-3;
// A tap holds the finger down for this many frames, as a quick press does.
constexpr int kTapFrames = 2;

// Time of a frame's end, rounded to the nearest microsecond: frames 1, 2 and 3 end at 16667, 33333
// and 50000.
int64_t microsAfter(uint64_t frames) {
  return int64_t((frames * kMicrosPerSecond + GameDriver::kFramesPerSecond / 2) /
                 GameDriver::kFramesPerSecond);
}

std::filesystem::path freshHome() {
  // mkdtemp overwrites the X's in place, so the string must be writable and holds the real folder
  // name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "pomupiku-home-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary home");
  return pattern;
}

// Tests a node before its children. A null root gives null, so a search with no running scene
// finds nothing.
Node* findIn(Node* node, const std::function<bool(Node*)>& test) {
  if (!node) return nullptr;
  if (test(node)) return node;
  for (Node* child : node->getChildren()) {
    if (Node* found = findIn(child, test)) return found;
  }
  return nullptr;
}

}  // namespace

GameDriver::GameDriver(Application& application, Options options)
    : application_(application), options_(std::move(options)) {
  // Decided from the option, since the destructor deletes only a folder made here, never one the
  // caller passed.
  ownsHome_ = options_.home.empty();
  home_ = ownsHome_ ? freshHome() : options_.home;
  Clock::useSteppedClock(options_.startWallMicros);
  Random::seed(options_.seed);
  FileUtils& files = FileUtils::shared();
  files.setResourceRoot(options_.resources.empty() ? std::string(POMUPIKU_RESOURCE_DIR)
                                                   : options_.resources.string());
  files.setWritablePath(home_.string());
  Director* director = Director::getInstance();
  director->setDrawingEnabled(options_.drawing);
  if (options_.drawing) offscreen_ = std::make_unique<OffscreenRenderer>();
}

GameDriver::~GameDriver() {
  Director::getInstance()->end();
  offscreen_.reset();
  if (ownsHome_) {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
}

bool GameDriver::launch() { return application_.applicationDidFinishLaunching(); }

void GameDriver::step(int frames) {
  Director* director = Director::getInstance();
  for (int frame = 0; frame < frames; ++frame) {
    // Advancing by the difference of two rounded totals keeps rounding errors from adding up: 60
    // frames move the clock by exactly 1000000 microseconds.
    Clock::advance(microsAfter(framesRun_ + 1) - microsAfter(framesRun_));
    ++framesRun_;
    director->stepFrame(kFrame);
  }
}

void GameDriver::runFor(float seconds) {
  // 0.1f times 60 is slightly above 6 as a double; without the subtraction it would run 7 frames.
  step(int(std::ceil(double(seconds) * kFramesPerSecond - kFrameRounding)));
}

bool GameDriver::runUntil(const std::function<bool()>& condition, float timeoutSeconds) {
  const int frames = int(std::ceil(double(timeoutSeconds) * kFramesPerSecond));
  for (int frame = 0; frame < frames; ++frame) {
    if (condition()) return true;
    step();
  }
  // Checks the outcome of the last frame too; with a zero timeout this is the only check.
  return condition();
}

bool GameDriver::tap(Node* node) {
  if (!node || !node->isRunning() || !node->isVisibleInTree()) return false;
  const Size size = node->getContentSize();
  tapAt(node->convertToWorldSpace(Point(size.width / 2, size.height / 2)));
  return true;
}

void GameDriver::tapAt(Point world) {
  TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
  // Each touch takes a new id, shared by its begin, move and end calls.
  const int id = nextTouchId_++;
  touches->touchBegan(id, world);
  step(kTapFrames);
  touches->touchEnded(id, world);
  step();
}

void GameDriver::drag(Point from, Point to, float seconds) {
  TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
  const int id = nextTouchId_++;
  // At least one frame, so a drag of zero seconds still sends a move and t never divides by zero.
  // For 0.5 seconds, t runs from 1/30 to 1, and the last move lands on the target before the
  // release.
  const int frames = std::max(1, int(std::ceil(double(seconds) * kFramesPerSecond)));
  touches->touchBegan(id, from);
  for (int frame = 1; frame <= frames; ++frame) {
    step();
    const float t = float(frame) / float(frames);
    touches->touchMoved(id, from + (to - from) * t);
  }
  touches->touchEnded(id, to);
  step();
}

bool GameDriver::type(std::string_view utf8) {
  TextInputSink* sink = TextInput::getActive();
  if (!sink) return false;
  sink->insertText(utf8);
  step();
  return true;
}

bool GameDriver::pressReturn() {
  TextInputSink* sink = TextInput::getActive();
  if (!sink) return false;
  sink->keyPressed(TextKey::kReturn);
  step();
  return true;
}

void GameDriver::enterBackground() {
  application_.applicationDidEnterBackground();
  step();
}

void GameDriver::enterForeground() {
  application_.applicationWillEnterForeground();
  step();
}

Scene* GameDriver::runningScene() const { return Director::getInstance()->getRunningScene(); }

Node* GameDriver::find(const std::function<bool(Node*)>& test) const { return findIn(runningScene(), test); }

Pixels GameDriver::screenshot() {
  if (!offscreen_) throw std::logic_error("screenshots need a driver with drawing on");
  return offscreen_->draw(runningScene());
}

void GameDriver::saveScreenshot(const std::filesystem::path& file) {
  writePicture(file.string(), screenshot().image());
}

}  // namespace engine::test
