#pragma once
// The main menu ("StartScreen.ccbi"): the player's name, avatar and counters, and the buttons to every other
// part of the game (tower, player battle, ladder, tasks, events, ranks, shop, mail, settings, invitations,
// announcements, sharing). It applies the unlock rules of the battle modes, shows the new-mail and
// finished-task markers and plays the menu music. Owned by the main scene's content layer; its fields are
// plain pointers into its own tree.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace kz {

class StartLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "StartLayer";
  static constexpr const char* kLayout = "StartScreen.ccbi";
  static constexpr const char* kUnlockAnimation = "unlock.ccbi";
  static constexpr int kContainer = 101;
  static constexpr int kNameLabel = 801;
  static constexpr int kAvatar = 901;
  static constexpr int kNoMailLook = 202;
  static constexpr int kNewMailMarker = 201;
  static constexpr int kFirstButton = 401;
  static constexpr int kButtonCount = 9;
  static constexpr int kTaskButton = 401;
  static constexpr int kTowerButton = 405;
  static constexpr int kPvpButton = 406;
  static constexpr int kLadderButton = 407;
  static constexpr int kFreeTowerLabel = 1001;
  static constexpr int kEnergyLabel = 1002;
  static constexpr int kLadderLabel = 1003;
  static constexpr int kPvpUnlockHolder = 501;
  static constexpr int kLadderUnlockHolder = 502;
  static constexpr int kTaskMarker = 600;
  static constexpr int kTaskCount = 601;
  static constexpr float kAvatarScale = 0.65f;
  static constexpr int kMenuMusic = 4;

  bool registerMessages() override;
  void loadUI() override;
  void onEnter() override;
  void onExit() override;
  // The end of the opening timeline: the menu tutorials' turn.
  void animationComplete();

  void buttonSingAloneCallBack(engine::Object* sender);
  void buttonMatchCallBack(engine::Object* sender);
  void buttonLadderCallBack(engine::Object* sender);
  void buttonReturnCallBack(engine::Object* sender);
  void buttonSettingCallBack(engine::Object* sender);
  void buttonSystemSetCallBack(engine::Object* sender);
  void buttonOneCallBack(engine::Object* sender);
  void buttonTwoCallBack(engine::Object* sender);
  void buttonThreeCallBack(engine::Object* sender);
  void buttonFourCallBack(engine::Object* sender);
  void buttonShopCallBack(engine::Object* sender);
  void buttonMailCallBack(engine::Object* sender);
  void buttonAnnouncementCallBack(engine::Object* sender);
  void buttonInviteCallback(engine::Object* sender);
  void buttonShareCallback(engine::Object* sender);
  void buttonMoneyAddCallBack(engine::Object* sender);
  void buttonShopMoneyAddCallBack(engine::Object* sender);
  void buttonSizeCallBack(engine::Object* sender);
  void buttonHegemonyCallBack(engine::Object* sender);
  void buttonLoginCallBack(engine::Object* sender);

  void onUserInfoChanged(CCMessage* message);
  void onNewMail(CCMessage* message);
  void onGetEvent(CCMessage* message);
  // The daily-login popup over the menu, once the day is known.
  void dayLogin(CCMessage* message);
  void onDailyLoginResult(CCMessage* message);
  // Plays the unlock splash of the notice the player record holds, and clears the notice.
  void showUnLockTip();
  void LadderDialogResult(CCMessage* message);

  engine::ControlButton* getButton(int tag) const;
  // What the share button sends: the invitation and the store page.
  static std::string shareText();

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void showMailMarker(bool newMail);
  void showCounter(int tag, int value);
  static void ShowEveryOne();
  static void showInvite();
  void showDayLogin();

  engine::LabelTTF* nameLabel_ = nullptr;
  engine::Sprite* avatar_ = nullptr;
  engine::Node* noMailLook_ = nullptr;
  engine::Node* newMailMarker_ = nullptr;
  engine::ControlButton* buttons_[kButtonCount] = {};
};

class StartLayerLoader : public engine::LoaderOf<StartLayer, engine::LayerLoader> {};

}  // namespace kz
