/*
 * Builds a sideways scrolling grid of skill cells and marks them for the skill screen. Once the
 * layout has loaded the node, loadUI numbers the visible skills from 0 and creates the cells in
 * that order. positions_ maps a list position to a skill id, and cellOf uses the position as an
 * index into cells_, so the two must keep the same order. While the level-up lesson runs, the list
 * also chooses the cell the lesson points at, and takes it off the lesson's map on leaving.
 */
#include "Classes/Layers/Skill/SkillList.h"

#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Skill/SkillEquipLayer.h"
#include "Classes/Layers/Skill/SkillListCell.h"
#include "Classes/Layers/Skill/SkillScreens.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Utils/AnimationHelper.h"

namespace kz {

bool skillList::init() {
  if (!engine::ScrollView::init()) return false;
  setTouchEnabled(true);
  return true;
}

void skillList::onNodeLoaded(engine::Node*, engine::NodeLoader*) { loadUI(); }

void skillList::getSkillMessage() {
  positions_.clear();
  const std::vector<int> visible = skillscreen::user().getCanSeeSkillID();
  for (size_t i = 0; i < visible.size(); ++i) positions_[static_cast<int>(i)] = visible[i];
  count_ = static_cast<int>(visible.size());
}

void skillList::loadUI() {
  getSkillMessage();
  setViewSize(engine::Size(kViewWidth, kViewHeight));
  // Rounds up, so an odd last skill gets a column of its own: 9 skills make 5 columns and a
  // content width of 5 * 115 + 20 = 595, wider than the view's 520.
  const int columns = count_ / 2 + count_ % 2;
  setContentSize(engine::Size(columns * kColumnWidth + kMargin, kViewHeight));
  setDirection(engine::ScrollViewDirection::kHorizontal);
  // A std::map is walked in ascending key order, so the cells are pushed by list position.
  for (const auto& [position, skillId] : positions_) {
    auto loader = engine::Ref<SkillListCellLoader>::adopt(new SkillListCellLoader());
    auto* cell = dynamic_cast<SkillListCell*>(
        AnimationHelper::getCCBNode(SkillListCell::kLoaderName, SkillListCell::kLayout, loader.get(), this));
    if (!cell) continue;
    const int column = position / 2;
    // Even positions go in the top row, odd ones below: position 5 lands in column 2 at x 230, y
    // 0.
    cell->setPosition(engine::Point(column * kColumnWidth, position % 2 == 0 ? kTopRow : 0));
    cell->setLock(!skillscreen::user().isInUsedSkillID(skillId));
    cell->set(skillId);
    cell->setBackgroundvisable(false);
    cell->setSellectVisable(false);
    addChild(cell);
    cells_.push_back(cell);
  }
  // One tutorial at a time: while the game-mode tutorial leads the player through this screen, the level-up
  // lesson waits, and the equipment screen begins it again once that tutorial has ended.
  if (skillscreen::skillGuideRunning() && !skillscreen::gameModeGuideRunning()) pointSkillGuide();
}

// The first column from the left whose top, else whose bottom, skill is at level 1; else the lone last one.
void skillList::pointSkillGuide() {
  SkillModle& table = skillscreen::skills();
  const auto atFirstLevel = [&](size_t position) {
    // The bounds check comes first, so a position past the end counts as no match and is never
    // read.
    return position < cells_.size() && table.getSkillLevel(cells_[position]->getSkillId()) == 1;
  };
  Guider* guider = Guider::getGuiderById(kGuiderSkillLevel);
  // The number of cells in complete columns: 7 cells give 6, leaving position 6 for the check
  // after the loop.
  const size_t full = cells_.size() / 2 * 2;
  for (size_t top = 0; top < full; top += 2) {
    for (size_t position : {top, top + 1}) {
      if (!atFirstLevel(position)) continue;
      guider->setGuideProgressSlot(kClientDataSkillGuide);
      guider->setCurrentStep(1);
      target(guider, cells_[position], kSkillGuideKey);
      return;
    }
  }
  if (full < cells_.size() && atFirstLevel(full)) {
    guider->setGuideProgressSlot(kClientDataSkillGuide);
    target(guider, cells_[full], guider->getCurrentStep() + 1);
  }
}

void skillList::target(Guider* guider, SkillListCell* cell, int key) {
  // The highlight goes into the map before the lesson moves on, so it is already there when the
  // next step begins.
  guider->getOperater()->registerValueMap(key, cell->getChildByTag(SkillListCell::kHighlight));
  guider->nextStep();
  cell->setTutorialTarget(true);
  // The lesson's hand hangs from the card into the one below it: the card draws over its neighbours.
  cell->setZOrder(kTargetZOrder);
}

void skillList::onExit() {
  // The map would otherwise go on naming a highlight from a list that has left the screen.
  if (skillscreen::skillGuideRunning())
    Guider::getGuiderById(kGuiderSkillLevel)->getOperater()->unregisterValueMap(kSkillGuideKey);
  engine::ScrollView::onExit();
}

int skillList::getPosBySkill(int skillId) const {
  for (const auto& [position, id] : positions_) {
    if (id == skillId) return position;
  }
  return 0;
}

SkillListCell* skillList::cellOf(int skillId) const {
  // Id 0 means no skill. It is turned away first because getPosBySkill also answers 0 for an id it
  // does not find, and that is the first cell's position.
  if (skillId == 0) return nullptr;
  const int position = getPosBySkill(skillId);
  return position < static_cast<int>(cells_.size()) ? cells_[position] : nullptr;
}

void skillList::ChangeCellBackground(bool show, int skillId) {
  if (SkillListCell* cell = cellOf(skillId)) cell->setBackgroundvisable(show);
}

// Clears the selection mark on every cell, so that a single one can then be set with
// setSkillCellSellect.
void skillList::setSkillCellVisable() {
  for (SkillListCell* cell : cells_) cell->setSellectVisable(false);
}

void skillList::setSkillCellSellect(bool show, int skillId) {
  if (SkillListCell* cell = cellOf(skillId)) cell->setSellectVisable(show);
}

void skillList::changeMessageByChildren(int skillId) {
  // The screen is looked for exactly two levels up. Under any other parents the cast gives null
  // and the touch is ignored.
  auto* screen = getParent() ? dynamic_cast<SkillEquipLayer*>(getParent()->getParent()) : nullptr;
  if (screen) screen->chooseFromList(skillId);
}

}  // namespace kz
