/*
 * Copies the opening hours from the time table into a map sorted by start hour; both queries then
 * work on that map alone.
 */
#include "Classes/Modles/LadderJoinTimeLimitModle.h"

#include <algorithm>

#include "Classes/Modles/TableRows.h"

namespace kz {

namespace {

constexpr int kHoursPerDay = 24;

}  // namespace

bool LadderJoinTimeLimitModle::init() {
  if (!BaseModle::init()) return false;
  windows_.clear();
  getTimeLimit();
  return true;
}

void LadderJoinTimeLimitModle::getTimeLimit() {
  forEachRow(DataTable::kTime,
             [this](DictionaryData& row) { windows_[row.getInt("Start")] = row.getInt("End"); });
}

bool LadderJoinTimeLimitModle::isTimeEnable(int hour) const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [hour](const auto& window) { return window.first <= hour && hour < window.second; });
}

int LadderJoinTimeLimitModle::getNextTime(int hour) const {
  // With windows 12 to 14 and 20 to 22, hour 13 gives 20, while hour 21 finds no later start and
  // keeps the 12 preset here.
  if (windows_.empty()) return 0;
  int best = windows_.begin()->first;
  int distance = kHoursPerDay;
  for (const auto& [start, end] : windows_) {
    if (start > hour && start - hour < distance) {
      best = start;
      distance = start - hour;
    }
  }
  return best;
}

}  // namespace kz
