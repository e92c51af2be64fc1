/*
 * Walks the format once, copying plain characters and parsing each conversion with readConversion.
 * apply then matches it to the next argument by that argument's stored type, and printed runs
 * snprintf with a specification rebuilt to fit the value passed. Whatever cannot be matched goes
 * to the output as written.
 */
#include "Classes/Utils/FormatArgument.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace kz {

namespace {

constexpr std::string_view kFlags = "-+ #0'";
constexpr std::string_view kLengthModifiers = "hlLqjzt";
constexpr std::string_view kIntegerConversions = "diouxXc";
constexpr std::string_view kRealConversions = "fFeEgGaA";
constexpr std::string_view kTextConversions = "s";

bool isIn(std::string_view set, char c) { return c != '\0' && set.find(c) != std::string_view::npos; }

// One conversion as written: its flags, width and precision (without length modifiers), and its letter.
struct Conversion {
  std::string spec;  // "%-5.2"
  char letter = '\0';
  size_t length = 0;  // characters taken from the format
  bool usable = false;
};

Conversion readConversion(std::string_view format, size_t at) {
  Conversion conversion;
  size_t i = at + 1;
  auto take = [&](auto accepts) {
    while (i < format.size() && accepts(format[i])) conversion.spec += format[i++];
  };
  conversion.spec.push_back('%');
  take([](char c) { return isIn(kFlags, c); });
  take([](char c) { return c >= '0' && c <= '9'; });
  if (i < format.size() && format[i] == '.') {
    conversion.spec += format[i++];
    take([](char c) { return c >= '0' && c <= '9'; });
  }
  while (i < format.size() && isIn(kLengthModifiers, format[i])) ++i;  // the argument's own type decides
  // A format that ends early leaves a zero letter, which is in no set, so the conversion is
  // unusable. A "*" lands here as the letter too: "%*d" copies "%*" and then a plain "d".
  conversion.letter = i < format.size() ? format[i++] : '\0';
  // For "%-5.2lld" the spec is "%-5.2", the letter 'd' and the length 8.
  conversion.length = i - at;
  conversion.usable = isIn(kIntegerConversions, conversion.letter) ||
                      isIn(kRealConversions, conversion.letter) || isIn(kTextConversions, conversion.letter);
  return conversion;
}

template <typename T>
std::string printed(const std::string& spec, T value) {
  // The first call only measures. Its count leaves out the closing zero, hence the extra character
  // that the resize removes again. An error or an empty result gives an empty text.
  const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
  if (size <= 0) return {};
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), spec.c_str(), value);
  text.resize(static_cast<size_t>(size));
  return text;
}

// The conversion applied to the argument, or nothing when the two do not go together.
std::optional<std::string> apply(const Conversion& conversion, const FormatArgument::Value& argument) {
  const char letter = conversion.letter;
  const bool integer = isIn(kIntegerConversions, letter);
  const bool real = isIn(kRealConversions, letter);
  const bool signedLetter = letter == 'd' || letter == 'i';
  return std::visit(
      [&](const auto& value) -> std::optional<std::string> {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          if (letter != 's') return std::nullopt;
          return printed(conversion.spec + "s", value.c_str());
        } else {
          if (integer && letter == 'c') return printed(conversion.spec + "c", static_cast<int>(value));
          // The value is widened to match the "ll" added here, which replaces the modifiers
          // dropped in parsing. A double loses its fraction: 3.9 prints as 3.
          if (integer && signedLetter) return printed(conversion.spec + "lld", static_cast<long long>(value));
          // Negative numbers wrap at 64 bits, whatever their first width: -1 with "%x" prints
          // sixteen f's.
          if (integer)
            return printed(conversion.spec + "ll" + letter, static_cast<unsigned long long>(value));
          if (real) return printed(conversion.spec + letter, static_cast<double>(value));
          // "%s" of a number: its decimal text.
          const std::string text = std::is_same_v<T, double> ? printed("%g", static_cast<double>(value))
                                   : std::is_same_v<T, int64_t>
                                       ? printed("%lld", static_cast<long long>(value))
                                       : printed("%llu", static_cast<unsigned long long>(value));
          // Width and precision act on the finished text, so "%.2s" of 1234 gives "12".
          return printed(conversion.spec + "s", text.c_str());
        }
      },
      argument);
}

}  // namespace

std::string formatArguments(std::string_view format, const std::vector<FormatArgument>& arguments) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    // Tested before parsing, since readConversion would find '%' unusable and both signs would be
    // copied.
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    const Conversion conversion = readConversion(format, i);
    std::optional<std::string> text;
    if (conversion.usable && next < arguments.size()) {
      text = apply(conversion, arguments[next].value());
      // A mismatch leaves the argument for the next conversion: "%d %s" with the single text "ab"
      // gives "%d ab".
      if (text) ++next;
    }
    out += text ? *text : std::string(format.substr(i, conversion.length));
    i += conversion.length;
  }
  return out;
}

}  // namespace kz
