#pragma once
// The hours at which the ladder is open ("Time": windows from a start hour to an end hour of the device's
// local day). Read once by `init`; owned by the model registry.

#include <map>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"

namespace kz {

class LadderJoinTimeLimitModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kLadderJoinTimeLimit;

  bool init() override;
  // Start hour -> end hour; a later row with the same start replaces the end.
  void getTimeLimit();

  // Some window holds the hour: start <= hour < end.
  bool isTimeEnable(int hour) const;
  // The start of the nearest window that starts after the hour, else the first window's (the next day's);
  // 0 without any window.
  int getNextTime(int hour) const;
  const std::map<int, int>& getWindows() const { return windows_; }

 private:
  std::map<int, int> windows_;
};

}  // namespace kz
