/*
 * Lines from log, logMissing and failed assertions all pass through logLine, which hands each to
 * the installed sink first and then, if enabled, to standard error. One shared state holds the
 * sink under a mutex, beside atomic flags that isLogged reads without locking. setLogSink updates
 * both together. log asks isLogged before formatting, while logMissing and assertion format
 * regardless.
 */
#include "Engine/Core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "Engine/Core/PrintfFormat.h"

namespace engine {

namespace {

struct InstalledSink {
  LogSink sink;
  LogLevel lowest;
};

struct LogState {
  std::mutex sinkMutex;
  std::shared_ptr<const InstalledSink> sink;
  // The installed sink's lowest level, or none: read without the lock to skip formatting.
  std::atomic<bool> hasSink{false};
  std::atomic<LogLevel> sinkLowest{LogLevel::kInfo};
  std::mutex writeMutex;  // keeps lines from different threads whole on standard error
  std::atomic<bool> toStderr{true};
};

LogState& state() {
  // Never destroyed: threads and static destructors may still log during exit.
  static auto* instance = new LogState();
  return *instance;
}

}  // namespace

void logLine(LogLevel level, std::string_view line) {
  LogState& log = state();
  std::shared_ptr<const InstalledSink> sink;
  {
    // The sink runs outside the lock, so that it may log itself or swap sinks.
    std::lock_guard lock(log.sinkMutex);
    // The copied pointer keeps this sink alive through its call even if another thread replaces it
    // meanwhile, so a replaced sink may still receive a line after setLogSink has returned.
    sink = log.sink;
  }
  // Levels compare in enum order: with lowest at kAssertion, kInfo is dropped while kAssertion and
  // kMissingResource pass. Calling an empty std::function would throw, hence the test of the sink
  // itself.
  if (sink && sink->sink && level >= sink->lowest) sink->sink(level, line);
  if (log.toStderr.load(std::memory_order_relaxed)) {
    std::lock_guard lock(log.writeMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

bool isLogged(LogLevel level) {
  const LogState& log = state();
  if (log.toStderr.load(std::memory_order_relaxed)) return true;
  return log.hasSink.load(std::memory_order_relaxed) &&
         level >= log.sinkLowest.load(std::memory_order_relaxed);
}

void log(const char* format, ...) {
  if (!format || !isLogged(LogLevel::kInfo)) return;
  va_list arguments;
  va_start(arguments, format);
  const std::string line = formatPrintf(format, arguments);
  va_end(arguments);
  logLine(LogLevel::kInfo, line);
}

void logMissing(std::string_view what, std::string_view file) {
  logLine(LogLevel::kMissingResource, fmt::format("{}: {}", what, file));
}

LogSink setLogSink(LogSink sink, LogLevel lowest) {
  LogState& log = state();
  // Taken before the move below empties the argument. An empty sink is still installed, but
  // isLogged then counts it as none.
  const bool present = bool(sink);
  auto installed = std::make_shared<const InstalledSink>(InstalledSink{std::move(sink), lowest});
  std::lock_guard lock(log.sinkMutex);
  log.hasSink.store(present, std::memory_order_relaxed);
  log.sinkLowest.store(lowest, std::memory_order_relaxed);
  std::shared_ptr<const InstalledSink> previous = std::exchange(log.sink, std::move(installed));
  return previous ? previous->sink : LogSink();
}

void setLogToStderr(bool enabled) { state().toStderr.store(enabled, std::memory_order_relaxed); }

bool assertion(bool condition, const char* message, const char* file, const char* function, int line) {
  if (!condition) {
    logLine(LogLevel::kAssertion,
            fmt::format("{} {} function:{} line:{}", message ? message : "", file, function, line));
  }
  return condition;
}

}  // namespace engine
