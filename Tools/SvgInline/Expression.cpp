/*
 * Replaces each {expression} in a text with its value, computed from named variables. The
 * substitute function finds the braces and gives each body to a fresh Evaluator, which parses and
 * calculates in one pass, moving position_ forward as it reads. Faults are thrown as Error,
 * quoting the expression where one was being evaluated.
 */
#include "Tools/SvgInline/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "Tools/SvgInline/Error.h"

namespace svginline {
namespace {

// The whole text must be a number: "12px" and an empty string give nothing.
std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Recursive descent over one expression: sum := product (('+'|'-') product)*,
// product := factor (('*'|'/') factor)*, factor := number | name | '(' sum ')' | '-' factor.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Variables& variables) : text_(text), variables_(variables) {}

  // A lone name whose value is not a number is returned as it stands, which lets a variable hold a
  // colour such as "#fff". Anything else is rewound to the start and calculated, so a lone name
  // holding "2.50" comes out as "2.5".
  std::string evaluate() {
    skipSpace();
    const size_t start = position_;
    const std::string name = readName();
    skipSpace();
    if (!name.empty() && position_ == text_.size()) {
      const std::string& value = lookUp(name);
      if (!parseNumber(value)) return value;
    }
    position_ = start;
    const double value = sum();
    skipSpace();
    if (position_ != text_.size()) fail("unexpected text");
    return format(value);
  }

 private:
  static std::string format(double value) {
    // Catches values that would round to zero; otherwise -0.0004 would end up as "-0".
    if (std::abs(value) < 0.0005) return "0";
    std::string text = fmt::format("{:.3f}", value);
    // 2.500 becomes "2.5" and 100.000 becomes "100". The decimal point stops the trimming before
    // it can reach the zeros of the whole part.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  double sum() {
    double value = product();
    // Looping groups from the left, so 10 - 4 - 3 is 3; recursing on the right-hand side would
    // give 9.
    for (char op = peek(); op == '+' || op == '-'; op = peek()) {
      ++position_;
      value = op == '+' ? value + product() : value - product();
    }
    return value;
  }

  double product() {
    double value = factor();
    for (char op = peek(); op == '*' || op == '/'; op = peek()) {
      ++position_;
      const double right = factor();
      if (op == '/' && right == 0) fail("division by zero");
      value = op == '*' ? value * right : value / right;
    }
    return value;
  }

  double factor() {
    const char next = peek();
    if (next == '-') {
      ++position_;
      // The sign applies to the next factor alone and may be repeated, so 2 - -3 is 5.
      return -factor();
    }
    if (next == '(') {
      ++position_;
      const double value = sum();
      if (peek() != ')') fail("missing )");
      ++position_;
      return value;
    }
    if (std::isalpha(static_cast<unsigned char>(next)) || next == '_') {
      const std::string name = readName();
      const std::optional<double> value = parseNumber(lookUp(name));
      if (!value) fail(fmt::format("{} is not a number", name));
      return *value;
    }
    const size_t start = position_;
    // Takes digits and dots loosely and leaves parseNumber to reject "1.2.3" or an empty run.
    // Exponents are not read: "1e3" stops after the 1 and fails as unexpected text.
    while (position_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[position_])) || text_[position_] == '.')) {
      ++position_;
    }
    const std::optional<double> value = parseNumber(text_.substr(start, position_ - start));
    if (!value) fail("expected a number or a name");
    return *value;
  }

  // Skips spaces before looking, so callers may advance position_ by one to consume what was
  // returned. The '\0' at the end matches no operator, which ends the loops above.
  char peek() {
    skipSpace();
    return position_ < text_.size() ? text_[position_] : '\0';
  }

  void skipSpace() {
    while (position_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[position_])))
      ++position_;
  }

  std::string readName() {
    const size_t start = position_;
    // A name cannot start with a digit; the empty result sends evaluate on to the arithmetic.
    if (position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_]))) return {};
    while (position_ < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[position_])) || text_[position_] == '_')) {
      ++position_;
    }
    return std::string(text_.substr(start, position_ - start));
  }

  const std::string& lookUp(const std::string& name) {
    const auto found = variables_.find(name);
    if (found == variables_.end()) fail(fmt::format("{} is not given", name));
    return found->second;
  }

  [[noreturn]] void fail(const std::string& reason) {
    throw Error(fmt::format("in {{{}}}: {}", text_, reason));
  }

  std::string_view text_;
  const Variables& variables_;
  size_t position_ = 0;
};

}  // namespace

// With w = 5, "x={w/2}" becomes "x=2.5". An expression ends at the first closing brace, so braces
// do not nest, and inserted values are not scanned again.
std::string substitute(std::string_view text, const Variables& variables) {
  std::string result;
  for (size_t position = 0; position < text.size();) {
    const size_t open = text.find('{', position);
    if (open == std::string_view::npos) {
      result += text.substr(position);
      break;
    }
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw Error(fmt::format("unclosed {{ in \"{}\"", text));
    result += text.substr(position, open - position);
    result += Evaluator(text.substr(open + 1, close - open - 1), variables).evaluate();
    position = close + 1;
  }
  return result;
}

}  // namespace svginline
