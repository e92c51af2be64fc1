#include "Tests/Support/Engine/EngineTest.h"

#include <cmath>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"

namespace engine::test {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
// A little under a frame, so that a time that is a whole number of frames is not rounded up by one.
constexpr double kFrameRounding = 1e-3;

// The clock reading after n frames, rounded to the microsecond without drifting.
int64_t microsAfter(int64_t frames) {
  return (frames * kMicrosPerSecond + EngineTest::kFramesPerSecond / 2) / EngineTest::kFramesPerSecond;
}

}  // namespace

void EngineTest::SetUp() {
  // The director ends with each test, and it does not start again.
  ASSERT_FALSE(director().isEnding()) << "each engine test needs a process of its own";
  Clock::useSteppedClock(kStartWallMicros);
  Random::seed(kSeed);
  director().setDrawingEnabled(false);
  Scene* fresh = Scene::create();
  if (director().getRunningScene()) {
    director().replaceScene(fresh);
    step();
  } else {
    director().runWithScene(fresh);
  }
}

void EngineTest::TearDown() { director().end(); }

void EngineTest::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    Clock::advance(microsAfter(framesRun_ + 1) - microsAfter(framesRun_));
    ++framesRun_;
    director().stepFrame(kFrame);
  }
}

void EngineTest::runFor(float seconds) {
  step(int(std::ceil(double(seconds) * kFramesPerSecond - kFrameRounding)));
}

}  // namespace engine::test
