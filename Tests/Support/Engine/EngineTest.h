#pragma once
// The fixture of the engine's tests: a stepped clock, drawing off, a fixed seed and a fresh running scene,
// with frames run by hand at 1/60 s. Logged assertions and missing resources fail the test unless it expects
// them (LogGuard.h). The director ends when the test does, so every exit step runs under the test's eyes.

#include <cstdint>

#include <gtest/gtest.h>

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {

class EngineTest : public testing::Test {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrame = 1.0f / kFramesPerSecond;
  // 2025-04-01 10:00:00 UTC, the stepped wall clock's first reading.
  static constexpr int64_t kStartWallMicros = 1'743'501'600'000'000;
  static constexpr uint64_t kSeed = 20250401;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs whole frames of kFrame seconds; the stepped clock advances with them.
  void step(int frames = 1);
  // Runs the frames that the time takes, the last one included.
  void runFor(float seconds);

  Director& director() const { return *Director::getInstance(); }
  Scene* scene() const { return director().getRunningScene(); }

 private:
  int64_t framesRun_ = 0;
};

}  // namespace engine::test
