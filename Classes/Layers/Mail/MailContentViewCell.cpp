/*
 * Takes the icon and number nodes by their layout names and fills them from a reward record.
 */
#include "Classes/Layers/Mail/MailContentViewCell.h"

#include <string>

#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

void MailContentViewCell::bind(ScreenBindings& bindings) {
  bindings.member("mIcon", &mIcon).member("mNumber", &mNumber);
}

void MailContentViewCell::updateContent(engine::Dictionary* reward) {
  if (!reward) return;
  const DictionaryUtil fields(reward);
  if (mIcon) {
    // Type and Value together choose the picture; Number only supplies the text, so 50 shows as
    // "50".
    ResourceUtil::replaceCCSprite(
        mIcon.get(), ResourceUtil::getRewardIconPath(fields.getInt("Type"), fields.getInt("Value")));
  }
  if (mNumber) mNumber->setString(std::to_string(fields.getInt("Number")));
}

}  // namespace kz
