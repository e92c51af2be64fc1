#pragma once
// The skill screen's list of the skills the player can see ("SkillList"): a horizontal scroll view of
// cells in columns of two, each cell at the list position of its skill. It tells the skill screen (its
// grandparent) which skill a touch chose. Owned by the skill screen's layout; its cells by its container.

#include <map>
#include <vector>

#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Ui/ScrollView.h"

namespace kz {

class Guider;
class SkillListCell;

class skillList : public engine::ScrollView, public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLoaderName = "SkillList";
  static constexpr float kViewWidth = 520;
  static constexpr float kViewHeight = 260;
  static constexpr float kColumnWidth = 115;
  static constexpr float kTopRow = 130;
  static constexpr float kMargin = 20;
  // The key of the skill level-up lesson's value map that holds the cell it points at.
  static constexpr int kSkillGuideKey = 2;
  // The z order of the cell the lesson points at, above the other cells.
  static constexpr int kTargetZOrder = 1;

  bool init() override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  void onExit() override;

  void getSkillMessage();
  void loadUI();
  // The first position that holds the skill, 0 when none does.
  int getPosBySkill(int skillId) const;
  void ChangeCellBackground(bool show, int skillId);
  void setSkillCellVisable();
  void setSkillCellSellect(bool show, int skillId);
  void changeMessageByChildren(int skillId);

  const std::vector<SkillListCell*>& getCells() const { return cells_; }
  SkillListCell* cellOf(int skillId) const;

 private:
  void pointSkillGuide();
  void target(Guider* guider, SkillListCell* cell, int key);

  std::vector<SkillListCell*> cells_;
  std::map<int, int> positions_;
  int count_ = 0;
};

class skillListLoader : public engine::LoaderOf<skillList, engine::ScrollViewLoader> {};

}  // namespace kz
