#pragma once
// One skill of the skill screen's list ("SkillListCell.ccbi"): its picture, name and level, a mark when
// it can be levelled up, a lock while it is not learned, and the highlight (carried) and selection frame
// (in focus). A touch puts it in focus. Owned by the list's container; the list is its grandparent.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class SkillListCell : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "SkillListCell";
  static constexpr const char* kLayout = "SkillListCell.ccbi";
  static constexpr int kLevel = 1;
  static constexpr int kName = 2;
  static constexpr int kIcon = 3;
  static constexpr int kButton = 4;
  static constexpr int kCanLevelUp = 5;
  static constexpr int kSelection = 6;
  static constexpr int kLock = 7;
  static constexpr int kHighlight = 8;
  static constexpr int kLevelUpAffordable = 4;

  void loadUI() override { UIload(); }
  void UIload() {}
  void set(int skillId);
  void setLock(bool locked);
  void setBackgroundvisable(bool visible);
  void setSellectVisable(bool visible);
  void setButtonEnable(bool enabled);
  void buttonSellectCallBack(engine::Object* sender);

  int getSkillId() const { return skillId_; }
  void setTutorialTarget(bool target) { tutorialTarget_ = target; }
  bool isTutorialTarget() const { return tutorialTarget_; }
  bool isLocked() const { return locked_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  int skillId_ = 0;
  bool locked_ = false;
  bool tutorialTarget_ = false;
};

class SkillListCellLoader : public engine::LoaderOf<SkillListCell, engine::LayerLoader> {};

}  // namespace kz
