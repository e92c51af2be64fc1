#pragma once
// Reading the scalars of a property list the strict way: every scalar arrives as text, and the data check
// wants to know whether that text is really a whole number or a number, not just what the game would make
// of it.

#include <optional>
#include <string>

namespace engine {
class Object;
}

namespace datacheck {

// The text of a scalar, or none for a container or nothing.
std::optional<std::string> textOf(const engine::Object* value);
// A whole number written in decimal ("-12"), or none.
std::optional<long> integerOf(const engine::Object* value);
// Any number ("3", "0.25", "-1e9"), or none.
std::optional<double> realOf(const engine::Object* value);

}  // namespace datacheck
