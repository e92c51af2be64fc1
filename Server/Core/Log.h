#pragma once

#include <cstdio>
#include <utility>

#include <fmt/format.h>

namespace server {

// One line on the standard error stream. The servers log events, never tokens, passwords or receipts.
template <typename... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
  fmt::print(stderr, "pomupiku-server: {}\n", fmt::format(format, std::forward<Args>(args)...));
  std::fflush(stderr);
}

}  // namespace server
