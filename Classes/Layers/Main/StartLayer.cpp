/*
 * Fills the main menu from the player record and turns its buttons into scene changes, popups or
 * server requests. `loadUI` looks up the nodes once and keeps them for the later handlers, so it
 * has to run before the markers, `getButton` or the guides are used. Battle buttons check unlocks,
 * energy or opening hours, store the game mode in `BattleModle` and then open the next scene,
 * which relies on that shared value. Messages registered in `registerMessages` keep the energy
 * counter and the mail marker current and bring in event data and the daily login.
 */
#include "Classes/Layers/Main/StartLayer.h"

#include <string>

#include "Classes/Config/DataFactory.h"
#include "Classes/Config/DataTable.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/LaunchOptions.h"
#include "Classes/Layers/Common/Popup.h"
#include "Classes/Layers/Guide/MenuGuides.h"
#include "Classes/Layers/Invite/InviteInputLayer.h"
#include "Classes/Layers/Notice/AnnouncementLayer.h"
#include "Classes/Layers/Popups/LoginPopLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/EventModle.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/LadderJoinTimeLimitModle.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/NoticeModle.h"
#include "Classes/Modles/TaskModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/EventRequest.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/SDKMessage.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kUnlockPvp = 1;
constexpr int kNoticeTypeAnnouncement = 1;
constexpr int kFirstPage = 0;
constexpr int kEnergyTab = 0;
constexpr const char* kShareText = "フルーツパズル「ぽむぴく」で対戦しよう！ いっしょに遊んでね。";
constexpr int kFirstLoginDay = 1;
constexpr int kLastLoginDay = 7;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
ModleFactory& modles() { return *ModleFactory::shardModleFactory(); }
// Dereferenced at once, so the user model must exist before this layer is used. The other models
// are tested for null where they are fetched.
UserModle& user() { return *modles().modle<UserModle>(); }
void setGameMode(int mode) {
  if (auto* battle = modles().modle<BattleModle>()) battle->gameMode = mode;
}
int global(const char* key) {
  return DataFactory::sharedDataFactory()->getDictData(DataTable::kGlobal)->getInt(key);
}
std::string text(const char* key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }
// The returned dialog is what a caller registers as sender when it wants the answer. One button
// makes a plain notice, two make a question.
Dialog* tell(const std::string& message, int buttons = 1, engine::Dictionary* extra = nullptr) {
  return Dialog::showDialog("", message, buttons, extra);
}
void openScene(const char* name, int state = 0) { SceneTable::shared().showScene(name, state); }

// A popup over the running scene.
template <typename Loader>
void showFrontPopup(const char* loaderName, const char* file, bool backdrop) {
  PopupSpec spec;
  spec.loaderName = loaderName;
  spec.loader = newAutoreleasedLoader<Loader>();
  spec.file = file;
  spec.backdrop = backdrop;
  spec.zOrder = Popup::kFrontZOrder;
  spec.tag = Popup::kPopupTag;
  Popup::show(spec);
}

}  // namespace

// Each string has to match the callback name used in the layout. The last four belong to menu
// items and not to control buttons, hence the different binding call.
void StartLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonSingAloneCallBack", &StartLayer::buttonSingAloneCallBack)
      .button("buttonMatchCallBack", &StartLayer::buttonMatchCallBack)
      .button("buttonLadderCallBack", &StartLayer::buttonLadderCallBack)
      .button("buttonReturnCallBack", &StartLayer::buttonReturnCallBack)
      .button("buttonSettingCallBack", &StartLayer::buttonSettingCallBack)
      .button("buttonSystemSetCallBack", &StartLayer::buttonSystemSetCallBack)
      .button("buttonOneCallBack", &StartLayer::buttonOneCallBack)
      .button("buttonTwoCallBack", &StartLayer::buttonTwoCallBack)
      .button("buttonThreeCallBack", &StartLayer::buttonThreeCallBack)
      .button("buttonFourCallBack", &StartLayer::buttonFourCallBack)
      .button("buttonShopCallBack", &StartLayer::buttonShopCallBack)
      .button("buttonMailCallBack", &StartLayer::buttonMailCallBack)
      .button("buttonAnnouncementCallBack", &StartLayer::buttonAnnouncementCallBack)
      .button("buttonInviteCallback", &StartLayer::buttonInviteCallback)
      .button("buttonShareCallback", &StartLayer::buttonShareCallback)
      .menuItem("buttonMoneyAddCallBack", &StartLayer::buttonMoneyAddCallBack)
      .menuItem("buttonShopMoneyAddCallBack", &StartLayer::buttonShopMoneyAddCallBack)
      .menuItem("buttonSizeCallBack", &StartLayer::buttonSizeCallBack)
      .menuItem("buttonHegemonyCallBack", &StartLayer::buttonHegemonyCallBack);
}

bool StartLayer::registerMessages() {
  // Drops a dialog answer this layer may still be waiting for. Dialog results and the daily-login
  // result are not registered here: `buttonMatchCallBack` and `dayLogin` add them when they are
  // needed.
  bus()->removeReceiver(this, kMsgDialogResult);
  bus()->registerReceiver(this, kMsgUserInfoChanged, nullptr, &StartLayer::onUserInfoChanged, this);
  bus()->registerReceiver(this, kMsgNewMail, nullptr, &StartLayer::onNewMail, this);
  bus()->registerReceiver(this, kMsgEventDataReady, nullptr, &StartLayer::onGetEvent, this);
  bus()->registerReceiver(this, kMsgStartDailyLogin, nullptr, &StartLayer::dayLogin, this);
  return true;
}

// Turns a layout tag into an index: 401 gives 0, 406 gives 5 and 409 gives 8, while 410 is out of
// range and gives null. Null also comes back for a button the layout does not contain, so callers
// check the result.
engine::ControlButton* StartLayer::getButton(int tag) const {
  const int index = tag - kFirstButton;
  return index >= 0 && index < kButtonCount ? buttons_[index] : nullptr;
}

// The two nodes are alternatives: one is hidden whenever the other is shown.
void StartLayer::showMailMarker(bool newMail) {
  if (noMailLook_) noMailLook_->setVisible(!newMail);
  if (newMailMarker_) newMailMarker_->setVisible(newMail);
}

// The label is looked up anew on each call, and a label missing from the layout is skipped.
void StartLayer::showCounter(int tag, int value) {
  if (auto* label = childByTag<engine::LabelProtocol>(getChildByTag(kContainer), tag)) {
    label->setString(std::to_string(value));
  }
}

void StartLayer::loadUI() {
  engine::Node* container = getChildByTag(kContainer);
  UserModle& player = user();
  noMailLook_ = childByTag(container, kNoMailLook);
  newMailMarker_ = childByTag(container, kNewMailMarker);
  const auto* mail = modles().modle<MailModle>();
  // Needs both marker pointers set above. Without a mail model the no-mail look is shown.
  showMailMarker(mail && mail->getisHaveNewMail());
  // Must run before the unlock checks below, which fetch their buttons through `getButton`.
  for (int i = 0; i < kButtonCount; ++i)
    buttons_[i] = childByTag<engine::ControlButton>(container, kFirstButton + i);

  nameLabel_ = childByTag<engine::LabelTTF>(container, kNameLabel);
  if (nameLabel_) nameLabel_->setString(player.name);
  avatar_ = childByTag<engine::Sprite>(container, kAvatar);
  if (avatar_) {
    ResourceUtil::replaceCCSprite(avatar_, ResourceUtil::getAvatarPath(player.headId));
    avatar_->setScale(kAvatarScale);
  }
  if (nameLabel_) ResourceUtil::ShowNameColor(nameLabel_, player.pvpWinStreak, player.rank);

  showCounter(kFreeTowerLabel, player.getPveFreeTimes());
  showCounter(kEnergyLabel, player.energy);
  showCounter(kLadderLabel, player.ladderCount);

  // Only the looks of the two states are exchanged; the button is not disabled here. A tap still
  // reaches `buttonMatchCallBack`, which tells the player the floor and level required. The ladder
  // button below works the same way.
  if (!player.isPvpEnable()) {
    if (auto* button = getButton(kPvpButton)) {
      GameUtils::swapControlButtonState(button, engine::Control::kStateDisabled,
                                        engine::Control::kStateNormal);
    }
  }
  if (!player.isLadderEnable()) {
    if (auto* button = getButton(kLadderButton)) {
      GameUtils::swapControlButtonState(button, engine::Control::kStateDisabled,
                                        engine::Control::kStateNormal);
    }
  }

  if (const int notice = player.unlockTip) {
    // Cleared as soon as it is read, so the splash is not played again when the menu is next
    // loaded.
    player.unlockTip = 0;
    engine::Node* holder =
        childByTag(container, notice == kUnlockPvp ? kPvpUnlockHolder : kLadderUnlockHolder);
    engine::Node* splash =
        AnimationHelper::createSfxNodeFromCCBI(kUnlockAnimation, nullptr, AnimationHelper::kDefaultTimeline);
    // The splash is attached only if the layout has the holder and the animation could be read.
    if (holder && splash) holder->addChild(splash);
  }

  if (engine::Node* tasks = childByTag(container, kTaskMarker)) {
    const auto* taskModle = modles().modle<TaskModle>();
    const int done = taskModle ? taskModle->getNormalTasksCompleteCount() : 0;
    // With no finished task, or no task model, the whole marker is hidden, though its number is
    // still set to 0.
    tasks->setVisible(done >= 1);
    if (auto* count = childByTag<engine::LabelProtocol>(tasks, kTaskCount))
      count->setString(std::to_string(done));
  }
  engine::log("add children finish");
}

void StartLayer::onEnter() {
  ScreenLayer::onEnter();
  auto* notices = modles().modle<NoticeModle>();
  // The shown flag lives in the model and not in this layer, so coming back to the menu does not
  // open the announcements again. The announcement button ignores the flag.
  if (notices && !notices->isShown() && notices->hasNoticeOfType(kNoticeTypeAnnouncement)) {
    notices->setShown(true);
    ShowEveryOne();
  }
  playSound(kMenuMusic);
}

// Hands over the buttons with tags 401, 405 and 406, which is why `loadUI` must have filled the
// array by now.
void StartLayer::animationComplete() {
  MenuGuides::startOnMainMenu(getButton(kTaskButton), getButton(kTowerButton), getButton(kPvpButton));
}

void StartLayer::onExit() {
  // The guides were given pointers to this layer's buttons, so they are ended before the layer
  // itself exits.
  MenuGuides::leaveMainMenu();
  ScreenLayer::onExit();
}

void StartLayer::buttonSingAloneCallBack(engine::Object*) {
  playSound();
  setGameMode(kGameModePve);
  openScene("PveScene");
  // The click is reported only while player battles are still locked.
  if (!user().isPvpEnable()) {
    engine::Ref<engine::Dictionary> data = engine::Dictionary::create();
    data->setObject(engine::String::create("singal button click"), "buttonclick");
    data->setObject(engine::String::create(user().name), "uid");
    SDKMessage::getInstance()->StatisticsMessage("chosetowergame", data);
  }
  engine::log("buttonSingAloneCallBack");
}

// The lock is checked before the energy, and the game mode is changed only when both checks pass,
// so a refused tap leaves the mode alone.
void StartLayer::buttonMatchCallBack(engine::Object*) {
  playSound();
  if (!user().isPvpEnable()) {
    tell(LocalizeSystem::sharedLocalizeSystem()->getString("UIUnlockPvpModle", global("UnlockPvpReqFloor"),
                                                           global("UnlockPvpReqLevel")));
    return;
  }
  // One point of energy is enough to go on. It is not spent here but when the battle starts, in
  // `MatchPlayerLayer::startGame`.
  if (user().energy < 1) {
    Dialog* dialog = tell(text("-3001"), 2, engine::Dictionary::create());
    // Registered for this dialog as sender, so that the answer to another dialog is not taken as a
    // wish to open the shop.
    if (dialog)
      bus()->registerReceiver(this, kMsgDialogResult, dialog, &StartLayer::LadderDialogResult, this);
    return;
  }
  setGameMode(kGameModePvp);
  openScene("ItemEquipScene");
}

// Answers the energy question asked by `buttonMatchCallBack`, in spite of its name. It unregisters
// first, so a second question can register again without doubling the receiver, and treats a
// missing or mistyped "sure" as no.
void StartLayer::LadderDialogResult(CCMessage* message) {
  bus()->removeReceiver(this, kMsgDialogResult, &StartLayer::LadderDialogResult);
  auto* answer = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* sure = answer ? dynamic_cast<engine::Bool*>(answer->objectForKey("sure")) : nullptr;
  if (sure && sure->getValue()) openScene("ShopScene", kEnergyTab);
}

void StartLayer::buttonLadderCallBack(engine::Object*) {
  if (!user().isLadderEnable()) {
    tell(LocalizeSystem::sharedLocalizeSystem()->getString(
        "UIUnlockLadderModle", global("UnlockRaceReqFloor"), global("UnlockRaceReqLevel")));
    return;
  }
  playSound();
  setGameMode(kGameModeLadder);
  // A level of 0 means no ladder is in progress, so the player goes to the join screen. The
  // opening hours below are checked only for a ladder being continued.
  if (user().ladderContinueLevel == 0) {
    openScene("LadderJoinInfoScene");
  } else {
    const auto* hours = modles().modle<LadderJoinTimeLimitModle>();
    const int hour = engine::Clock::localHour();
    // If the current hour is closed, the notice names the next time from the same model. Without
    // that model no time limit applies.
    if (hours && !hours->isTimeEnable(hour)) {
      tell(LocalizeSystem::sharedLocalizeSystem()->getString("ttts", hours->getNextTime(hour)));
      return;
    }
    setGameMode(kGameModeLadder);
    openScene("ItemEquipScene");
  }
  engine::log("buttonLadderCallBack2");
}

void StartLayer::buttonReturnCallBack(engine::Object*) {
  openScene("RankScene");
  playSound();
}

void StartLayer::buttonSettingCallBack(engine::Object*) {
  playSound();
  openScene("SettingScene");
}

void StartLayer::buttonSystemSetCallBack(engine::Object*) {
  openScene("SystemSetScene");
  playSound();
}

void StartLayer::buttonOneCallBack(engine::Object*) {
  playSound();
  openScene("TaskScene");
}

void StartLayer::buttonTwoCallBack(engine::Object*) {
  playSound();
  playSound();
  engine::log("hello %s", "buttonTwoCallBack");
  // The loading widget stays up until the event data message reaches `onGetEvent`, which hides it.
  LoadingWidget::showLoadingWidget();
  EventRequest::sharedEventRequest()->sendGetEventData();
}

void StartLayer::onGetEvent(CCMessage*) {
  // Hidden before the result is looked at, so that neither outcome leaves the menu covered.
  LoadingWidget::hideLoadingWidget();
  const auto* events = modles().modle<EventModle>();
  if (events && events->getEvent()) {
    openScene("EventScene");
  } else {
    tell(text("UIEventNotStart"));
  }
}

// The rank scene is made the director's target in the hold state before the first page is
// requested, unlike the other buttons, which open their scene directly.
void StartLayer::buttonThreeCallBack(engine::Object*) {
  SceneDirector* director = SceneDirector::sharedSceneDirector();
  director->setTargetScene(SceneTable::shared().makeScene("RankScene"));
  director->setState(SceneDirector::kStateHold);
  director->setStart();
  if (auto* ranks = modles().modle<FriendAndRankModle>()) {
    // Old entries are cleared before the first page is requested. The fight-strength ranking has a
    // request of its own; the others share one that carries the rank type.
    ranks->ClearByRankTypeChange();
    if (ranks->rankType == kRankTypeFightStrength) {
      UserRequest::sharedUserRequest()->sendGetToplist(kFirstPage);
    } else {
      UserRequest::sharedUserRequest()->sendOtherToplist(kFirstPage, ranks->rankType);
    }
  }
  playSound();
}

void StartLayer::buttonFourCallBack(engine::Object*) { InterfaceAndroid::getInstance()->showNewApp(); }

void StartLayer::buttonShopCallBack(engine::Object*) {
  playSound();
  openScene("ShopScene", kEnergyTab);
}

void StartLayer::buttonMailCallBack(engine::Object*) {
  playSound();
  const auto* mail = modles().modle<MailModle>();
  // Tells the server how many mails are already held: with 12 in the model it sends 12, and
  // without a model 0. The request goes out before the mail scene opens.
  UserRequest::sharedUserRequest()->sendMailListget(mail ? static_cast<int>(mail->getMailSize()) : 0);
  openScene("MailScene");
}

void StartLayer::buttonAnnouncementCallBack(engine::Object*) {
  playSound();
  ShowEveryOne();
}

void StartLayer::buttonInviteCallback(engine::Object*) {
  playSound();
  showInvite();
}

// Without a page address the invitation stands alone; otherwise the address follows it after one
// space.
std::string StartLayer::shareText() {
  const std::string page = LaunchOptions::shared().shareAddress();
  return page.empty() ? kShareText : std::string(kShareText) + " " + page;
}

void StartLayer::buttonShareCallback(engine::Object*) { InterfaceAndroid::getInstance()->share(shareText()); }

void StartLayer::ShowEveryOne() {
  // Shown without a backdrop, unlike the invite popup below.
  showFrontPopup<AnnouncementLayerLoader>(AnnouncementLayer::kLoaderName, "Announce.ccbi", false);
}

void StartLayer::showInvite() {
  showFrontPopup<InviteInputLayerLoader>(InviteInputLayer::kLoaderName, InviteInputLayer::kLayout, true);
}

void StartLayer::buttonMoneyAddCallBack(engine::Object*) {
  playSound();
  engine::log("ButtonMoneyAddCallBack");
}
void StartLayer::buttonShopMoneyAddCallBack(engine::Object*) {
  playSound();
  engine::log("ButtonShopMoneyAddCallBack");
}
void StartLayer::buttonSizeCallBack(engine::Object*) {
  playSound();
  engine::log("buttonSizeCallBack");
}
void StartLayer::buttonHegemonyCallBack(engine::Object*) {
  playSound();
  engine::log("buttonHegemonyCallBack");
}
void StartLayer::buttonLoginCallBack(engine::Object*) {}

// Only the energy counter is redrawn; the other counters keep the values `loadUI` gave them.
void StartLayer::onUserInfoChanged(CCMessage*) { showCounter(kEnergyLabel, user().energy); }

// This only switches the marker on. It goes off when `loadUI` next runs and finds no new mail.
void StartLayer::onNewMail(CCMessage*) { showMailMarker(true); }

void StartLayer::dayLogin(CCMessage*) {
  const int day = user().dayLoginIndex;
  // Days 1 to 7 are valid and open the popup at once. Any other value, such as 0, means waiting
  // for the daily-login result.
  if (day >= kFirstLoginDay && day <= kLastLoginDay) {
    showDayLogin();
  } else {
    bus()->registerReceiver(this, kMsgDailyLoginResult, nullptr, &StartLayer::onDailyLoginResult, this);
  }
}

void StartLayer::onDailyLoginResult(CCMessage*) {
  // Registered for a single answer, so a later result does not open the popup again.
  bus()->removeReceiver(this, kMsgDailyLoginResult, &StartLayer::onDailyLoginResult);
  showDayLogin();
}

void StartLayer::showDayLogin() { LoginPopLayer::showIn(this); }

void StartLayer::showUnLockTip() {
  UserModle& player = user();
  const int notice = player.unlockTip;
  // Cleared before the message is sent, so a receiver that looks at the record finds no pending
  // notice; the value travels in the message. `loadUI` empties the same field, so whichever runs
  // first gets the notice.
  player.unlockTip = 0;
  bus()->dispatchMessageWithType(kMsgPlayUnlockGameModeSplash, bus()->getBusObject(), bus()->getBusObject(),
                                 engine::Integer::create(notice));
}

}  // namespace kz
