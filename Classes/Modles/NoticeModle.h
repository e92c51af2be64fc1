#pragma once
// The announcements, in one list per notice type, each ordered by level (larger first, equal levels in the
// order they came). The network client refills it from every notice list; the main menu and the notice
// screen read it. Owned by the model registry; kept when the connection is lost.

#include <map>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Modles/NoticeProperty.h"

namespace kz {

class NoticeModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kNotice;
  // The announcements the main menu shows at start.
  static constexpr int kStartNoticeType = 1;

  // Empties every list (before a new notice list is filled in).
  void cleanup() override { notices_.clear(); }

  // A copy goes into the list of its type, before the first notice of lower level.
  void addNotice(const NoticeProperty& notice);
  void addTypeNotice(const NoticeProperty& notice, std::vector<NoticeProperty>& list);
  bool hasNoticeOfType(int type) const;
  // The type's list itself; a type without one gets an empty list.
  std::vector<NoticeProperty>& getNoticesByType(int type) { return notices_[type]; }

  // Set by the main menu the first time it shows the start announcements; nothing clears it.
  bool isShown() const { return shown_; }
  void setShown(bool shown) { shown_ = shown; }

 private:
  std::map<int, std::vector<NoticeProperty>> notices_;
  bool shown_ = false;
};

}  // namespace kz
