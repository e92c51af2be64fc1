#pragma once
// The end-of-battle dialog: shows the result and the rewards over the battle screen, shares a win through
// the phone's share app, holds back the rewards and the level-up popup until the player leaves, and leads
// to the next screen of the game mode. The variants (tower, PvP, ladder, final, offline) derive from it and
// only fill in their texts in `setWin` or change Cancel. Which layout and class a battle gets is the end
// dialog table (EndDialogTable).
//
// Owned by the battle screen's popup container. Its bus handlers are registered while it is in the running
// scene and all dropped when it leaves it, so a dialog that is read and dropped (preloading), or left
// behind by a scene change, never reacts to a later message.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class ControlButton;
}  // namespace engine

namespace kz {

class RewardListLayer;

class GameEndDialogLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "GameEndDialogLayer";
  static constexpr int kContentTag = 101;
  static constexpr int kShareButtonTag = 102;
  static constexpr int kRewardListTag = 4;
  static constexpr int kPetContainerTag = 3;
  static constexpr int kLosePetContainerTag = 21;
  static constexpr int kSoundLeave = 4;
  static constexpr const char* kPvpShareKey = "UISharePvpText";
  static constexpr const char* kPveShareKey = "UISharePveText";

  void loadUI() override;
  virtual void setWin(bool won) { won_ = won; }
  virtual void buttonOKCallback(engine::Object* sender);
  virtual void buttonCancelCallback(engine::Object* /*sender*/) {}
  void buttonshare(engine::Object* sender);

  void share();
  void shareDone(CCMessage* message);
  void notInstall(CCMessage* message);
  // Every registration dropped, the music stopped, the leaving sounds, the delayed messages discarded.
  void leaveToDo();
  // leaveToDo, then the next screen of the game mode.
  void leave(CCMessage* message);
  // The unlock splash's Go (bus 124): the rewards, then the main menu.
  void AccceptMeesageFrom(CCMessage* message);

  void onEnter() override;
  bool registerMessages() override { return true; }

  bool isWin() const { return won_; }
  bool isDone() const { return done_; }
  const std::string& getShareText() const { return shareText_; }
  engine::ControlButton* getShareButton() const { return shareButton_; }
  engine::Node* getContent() const { return content_; }
  RewardListLayer* getRewardList() const { return rewardList_; }
  engine::Node* getPetContainer() const { return petContainer_; }
  engine::Node* getLosePetContainer() const { return getChildByTag(kLosePetContainerTag); }

 protected:
  void bind(ScreenBindings& bindings) override;
  // Shows and enables the share button (when the layout has one).
  void showShareButton();
  // The localized text into the label child of the parent (nothing without one).
  static void setLabel(engine::Node* parent, int tag, const std::string& text);
  // The rewards of the list to the player, unless a login since the list was filled brought them already.
  void applyRewards();
  // The share app's two answers no longer awaited.
  void dropShareAnswers();

 private:
  std::string shareText_;
  engine::ControlButton* shareButton_ = nullptr;
  engine::Node* content_ = nullptr;
  RewardListLayer* rewardList_ = nullptr;
  engine::Node* petContainer_ = nullptr;
  bool won_ = false;
  bool done_ = false;
  bool robotBattle_ = false;  // the battle was against the robot
};

class GameEndDialogLayerLoader : public engine::LoaderOf<GameEndDialogLayer, engine::LayerLoader> {};

}  // namespace kz
