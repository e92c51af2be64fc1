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
// Whether a line of the level would reach the sink or standard error: lines nobody takes are not formatted.
bool isLogged(LogLevel level);
template <typename... Args>
void logf(fmt::format_string<Args...> format, Args&&... args) {
  if (!isLogged(LogLevel::kInfo)) return;
  logLine(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}
// A resource that could not be read: the line names the file. Tests treat these as failures.
void logMissing(std::string_view what, std::string_view file);

// Receives every line of `lowest` and the levels after it in LogLevel, before it is written to standard
// error. Returns the previous sink. The game logs many info lines a frame: a sink that drops them says so
// with `lowest`, and while standard error is off too they are then not even formatted.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink setLogSink(LogSink sink, LogLevel lowest = LogLevel::kInfo);
// When false, lines go only to the sink. `--verbose` turns the standard error copy on in the game.
void setLogToStderr(bool enabled);

// Logs "<message> <source path> function:<function> line:<line>" at assertion level and returns the
// condition.
bool assertion(bool condition, const char* message, const char* file, const char* function, int line);

}  // namespace engine

// Logs and goes on; never aborts. A condition that holds costs no call: the hot paths check many.
#define ENGINE_ASSERT(condition, message) \
  (static_cast<bool>(condition) || ::engine::assertion(false, message, __FILE__, __func__, __LINE__))
