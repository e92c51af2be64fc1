#pragma once
// Every reading of time in the engine and the game. The real clock by default; a test installs a stepped one
// so that frames, timers and time stamps repeat exactly.

#include <cstdint>
#include <functional>

#include <sys/time.h>

namespace engine {

class Clock {
 public:
  // Monotonic microseconds: frame steps and short durations.
  static int64_t monotonicMicros();
  // Wall clock, as gettimeofday gives it: the models' time stamps.
  static timeval wallTime();
  static int64_t wallSeconds() { return wallTime().tv_sec; }
  // The local hour 0..23 of the wall clock.
  static int localHour();
  // The local broken-down time of the wall clock.
  static struct tm localTime();

  // A fixed clock for tests: both readings advance only through `advance`. `start` is the wall clock's
  // first reading in microseconds since the epoch.
  static void useSteppedClock(int64_t startWallMicros);
  static void advance(int64_t micros);
  static void useRealClock();
  static bool isStepped();
};

}  // namespace engine
