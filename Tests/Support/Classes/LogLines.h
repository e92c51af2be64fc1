#pragma once
// The lines logged while it lives, of every level, for tests that check what the game writes to its log.
// Lines still reach the sink installed before (the log guard). Header-only.

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"

namespace kz::test {

class LogLines {
 public:
  LogLines() {
    // Another thread (a connection's) may be inside the sink while this object goes: what the sink writes
    // to is shared with it, so it outlives the sink's last call.
    std::shared_ptr<Shared> shared = shared_;
    engine::LogSink previous = engine::setLogSink([shared](engine::LogLevel level, std::string_view line) {
      engine::LogSink next;
      {
        const std::lock_guard lock(shared->mutex);
        shared->lines.emplace_back(line);
        next = shared->previous;
      }
      if (next) next(level, line);
    });
    const std::lock_guard lock(shared_->mutex);
    shared_->previous = std::move(previous);
  }
  ~LogLines() {
    engine::LogSink previous;
    {
      const std::lock_guard lock(shared_->mutex);
      previous = shared_->previous;
    }
    engine::setLogSink(std::move(previous));
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> lines() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->lines;
  }
  bool has(std::string_view line) const {
    const std::lock_guard lock(shared_->mutex);
    return std::find(shared_->lines.begin(), shared_->lines.end(), line) != shared_->lines.end();
  }
  // Whether some line holds the text.
  bool mentions(std::string_view text) const {
    const std::lock_guard lock(shared_->mutex);
    return std::any_of(shared_->lines.begin(), shared_->lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  void clear() {
    const std::lock_guard lock(shared_->mutex);
    shared_->lines.clear();
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::vector<std::string> lines;
    engine::LogSink previous;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace kz::test
