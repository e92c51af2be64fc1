#pragma once
// printf-style formatting into a std::string, shared by the log call and formatted strings.

#include <cstdarg>
#include <string>

namespace engine {

// Formats with a va_list the caller started; the list is left for the caller to end.
std::string formatPrintf(const char* format, va_list arguments);

}  // namespace engine
