/*
 * Fills one reward row: the layout reader hands over the icon and the number label by name, and
 * each update then sets them from a reward's fields.
 */
#include "Classes/Layers/Battle/RewardTableViewCell.h"

#include <string>

#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"

namespace kz {

bool RewardTableViewCell::onAssignMember(engine::Object* target, const std::string& memberName,
                                         engine::Node* node) {
  if (target != this) return false;
  // The names are bound once per cell, on the first member offered; later calls reuse them.
  if (bindings_.empty()) bindings_.member("mIcon", &mIcon).member("mNumber", &mNumber);
  return bindings_.assignMember(memberName, node, __FILE__, __func__, __LINE__);
}

void RewardTableViewCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) { engine::log("onLoad"); }

void RewardTableViewCell::updateContent(engine::Dictionary* reward) {
  if (!reward) return;
  const DictionaryUtil fields(reward);
  const int type = fields.getInt("Type");
  const int value = fields.getInt("Value");
  // A member that the layout did not supply is skipped, and the other is still set.
  if (mIcon) ResourceUtil::replaceCCSprite(mIcon.get(), ResourceUtil::getRewardIconPath(type, value));
  if (mNumber) mNumber->setString(std::to_string(fields.getInt("Number")));
}

}  // namespace kz
