/*
 * Walks a printf format once from left to right and writes the letters of each conversion it
 * meets, giving up at the first broken one.
 */
#include "Tests/Data/Checker/PrintfFormat.h"

#include <cstring>

namespace datacheck {

std::optional<std::string> formatArguments(std::string_view format) {
  std::string arguments;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i >= format.size()) return std::nullopt;
    if (format[i] == '%') continue;
    while (i < format.size() && std::strchr("-+ #0'", format[i])) ++i;
    // A star takes the width from an int argument that comes before the value, so "%*d" gives "dd"
    // and "%-*.*f" gives "ddf".
    if (i < format.size() && format[i] == '*') {
      arguments += 'd';
      ++i;
    }
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (i < format.size() && format[i] == '*') {
        arguments += 'd';
        ++i;
      }
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    }
    // The modifiers are not told apart: "%hd" and "%lld" both give 'l'. Before a floating number
    // or a text they change nothing, so "%lf" gives 'f'.
    bool sized = false;
    while (i < format.size() && std::strchr("hlLqjzt", format[i])) {
      sized = true;
      ++i;
    }
    if (i >= format.size()) return std::nullopt;
    const char conversion = format[i];
    if (std::strchr("di", conversion))
      arguments += sized ? 'l' : 'd';
    else if (std::strchr("uxXoc", conversion))
      arguments += sized ? 'l' : 'u';
    else if (std::strchr("feEgGaA", conversion))
      arguments += 'f';
    else if (conversion == 's')
      arguments += 's';
    else if (conversion == 'p')
      arguments += 'p';
    else
      return std::nullopt;  // "%n" and anything unknown
  }
  return arguments;
}

}  // namespace datacheck
