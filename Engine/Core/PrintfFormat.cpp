/*
 * Formats in two passes, one to measure and one to write; a failed or empty result gives an empty
 * string.
 */
#include "Engine/Core/PrintfFormat.h"

#include <cstdio>

namespace engine {

std::string formatPrintf(const char* format, va_list arguments) {
  va_list measuring;
  // Measuring uses up its list, so it gets a copy.
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

}  // namespace engine
