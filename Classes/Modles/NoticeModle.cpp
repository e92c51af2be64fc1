/*
 * Sorts on insertion, so a reader can take a type's list as it stands.
 */
#include "Classes/Modles/NoticeModle.h"

#include <algorithm>

namespace kz {

void NoticeModle::addNotice(const NoticeProperty& notice) { addTypeNotice(notice, notices_[notice.type]); }

void NoticeModle::addTypeNotice(const NoticeProperty& notice, std::vector<NoticeProperty>& list) {
  // Adding level 3 to levels 5, 3, 1 puts it before the 1, after the equal 3; without a lower
  // level it goes last.
  const auto lower = std::find_if(
      list.begin(), list.end(), [&notice](const NoticeProperty& held) { return held.level < notice.level; });
  list.insert(lower, notice);
}

bool NoticeModle::hasNoticeOfType(int type) const {
  const auto list = notices_.find(type);
  return list != notices_.end() && !list->second.empty();
}

}  // namespace kz
