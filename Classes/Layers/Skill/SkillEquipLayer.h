#pragma once
// The skill screen ("SkillEquip.ccbi"): the three carried-skill slots, the list of the skills the player
// can see, and the skill in focus with its buttons to learn it for crystal, to level it up with gold and
// books or with crystal, and to open the level-up screen. Every answer that changes skills rebuilds the
// screen in a new scene that remembers the slots and the focus; leaving sends the slots and goes back to
// the equipment screen. Owned by the skill scene's content layer; its nodes are plain pointers into its
// own tree.

#include <array>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

namespace kz {

class skillList;

class SkillEquipLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "SkillEquipLayer";
  static constexpr const char* kLayout = "SkillEquip.ccbi";
  static constexpr int kSlotCount = 3;
  static constexpr int kPanel = 11;
  static constexpr int kFirstSlotIcon = 201;
  static constexpr int kFirstSlotLevel = 801;
  static constexpr int kFirstSlotButton = 101;
  static constexpr int kFocusIcon = 204;
  static constexpr int kFruitIcon = 205;
  static constexpr int kName = 501;
  static constexpr int kDescription = 601;
  static constexpr int kLevel = 401;
  static constexpr int kLevelUpButton = 211;
  static constexpr int kUnlockButton = 213;
  static constexpr int kDetailButton = 212;
  static constexpr int kCrystalPanel = 21;
  static constexpr int kCrystalButton = 12;
  static constexpr int kCrystalPrice = 13;
  static constexpr int kList = 301;
  static constexpr int kSpare = 71;

  bool init() override;
  bool registerMessages() override;
  void onEnter() override;
  // The game-mode tour goes on once the screen is up.
  void animationComplete();
  void loadUI() override;

  void getSkillMessage();
  void setMessageByRemember(int first, int second, int third, int focus);
  void changeMessage(int skillId);
  void choseButton(int skillId);
  void AnswerSellectbutton(int skillId, int slot, bool show);
  void getSkillSellectByChild(int skillId);
  bool isHaveSellect(int skillId) const;
  // A list cell was touched: the skill comes into focus, into a free slot, or up for learning.
  void chooseFromList(int skillId);
  void creattimewait();
  void removetimewait();

  void buttonCrystalCallBack(engine::Object* sender);
  void buttonlevelupCallBack(engine::Object* sender);
  void buttonLockCallBack(engine::Object* sender);
  void buttonDetailCallBack(engine::Object* sender);
  void buttonSellectCallBack(engine::Object* sender);
  void buttonReturnCallBack(engine::Object* sender);

  void playerLeave(CCMessage* message);
  void acceptunlockMessage(CCMessage* message);
  void acceptDailogMessage(CCMessage* message);
  void acceptLockByServer(CCMessage* message);
  void acceptLevelupDailogMessage(CCMessage* message);
  void acceptMessage(CCMessage* message);
  void onPayDialogResult(CCMessage* message);

  int getSlot(int index) const { return slots_[index]; }
  int getFocus() const { return focus_; }
  bool isUsingCrystal() const { return useCrystal_; }
  bool isLevelUpPending() const { return levelUpPending_; }
  skillList* getList() const { return list_; }
  engine::Node* panelChild(int tag) const;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void slotShown(int slot, int skillId);
  void crystalLevelUp(bool fromPopup);
  // A new skill scene in place of this one, remembering the slots and the focus.
  void rebuild(const std::array<int, kSlotCount>& slots, int focus, bool unlockAnimation);

  std::array<int, kSlotCount> slots_{};
  int focus_ = 0;
  bool useCrystal_ = false;
  bool skipNextDialog_ = false;
  // A level-up answer is out: further presses would ask again for the skill being replaced.
  bool levelUpPending_ = false;
  skillList* list_ = nullptr;
};

class SkillEquipLayerLoader : public engine::LoaderOf<SkillEquipLayer, engine::LayerLoader> {};

}  // namespace kz
