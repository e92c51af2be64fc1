#pragma once

#include <atomic>
#include <cstdint>

namespace server {

// Where the servers read the time: wall-clock seconds since the epoch. The application owns one; tests hand
// the servers a manual one to move the restore timers and the day on at will.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t now() const = 0;
};

// The wall clock, moved by a fixed number of seconds: 0 in play; tests start the program at a moment of their
// own choosing so that nothing they check hangs on the day or hour they run at.
class SystemClock final : public Clock {
 public:
  explicit SystemClock(int64_t offsetSeconds = 0) : offset_(offsetSeconds) {}
  int64_t now() const override;

 private:
  int64_t offset_;
};

// A clock that stands still until it is told to move; safe to move from another thread.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t start) : now_(start) {}
  int64_t now() const override { return now_.load(); }
  void advance(int64_t seconds) { now_ += seconds; }

 private:
  std::atomic<int64_t> now_;
};

// The players' calendar day: days since the epoch in Japan's time zone, where the audience lives.
int64_t dayOf(int64_t seconds);

}  // namespace server
