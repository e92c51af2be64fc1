#include "Classes/Layers/Battle/GameEndDialogLayer.h"

#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/LaunchOptions.h"
#include "Classes/Layers/Battle/RewardListLayer.h"
#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kLevelUpWaiting = 2;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
ModleFactory& modles() { return *ModleFactory::shardModleFactory(); }
UserModle& user() { return *modles().modle<UserModle>(); }
BattleModle& battle() { return *modles().modle<BattleModle>(); }

// The next screen after a battle, by game mode (other modes stay where they are).
struct NextScreen {
  int gameMode;
  const char* scene;
  int modeAfter;  // the game mode set after the change, 0 to keep it
};
constexpr NextScreen kNextScreens[] = {
    {kGameModePve, "PveScene", 0},
    {kGameModePvpBattle, "MatchPlayerScene", kGameModePvp},
    {kGameModeLadderBattle, "LadderResultShowScene", 0},
    {kGameModeLocal, "BattleScene", 0},
};

}  // namespace

void GameEndDialogLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonOKCallback", &GameEndDialogLayer::buttonOKCallback)
      .button("buttonCancelCallBack", &GameEndDialogLayer::buttonCancelCallback)
      .button("buttonshare", &GameEndDialogLayer::buttonshare);
}

void GameEndDialogLayer::loadUI() {
  rewardList_ = childByTag<RewardListLayer>(this, kRewardListTag);
  content_ = getChildByTag(kContentTag);
  petContainer_ = getChildByTag(kPetContainerTag);
  shareButton_ = childByTag<engine::ControlButton>(content_, kShareButtonTag);
  // Noted now: sharing sets the robot flag itself, and the opponent record outlives its battle.
  robotBattle_ = battle().robotBattle;
  if (shareButton_) {
    shareButton_->setEnabled(false);
    shareButton_->setVisible(false);
  }
}

void GameEndDialogLayer::onEnter() {
  ScreenLayer::onEnter();
  // Registered here, not in init: a dialog only read for its pictures must never hear the splash's Go.
  bus()->registerReceiver(this, kMsgUnlockGameModeGoto, nullptr, &GameEndDialogLayer::AccceptMeesageFrom,
                          this);
}

void GameEndDialogLayer::showShareButton() {
  if (!shareButton_) return;
  shareButton_->setEnabled(true);
  shareButton_->setVisible(true);
}

void GameEndDialogLayer::setLabel(engine::Node* parent, int tag, const std::string& text) {
  if (auto* label = childByTag<engine::LabelProtocol>(parent, tag)) label->setString(text);
}

void GameEndDialogLayer::applyRewards() {
  if (rewardList_ && rewardList_->getLoginCount() == user().loginCount)
    user().parseRewards(rewardList_->getRewards());
}

void GameEndDialogLayer::buttonOKCallback(engine::Object*) {
  if (done_) return;
  done_ = true;
  applyRewards();
  if (user().levelUpState == kLevelUpWaiting) {
    bus()->dispatchMessageWithType(kMsgGameOverLevelUp, this, nullptr);
    bus()->registerReceiver(this, kMsgLevelUpRewardClosed, nullptr, &GameEndDialogLayer::leave, this);
  } else {
    leave(nullptr);
  }
  user().levelUpState = 0;
}

void GameEndDialogLayer::leaveToDo() {
  cleanupMessages();
  engine::AudioEngine::getInstance()->stopBackgroundMusic(true);
  playSound(kSoundLeave);
  playSound();
  DelayMessageManager::sharedDelayMessageManager()->stop();
  DelayMessageManager::sharedDelayMessageManager()->cleanup();
}

void GameEndDialogLayer::leave(CCMessage*) {
  engine::Ref<GameEndDialogLayer> keep(
      this);  // the scene change below drops the battle and this dialog with it
  leaveToDo();
  const int mode = battle().gameMode;
  for (const NextScreen& next : kNextScreens) {
    if (next.gameMode != mode) continue;
    SceneTable::shared().showScene(next.scene);
    if (next.modeAfter) battle().gameMode = next.modeAfter;
    return;
  }
}

void GameEndDialogLayer::AccceptMeesageFrom(CCMessage*) {
  engine::Ref<GameEndDialogLayer> keep(this);
  applyRewards();
  leaveToDo();
  const int state = user().levelUpState;
  // Read once: left at 1 or 2, the next level-up outside a battle would wait for a dialog that is gone.
  user().levelUpState = 0;
  // The menu is no match-making screen: a robot left flagged would play beside the next tower battle.
  battle().robotBattle = false;
  battle().robot = nullptr;
  BaseScene* menu = SceneTable::shared().makeScene("MainScene");
  if (!menu) return;
  auto* running = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
  if (state == kLevelUpWaiting && running) {
    menu->setLevelUpMessage(running->getLevelUpMessage());
    // Without a reward list the player record's count: the popup then applies its own rewards.
    const int loginCount = rewardList_ ? rewardList_->getLoginCount() : user().loginCount;
    engine::Ref<BaseScene> next(menu);
    ScreenScene::showNow(menu);
    next->Toshow(loginCount);
    return;
  }
  ScreenScene::showNow(menu);
}

void GameEndDialogLayer::buttonshare(engine::Object*) { share(); }

void GameEndDialogLayer::share() {
  engine::log("hhhahahahah  share begin");
  gShareState = true;
  BattleModle& model = battle();
  LocalizeSystem* texts = LocalizeSystem::sharedLocalizeSystem();
  const int mode = model.gameMode;
  if (mode == kGameModePvpBattle || mode == kGameModeLadderBattle) {
    UserProperty* rival = robotBattle_ || !model.opponent ? model.robot.get() : model.opponent.get();
    if (mode == kGameModePvpBattle && model.isInPvpMode()) {
      model.robotBattle = true;
      model.sendMatchCancle();
    }
    if (rival) shareText_ = texts->getString(kPvpShareKey, rival->rank, rival->name);
  } else if (mode == kGameModePve) {
    shareText_ = texts->getString(kPveShareKey);
  }
  if (shareText_.empty()) return;
  if (const std::string address = LaunchOptions::shared().shareAddress(); !address.empty()) {
    shareText_ += " " + address;
  }
  engine::log("GameEndDialogLayer   share text = %s", shareText_.c_str());
  InterfaceAndroid::getInstance()->share(shareText_);
  // Pressed again before an answer came: the earlier press's registrations make way for this one's.
  dropShareAnswers();
  bus()->registerReceiver(this, kMsgShareDone, nullptr, &GameEndDialogLayer::shareDone, this);
  bus()->registerReceiver(this, kMsgShareAppMissing, nullptr, &GameEndDialogLayer::notInstall, this);
}

void GameEndDialogLayer::dropShareAnswers() {
  bus()->removeReceiver(this, kMsgShareDone, &GameEndDialogLayer::shareDone);
  bus()->removeReceiver(this, kMsgShareAppMissing, &GameEndDialogLayer::notInstall);
}

void GameEndDialogLayer::shareDone(CCMessage*) {
  engine::log("hhhahahahah  GameEndDialogLayer::shareDone");
  dropShareAnswers();
}

void GameEndDialogLayer::notInstall(CCMessage*) {
  engine::log("hhhahahahah  GameEndDialogLayer::notInstall()");
  dropShareAnswers();
}

}  // namespace kz
