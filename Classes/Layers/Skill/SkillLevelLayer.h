#pragma once
// The level-up screen ("SkillEquipDetail.ccbi"): one learned skill with its current and next level, the
// gold and books the next level costs, a level-up with gold and books or with crystal, and the switch that
// chooses crystal. Each level-up answered puts a new layer in this one's place; with the crystal switch off
// the new layer levels on at once while gold and books last. Owned by the level-up scene's content layer;
// its nodes are plain pointers into its own tree.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace kz {

class SkillLevelLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "SkillLevelLayer";
  static constexpr const char* kLayout = "SkillEquipDetail.ccbi";
  static constexpr int kPanel = 901;
  static constexpr int kIcon = 101;
  static constexpr int kFruit = 102;
  static constexpr float kFruitScale = 1.1f;
  static constexpr int kName = 302;
  static constexpr int kDescription = 303;
  static constexpr int kLevel = 301;
  static constexpr int kCurrentLevel = 601;
  static constexpr int kNextLevel = 602;
  static constexpr int kNextDescription = 304;
  static constexpr int kNextShown = 401;
  static constexpr int kGoldPrice = 307;
  static constexpr int kBookIcon = 305;
  static constexpr int kBookPanel = 55;
  static constexpr int kBookTip = 56;
  static constexpr int kBooksHeld = 306;
  static constexpr int kBooksNeeded = 308;
  static constexpr int kLevelUpButton = 202;
  static constexpr int kCrystalPanel = 501;
  static constexpr int kCrystalPrice = 502;
  static constexpr int kCrystalButton = 503;
  static constexpr int kCrystalOn = 701;
  static constexpr int kCrystalOff = 702;

  bool init() override;
  bool registerMessages() override { return registerMessage(); }
  bool registerMessage();
  void loadUI() override;
  void onEnter() override;

  void changeMessage(int skillId);
  void choseButton(int skillId);
  void skillLevelUp();
  void creattimewait();
  void removetimewait();

  void LevelUpSkillCallback(engine::Object* sender);
  void UnfoldCallBack(engine::Object* sender);
  void CrystalLevelUpCallback(engine::Object* sender);
  void changeUseCrystal(engine::Object* sender);

  void acceptMessage(CCMessage* message);
  void acceptLevelupDailogMessage(CCMessage* message);
  void acceptDailogMessage(CCMessage* message);
  void onPayDialogResult(CCMessage* message);

  void setUseCrystal(bool on) { useCrystal_ = on; }
  bool isUsingCrystal() const { return useCrystal_; }
  int getCurrentSkill() const { return current_; }
  bool isLevelUpPending() const { return levelUpPending_; }
  engine::Node* panelChild(int tag) const;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void crystalLevelUp(bool fromPopup);

  int current_ = 0;
  bool useCrystal_ = false;
  bool skipNextDialog_ = false;
  // A level-up answer is out: further presses would ask again for the skill being replaced.
  bool levelUpPending_ = false;
};

class SkillLevelLayerLoader : public engine::LoaderOf<SkillLevelLayer, engine::LayerLoader> {};

}  // namespace kz
