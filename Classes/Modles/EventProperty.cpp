/*
 * Looks a reward id up in the claimed list, front to back.
 */
#include "Classes/Modles/EventProperty.h"

#include <algorithm>

namespace kz {

bool EventProperty::isGetedRewared(int rewardId) const {
  return std::find(claimed.begin(), claimed.end(), rewardId) != claimed.end();
}

}  // namespace kz
