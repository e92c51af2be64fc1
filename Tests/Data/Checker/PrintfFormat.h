#pragma once
// The arguments a printf format asks for, to compare with those its caller passes.

#include <optional>
#include <string>
#include <string_view>

namespace datacheck {

// One letter per argument, in order: 'd' an int (%d, %i), 'u' an unsigned or character (%u %x %X %o %c),
// 'f' a floating number, 's' a text, 'p' a pointer, 'l' an integer of another length; "%%" asks for none.
// None for a broken format (a lone "%" at the end, an unknown conversion) or one that writes ("%n").
std::optional<std::string> formatArguments(std::string_view format);

}  // namespace datacheck
