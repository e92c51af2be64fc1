#include "Engine/Core/Values.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <string_view>

#include "Engine/Core/PrintfFormat.h"

namespace engine {

namespace {

constexpr std::string_view kTrueWords[] = {"true", "yes"};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

String* String::create(std::string value) {
  auto* string = new String(std::move(value));
  string->autorelease();
  return string;
}

String* String::createWithFormat(const char* format, ...) {
  if (!format) return create("");
  va_list arguments;
  va_start(arguments, format);
  std::string text = formatPrintf(format, arguments);
  va_end(arguments);
  return create(std::move(text));
}

int String::intValue() const {
  // Clamped rather than wrapped: a huge number in a data file must not turn negative.
  return static_cast<int>(std::clamp<int64_t>(int64Value(), INT_MIN, INT_MAX));
}

unsigned String::uintValue() const { return static_cast<unsigned>(int64Value()); }

int64_t String::int64Value() const {
  // The data tables' numbers are plain digits, read here at once; anything else (blanks, a plus sign, no
  // digit, more digits than surely fit) is left to C, which reads plain digits the same way.
  constexpr size_t kSurelyFits = 18;
  const std::string& text = getValue();
  const bool negative = !text.empty() && text[0] == '-';
  const size_t first = negative ? 1 : 0;
  size_t end = first;
  int64_t value = 0;
  while (end < text.size() && end - first < kSurelyFits && text[end] >= '0' && text[end] <= '9') {
    value = value * 10 + (text[end] - '0');
    ++end;
  }
  const bool moreDigits = end < text.size() && text[end] >= '0' && text[end] <= '9';
  if (end == first || moreDigits) return std::strtoll(getCString(), nullptr, 10);
  return negative ? -value : value;
}

float String::floatValue() const { return std::strtof(getCString(), nullptr); }

double String::doubleValue() const { return std::strtod(getCString(), nullptr); }

bool String::boolValue() const {
  const std::string_view text = trimmed(getValue());
  for (std::string_view word : kTrueWords) {
    if (equalsIgnoringCase(text, word)) return true;
  }
  return doubleValue() != 0;
}

Object* String::copyWithZone(Zone* zone) {
  if (zone && zone->copyObject) {
    static_cast<String*>(zone->copyObject)->setValue(getValue());
    return zone->copyObject;
  }
  return new String(getValue());
}

}  // namespace engine
