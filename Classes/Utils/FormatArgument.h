#pragma once
// One argument of a printf-style text, kept with its real type so that formatting never reads more, or
// other, arguments than the caller passed. Made implicitly from numbers and texts.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace kz {

class FormatArgument {
 public:
  using Value = std::variant<int64_t, uint64_t, double, std::string>;

  template <typename T>
  requires std::is_integral_v<T> && std::is_signed_v<T> FormatArgument(T value) : value_(int64_t{value}) {}
  template <typename T>
  requires std::is_integral_v<T> && std::is_unsigned_v<T> FormatArgument(T value) : value_(uint64_t{value}) {}
  FormatArgument(bool value) : value_(int64_t{value}) {}
  FormatArgument(double value) : value_(value) {}
  FormatArgument(float value) : value_(double{value}) {}
  FormatArgument(const char* text) : value_(std::string(text ? text : "")) {}
  FormatArgument(std::string_view text) : value_(std::string(text)) {}
  FormatArgument(const std::string& text) : value_(text) {}

  const Value& value() const { return value_; }

 private:
  Value value_;
};

// Formats with printf's conversions, taking each conversion's argument from the list in turn. A conversion
// without a matching argument, or whose argument is of another kind (a text for "%d"), is copied literally;
// so are "%n", "%p", a width or precision of "*" and anything unknown. "%%" gives "%".
std::string formatArguments(std::string_view format, const std::vector<FormatArgument>& arguments);

}  // namespace kz
