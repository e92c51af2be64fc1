/*
 * Looks columns up by name and converts them through integerOf, realOf and textOf, with a fallback
 * for what these cannot read.
 */
#include "Tests/Data/Checker/Row.h"

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Tests/Data/Checker/Values.h"

namespace datacheck {

bool Row::has(std::string_view column) const { return fields_->objectForKey(column) != nullptr; }

long Row::integer(std::string_view column) const {
  if (std::optional<long> number = integerOf(fields_->objectForKey(column))) return *number;
  // A real number is cut toward zero: 2.9 reads as 2 and -2.9 as -2.
  if (std::optional<double> number = realOf(fields_->objectForKey(column))) return static_cast<long>(*number);
  return 0;
}

double Row::real(std::string_view column) const {
  return realOf(fields_->objectForKey(column)).value_or(0.0);
}

std::string Row::text(std::string_view column) const {
  return textOf(fields_->objectForKey(column)).value_or("");
}

const engine::Array* Row::list(std::string_view column) const {
  // Gives null for a missing column and for a value that is no array, so callers must test it.
  return dynamic_cast<const engine::Array*>(fields_->objectForKey(column));
}

}  // namespace datacheck
