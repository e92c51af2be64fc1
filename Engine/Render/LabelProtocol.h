#pragma once
// The one set-text interface of every kind of label, for code that does not care which kind it holds.

#include <string>

namespace engine {

class LabelProtocol {
 public:
  virtual ~LabelProtocol() = default;
  virtual void setString(const std::string& text) = 0;
  virtual const std::string& getString() const = 0;
};

}  // namespace engine
