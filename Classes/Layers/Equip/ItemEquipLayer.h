#pragma once
// The equipment screen before every battle that is not offline: three item slots filled from the item list,
// the running total of what the slots still have to be paid, the three carried skills with their levels and
// the way to the skill screen. Start pays for the items and goes on to match-making, or, for a tower floor,
// starts the battle at once (paying the try with crystals when no free play is left). The tower and skill
// tutorials hook into the end of its opening animation.
//
// Owned by the equipment scene's content layer; its fields are plain pointers into its own tree.

#include <array>
#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class Sprite;
}  // namespace engine

namespace kz {

class ItemListLayer;
class ItemTableViewCell;

class ItemEquipLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "ItemEquipLayer";
  static constexpr const char* kLayout = "ItemEquip.ccbi";
  static constexpr int kPanelTag = 111;
  static constexpr int kTotalLabelTag = 1;
  static constexpr int kDescriptionTag = 2;
  static constexpr int kFirstSlotIconTag = 4;
  static constexpr int kFirstSkillIconTag = 7;
  static constexpr int kListTag = 10;
  static constexpr int kNameTag = 11;
  static constexpr int kFirstSlotFrameTag = 12;
  static constexpr int kFirstSkillLevelTag = 15;
  static constexpr int kListHintTag = 18;
  static constexpr int kTowerGuideTag = 21;
  static constexpr int kSkillCount = 3;
  static constexpr float kIconSize = 75;
  static constexpr const char* kFramePicture = "Picture/PNG/UI/item_frame_%d.png";

  void loadUI() override;
  void onExit() override;
  void setGoToMatch(bool goToMatch) { goToMatch_ = goToMatch; }
  bool isGoToMatch() const { return goToMatch_; }

  void setupItemSlot();
  void setupSkill();
  void setskillPos(int index, int skillId);
  // The cost the item adds to the total; slot -1 does nothing.
  int setSlotItem(int slot, int itemId);
  // Whether the slot was emptied; the cost to take off the total goes to cost.
  bool removeSlotItem(int slot, int& cost);
  int addCellToSlot(ItemTableViewCell* cell, int slot);
  int removeCellFromSlot(ItemTableViewCell* cell);
  void doSlotChange(int slot);
  void updateTotalCost();
  void updateItemDescription(const std::string& description, const std::string& name);
  void addToTotal(int cost) { totalCost_ += cost; }
  int getTotalCost() const { return totalCost_; }
  engine::Node* getPanel() const { return panel_; }
  ItemListLayer* getItemList() const;
  // The end of the opening animation: the tutorials' turn.
  void animationComplete();
  // A deep search by tag that was never written: it finds nothing.
  engine::Node* getChildByTagDeep(int) const { return nullptr; }

  void slotItem1CallBack(engine::Object* sender);
  void slotItem2CallBack(engine::Object* sender);
  void slotItem3CallBack(engine::Object* sender);
  void buttonReturnCallBack(engine::Object* sender);
  void buttonStartCallBack(engine::Object* sender);
  void buttonSellectSkillCallBack(engine::Object* sender);
  void onPayDialogResult(CCMessage* message);

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  // The tower try: paid with crystals when no free play is left. False (and the dialog shown) when the
  // crystals do not reach.
  bool canPayTowerTry();
  bool towerTryIsPaid() const;
  void startTowerBattle();
  engine::Sprite* slotFrame(int slot) const;

  std::array<engine::Sprite*, kSkillCount> skillIcons_{};
  std::array<engine::Sprite*, 3> slotIcons_{};
  engine::Node* panel_ = nullptr;
  int totalCost_ = 0;
  bool goToMatch_ = true;
};

class ItemEquipLayerLoader : public engine::LoaderOf<ItemEquipLayer, engine::LayerLoader> {};

}  // namespace kz
