/*
 * Fills the level-up popup and, on OK, writes what it showed into the player record. The caller's
 * setters keep level, experience, rewards and a login stamp in the object and paint the labels
 * that loadUI has looked up, so loadUI has to run before setlevel and setreward for anything to
 * appear. OK compares the stamp with the record, stores the values, announces the closing on the
 * bus and removes the popup. Sharing is a side path: it registers for two possible answers, and
 * either one ends in shareAnswered.
 */
#include "Classes/Layers/Popups/LevelUpRewardLayer.h"

#include <string>

#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Writes the amount with a leading star, so 50 reads "*50", and reveals label and icon together.
// Null nodes are skipped.
void showAmount(engine::Node* label, engine::Node* icon, int amount) {
  if (auto* text = dynamic_cast<engine::LabelProtocol*>(label)) text->setString("*" + std::to_string(amount));
  if (label) label->setVisible(true);
  if (icon) icon->setVisible(true);
}

std::string shareText(const std::string& name, int level) {
  return name + "のLvが" + std::to_string(level) +
         "になりました。とてもおもしろいパズルゲームなので一緒にプレイしませんか？";
}

}  // namespace

void LevelUpRewardLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &LevelUpRewardLayer::buttonOKCallback)
      .button("buttonshare", &LevelUpRewardLayer::buttonshare);
}

void LevelUpRewardLayer::setlevel(int level) {
  level_ = level;
  if (levelLabel_) levelLabel_->setString(std::to_string(level));
}

// Keeps the list for OK to apply later and shows the two kinds the panel has room for. A record
// {"Type": 6, "Value": 5, "Number": 1} shows "*5" beside the energy icon; other types show nothing
// but stay in the list for the player record. With two records of one type the later amount
// stands. Null drops the kept list and leaves the labels alone.
void LevelUpRewardLayer::setreward(engine::Array* rewards) {
  rewards_ = rewards;
  if (!rewards) return;
  for (size_t i = 0; i < rewards->count(); ++i) {
    auto* entry = dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(i));
    if (!entry) continue;
    const DictionaryUtil reward(entry);
    // Energy counts by its value, gold by its number, as the server sends them.
    switch (reward.getInt("Type")) {
      case kRewardEnergy:
        showAmount(energyLabel_, energyIcon_, reward.getInt("Value"));
        break;
      case kRewardGold:
        showAmount(goldLabel_, goldIcon_, reward.getInt("Number"));
        break;
      default:
        break;
    }
  }
}

void LevelUpRewardLayer::loadUI() {
  // The level label hangs under its own holder, tag 101; the amounts, icons and buttons hang under
  // the panel, tag 102.
  levelLabel_ = childByTag<engine::LabelProtocol>(getChildByTag(kLevelHolder), kLevelLabel);
  engine::Node* panel = getChildByTag(kPanel);
  goldLabel_ = childByTag(panel, kGoldLabel);
  energyLabel_ = childByTag(panel, kEnergyLabel);
  goldIcon_ = childByTag(panel, kGoldIcon);
  energyIcon_ = childByTag(panel, kEnergyIcon);
  // Hidden until setreward finds a matching record, so a level that brings no gold shows neither
  // gold icon nor number.
  for (engine::Node* node : {goldLabel_, energyLabel_, goldIcon_, energyIcon_}) {
    if (node) node->setVisible(false);
  }
  okButton_ = childByTag(panel, kOkButton);
  shareButton_ = childByTag(panel, kShareButton);
  raiseControls({okButton_, shareButton_});
  engine::log("add children finish");
}

void LevelUpRewardLayer::onEnter() {
  ScreenLayer::onEnter();
  makeModal();
  playSound(kSoundJingle);
}

void LevelUpRewardLayer::buttonOKCallback(engine::Object*) {
  engine::log("buttonOKCallback  level up");
  engine::AudioEngine::getInstance()->stopBackgroundMusic(true);
  playSound(kMenuMusic);
  auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  // A new login since the popup was shown has brought a fresh record: nothing of this popup applies to it.
  if (user && user->loginCount == loginStamp_) {
    user->level = level_;
    user->exp = exp_;
    user->parseRewards(rewards_.get());
  }
  // Removal may drop the last reference to this layer, so it is held until the method returns. The
  // bus message goes out first, while the popup is still in the tree.
  engine::Ref<LevelUpRewardLayer> keep(this);
  bus()->dispatchMessageWithType(kMsgLevelUpRewardClosed, this, nullptr);
  removeFromParentAndCleanup(true);
}

void LevelUpRewardLayer::buttonshare(engine::Object*) {
  auto& modles = *ModleFactory::shardModleFactory();
  if (auto* battle = modles.modle<BattleModle>(); battle && battle->isInPvpMode()) {
    battle->robotBattle = true;
    battle->sendMatchCancle();
  }
  engine::log("level up share");
  const auto* user = modles.modle<UserModle>();
  InterfaceAndroid::getInstance()->share(shareText(user ? user->name : "", level_));
  // A second press before the answer registers nothing more.
  if (!bus()->isRegisterReceiver(this, kMsgShareDone, nullptr, &LevelUpRewardLayer::shareDone, this))
    bus()->registerReceiver(this, kMsgShareDone, nullptr, &LevelUpRewardLayer::shareDone, this);
  if (!bus()->isRegisterReceiver(this, kMsgShareAppMissing, nullptr, &LevelUpRewardLayer::notInstall, this))
    bus()->registerReceiver(this, kMsgShareAppMissing, nullptr, &LevelUpRewardLayer::notInstall, this);
}

void LevelUpRewardLayer::shareDone(CCMessage*) { shareAnswered(); }

void LevelUpRewardLayer::notInstall(CCMessage*) { shareAnswered(); }

// Common end of both answers: the share button goes, and both receivers are removed because only
// one of the two answers is needed.
void LevelUpRewardLayer::shareAnswered() {
  if (shareButton_) shareButton_->setVisible(false);
  // OK stands alone now: it moves to the middle of the panel rather than stay beside a gap.
  if (okButton_) okButton_->setPositionX(0);
  bus()->removeReceiver(this, kMsgShareDone, &LevelUpRewardLayer::shareDone);
  bus()->removeReceiver(this, kMsgShareAppMissing, &LevelUpRewardLayer::notInstall);
}

}  // namespace kz
