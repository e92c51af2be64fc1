/*
 * Writes one reward into a cell; either setter does nothing if the layout didn't bind its member.
 */
#include "Classes/Layers/Invite/InviteRewardItemCell.h"

#include <string>

#include "Classes/Utils/ResourceUtil.h"

namespace kz {

void InviteRewardItemCell::bind(ScreenBindings& bindings) {
  bindings.member("mRewardNumber", &mRewardNumber).member("mRewardIcon", &mRewardIcon);
}

void InviteRewardItemCell::setRewardNumber(int number) {
  if (mRewardNumber) mRewardNumber->setString("x" + std::to_string(number));
}

// The picture is swapped at the old size, so icons of different sizes still fit the cell.
void InviteRewardItemCell::setRewardIcon(const char* file) {
  if (mRewardIcon) ResourceUtil::replaceCCSpriteKeepSize(mRewardIcon.get(), file);
}

}  // namespace kz
