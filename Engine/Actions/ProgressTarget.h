#pragma once
// What the progress actions drive: anything with a percentage from 0 to 100 (the progress timer).

namespace engine {

class ProgressTarget {
 public:
  virtual ~ProgressTarget() = default;
  virtual void setPercentage(float percentage) = 0;
  virtual float getPercentage() const = 0;
};

}  // namespace engine
