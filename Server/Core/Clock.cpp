/*
 * Gives the time in whole seconds and derives the calendar day from it.
 */
#include "Server/Core/Clock.h"

#include <chrono>

namespace server {

namespace {
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kJapanOffsetSeconds = 9 * 60 * 60;
}  // namespace

int64_t SystemClock::now() const {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
             .count() +
         offset_;
}

// Day 1 begins at 15:00 UTC: (54000 + 32400) / 86400 = 1.
int64_t dayOf(int64_t seconds) { return (seconds + kJapanOffsetSeconds) / kSecondsPerDay; }

}  // namespace server
