#pragma once
// The lines logged while it lives, of every level, for tests that check what the game writes to its log.
// Lines still reach the sink installed before (the log guard). Header-only.

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"

namespace kz::test {

class LogLines {
 public:
  LogLines() {
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
      {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
      }
      if (previous_) previous_(level, line);
    });
  }
  ~LogLines() { engine::setLogSink(previous_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  bool has(std::string_view line) const {
    const std::lock_guard lock(mutex_);
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
  }
  // Whether some line holds the text.
  bool mentions(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  void clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  engine::LogSink previous_;
};

}  // namespace kz::test
