#pragma once

// Fills the {expressions} in the text of a style template. An expression is arithmetic (+ - * / and
// parentheses) over numbers and named values, or a single name whose value is not a number (a colour name,
// a label). The names are the template's size, w and h, and its data-* parameters.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace svginline {

using Variables = std::map<std::string, std::string, std::less<>>;

// Returns text with every {expression} replaced by its value. Throws Error naming the expression when a name
// is unknown, the arithmetic is malformed or a braces pair is not closed.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace svginline
