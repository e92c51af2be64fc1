/*
 * Answers each reading from the system or from a stepped pair of counters, chosen by `active` at
 * the moment of the call. The local hour and date go through `wallTime`, so they follow the
 * stepped clock too. `useSteppedClock` comes before `advance`, since installing overwrites both
 * counters.
 */
#include "Engine/Core/Clock.h"

#include <atomic>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
// The stepped clock's monotonic reading when it is installed.
constexpr int64_t kSteppedMonotonicStart = 0;

// Read from the network thread too, so every field is atomic.
struct SteppedClock {
  std::atomic<bool> active{false};
  std::atomic<int64_t> monotonicMicros{kSteppedMonotonicStart};
  std::atomic<int64_t> wallMicros{0};
};

SteppedClock stepped;

}  // namespace

int64_t Clock::monotonicMicros() {
  if (stepped.active.load()) return stepped.monotonicMicros.load();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Whole microseconds, the rest cut off: 3 s and 250,000,999 ns give 3,250,000.
  return static_cast<int64_t>(now.tv_sec) * kMicrosPerSecond + now.tv_nsec / 1000;
}

timeval Clock::wallTime() {
  if (stepped.active.load()) {
    const int64_t micros = stepped.wallMicros.load();
    // A stepped reading of 1,500,000 becomes 1 second and 500,000 microseconds.
    return {static_cast<time_t>(micros / kMicrosPerSecond),
            static_cast<suseconds_t>(micros % kMicrosPerSecond)};
  }
  timeval now{};
  gettimeofday(&now, nullptr);
  return now;
}

int Clock::localHour() { return localTime().tm_hour; }

struct tm Clock::localTime() {
  const time_t seconds = wallTime().tv_sec;
  struct tm local {};
  localtime_r(&seconds, &local);
  return local;
}

void Clock::useSteppedClock(int64_t startWallMicros) {
  stepped.monotonicMicros.store(kSteppedMonotonicStart);
  stepped.wallMicros.store(startWallMicros);
  // Switched on last: a thread that was on the real clock cannot read a counter before its start
  // value is in place.
  stepped.active.store(true);
}

void Clock::advance(int64_t micros) {
  stepped.monotonicMicros.fetch_add(micros);
  stepped.wallMicros.fetch_add(micros);
}

void Clock::useRealClock() { stepped.active.store(false); }

bool Clock::isStepped() { return stepped.active.load(); }

}  // namespace engine
