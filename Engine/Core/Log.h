#pragma once
// The log call and the assertion that logs and goes on. Both are safe from any thread.
// Tests install a sink to fail on any logged assertion.

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { kInfo, kAssertion, kMissingResource };

// printf-style, as the game writes its lines. A null format logs nothing.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// fmt-style, for the engine's own lines.
void logLine(LogLevel level, std::string_view line);
template <typename... Args>
void logf(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}
// A resource that could not be read: the line names the file. Tests treat these as failures.
void logMissing(std::string_view what, std::string_view file);

// Receives every line before it is written to standard error. Returns the previous sink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink setLogSink(LogSink sink);
// When false, lines go only to the sink. `--verbose` turns the standard error copy on in the game.
void setLogToStderr(bool enabled);

// Logs "<message> <source path> function:<function> line:<line>" at assertion level and returns the
// condition.
bool assertion(bool condition, const char* message, const char* file, const char* function, int line);

}  // namespace engine

// Logs and goes on; never aborts.
#define ENGINE_ASSERT(condition, message) \
  ::engine::assertion(static_cast<bool>(condition), message, __FILE__, __func__, __LINE__)
