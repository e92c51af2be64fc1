/*
 * Each reader starts from the text of the scalar, and the number readers accept it only if the
 * conversion consumes all of it.
 */
#include "Tests/Data/Checker/Values.h"

#include <charconv>
#include <cstdlib>

#include "Engine/Core/Values.h"

namespace datacheck {

// A null pointer also gives none, as the cast passes null through.
std::optional<std::string> textOf(const engine::Object* value) {
  const auto* text = dynamic_cast<const engine::String*>(value);
  if (!text) return std::nullopt;
  return text->getValue();
}

std::optional<long> integerOf(const engine::Object* value) {
  const std::optional<std::string> text = textOf(value);
  if (!text || text->empty()) return std::nullopt;
  long number = 0;
  const char* end = text->data() + text->size();
  // from_chars takes no leading space or plus sign and reports overflow, so " 5", "+5", "5x" and a
  // number too large for long all give none.
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<double> realOf(const engine::Object* value) {
  const std::optional<std::string> text = textOf(value);
  if (!text || text->empty()) return std::nullopt;
  char* stop = nullptr;
  const double number = std::strtod(text->c_str(), &stop);
  if (stop != text->c_str() + text->size()) return std::nullopt;
  return number;
}

}  // namespace datacheck
