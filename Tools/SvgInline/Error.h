#pragma once

// What the inliner reports when a picture cannot be made self-contained. The message names the cause; the
// program prefixes the picture's file name.

#include <stdexcept>
#include <string>

namespace svginline {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace svginline
