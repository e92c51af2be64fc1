/*
 * Fills one card of the skill list from the skill and player tables, and reports a touch on it to
 * the list two parents above. `setLock` has to run before `set`: the level-up mark is worked out
 * there from the lock held at that moment, and changing the lock later does not redraw it.
 */
#include "Classes/Layers/Skill/SkillListCell.h"

#include <string>

#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Skill/SkillList.h"
#include "Classes/Layers/Skill/SkillScreens.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"

namespace kz {

using namespace skillscreen;

void SkillListCell::bind(ScreenBindings& bindings) {
  bindings.button("buttonSellectCallBack", &SkillListCell::buttonSellectCallBack);
}

void SkillListCell::set(int skillId) {
  skillId_ = skillId;
  setIcon(childByTag<engine::Sprite>(this, kIcon), iconPath(skillId));
  setText(getChildByTag(kName), skills().getSkillName(skillId));
  setText(getChildByTag(kLevel), "Lv." + std::to_string(skills().getSkillLevel(skillId)));
  show(getChildByTag(kCanLevelUp), !locked_ && user().CanLevelUpOrNot(skillId) == kLevelUpAffordable);
}

void SkillListCell::setLock(bool locked) {
  locked_ = locked;
  show(getChildByTag(kLock), locked);
  // The lock covers the card; a level peeking out from under it would be half a text.
  show(getChildByTag(kLevel), !locked);
}

void SkillListCell::setBackgroundvisable(bool visible) { show(getChildByTag(kHighlight), visible); }

void SkillListCell::setSellectVisable(bool visible) { show(getChildByTag(kSelection), visible); }

void SkillListCell::setButtonEnable(bool enabled) {
  if (auto* button = childByTag<engine::ControlButton>(this, kButton)) button->setEnabled(enabled);
}

void SkillListCell::buttonSellectCallBack(engine::Object*) {
  // A cell that is not yet inside the list's container finds no list, and the touch then does
  // nothing.
  auto* list = getParent() ? dynamic_cast<skillList*>(getParent()->getParent()) : nullptr;
  if (!list) return;
  // The list's own pass comes first, so it cannot undo the frame this cell shows next.
  list->setSkillCellVisable();
  setSellectVisable(true);
  list->changeMessageByChildren(skillId_);
  // The game-mode tour takes precedence; the level-up lesson moves on only from its target cell.
  if (skillscreen::gameModeGuideRunning()) {
    skillscreen::nextGuideStep(kGuiderGameMode);
  } else if (skillscreen::skillGuideRunning() && tutorialTarget_) {
    skillscreen::nextGuideStep(kGuiderSkillLevel);
  }
}

}  // namespace kz
