/*
 * Runs the waiting screen before a battle: it searches for an opponent, shows the rival's card and
 * starts the battle when the server says so. `loadUI` fills the player's side, then
 * `checkMatchPlayer` on entry resumes or begins the search. In player battles a timer runs beside
 * the search; if it ends first, the search is cancelled and the cancel's answer brings in a robot.
 * The state of the match lives in `BattleModle` and outlasts this layer, while `m_bMatchBreak`,
 * `leaving_` and `started_` decide what an answer or the exit still has to do.
 */
#include "Classes/Layers/Match/MatchPlayerLayer.h"

#include <algorithm>
#include <string>

#include "Classes/Config/DataFactory.h"
#include "Classes/Layers/Equip/BattleStartEvent.h"
#include "Classes/Layers/Equip/ItemPayment.h"
#include "Classes/Layers/Match/PlayerCard.h"
#include "Classes/Layers/Match/ReadyStamp.h"
#include "Classes/Layers/Match/RivalMessageLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PvpModle.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/SDKMessage.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/UserDefault.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kMaxEnergyShown = UserModle::kMaxEnergy;
constexpr int kFirstSkillIconTag = 301;
constexpr int kFirstItemIconTag = 201;
// Ladder stages where a continued ladder does not take a try.
constexpr int kLadderStageOne = 1;
constexpr int kLadderStageTwo = 2;
// The player's name as the device keeps it from the last login.
constexpr const char* kStoredName = "MyName";

ModleFactory& modles() { return *ModleFactory::shardModleFactory(); }
UserModle& user() { return *modles().modle<UserModle>(); }
BattleModle& battle() { return *modles().modle<BattleModle>(); }
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Two modes count as ladder here: entering it and going on to the next match.
bool ladderMode() { return battle().gameMode == kGameModeLadder || battle().gameMode == kGameModeLadderNext; }

}  // namespace

void MatchPlayerLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &MatchPlayerLayer::buttonReturnCallBack)
      .button("buttonStartCallBack", &MatchPlayerLayer::buttonStartCallBack)
      .button("buttonAddEnergyCallback", &MatchPlayerLayer::buttonShopOpenCallBack);
}

bool MatchPlayerLayer::registerMessages() {
  bus()->registerReceiver(this, kMsgMatchFound, nullptr, &MatchPlayerLayer::onMatchPlayerSuccess, this);
  bus()->registerReceiver(this, kMsgBattleStart, nullptr, &MatchPlayerLayer::startGame, this);
  bus()->registerReceiver(this, kMsgBattleReady, nullptr, &MatchPlayerLayer::SetRivalPlayerStart, this);
  bus()->registerReceiver(this, kMsgMatchAgain, nullptr, &MatchPlayerLayer::onPlayerExitMatch, this);
  bus()->registerReceiver(this, kMsgMatchCancelled, nullptr, &MatchPlayerLayer::ReturnSuccessOrNot, this);
  return true;
}

void MatchPlayerLayer::cleanupMessages() {
  // The cancel's answer (71) stays: leaving by it is that answer's own work.
  for (unsigned type : {kMsgMatchFound, kMsgBattleStart, kMsgBattleReady, kMsgMatchAgain})
    bus()->removeReceiver(this, type);
}

// The nodes are looked up first, since the helpers called below work on the stored pointers.
void MatchPlayerLayer::loadUI() {
  panel_ = getChildByTag(kPanelTag);
  info_ = childByTag(panel_, kInfoTag);
  levelNode_ = childByTag(info_, kLevelNodeTag);
  start_ = childByTag<engine::ControlButton>(panel_, kStartTag);
  name_ = childByTag<engine::LabelTTF>(info_, kNameTag);
  rank_ = childByTag(info_, kRankTag);
  score_ = childByTag(info_, kScoreTag);
  avatar_ = childByTag<engine::Sprite>(info_, kAvatarTag);
  ready_ = getChildByTag(kReadyTag);
  engine::Node* skills = childByTag(panel_, kSkillsTag);
  engine::Node* items = childByTag(panel_, kItemsTag);
  for (int i = 0; i < kIconCount; ++i) {
    skillIcons_[i] = childByTag<engine::Sprite>(skills, kFirstSkillIconTag + i);
    itemIcons_[i] = childByTag<engine::Sprite>(items, kFirstItemIconTag + i);
  }
  PlayerCard::setText(childByTag(levelNode_, kLevelTag), std::to_string(user().level));
  if (avatar_) ResourceUtil::replaceCCSprite(avatar_, ResourceUtil::getAvatarPath(user().headId));
  PlayerCard::setText(name_, user().name);
  PlayerCard::showRank(rank_, score_, user().rank, user().score);
  // Start stays disabled until `showRivalCard` has put up an opponent.
  if (start_) start_->setEnabled(false);
  // Hidden first because `changeSkill` only ever shows an icon; slots without a skill therefore
  // stay empty.
  for (engine::Sprite* icon : skillIcons_) {
    if (icon) icon->setVisible(false);
  }
  setSkill();
  setProps();
  energy_ = childByTag(panel_, kEnergyTag);
  // Has to come before `checkMatchPlayer`, which reads the break flag to decide whether to search
  // at all.
  checkContinueMatch();
  setUserEnerge();
  engine::Node* streak = getChildByTag(kStreakNodeTag);
  engine::Node* streakLabel = childByTag(streak, kStreakTag);
  if (streak) streak->setVisible(true);
  if (ladderMode()) {
    PlayerCard::setText(streakLabel, std::to_string(user().ladderContinueLevel));
  } else {
    PlayerCard::setText(streakLabel, std::to_string(user().pvpWinStreak));
    // A win streak of 0 hides the node. The ladder level above is shown even when it is 0.
    if (streak) streak->setVisible(user().pvpWinStreak > 0);
  }
  if (name_) ResourceUtil::ShowNameColor(name_, user().pvpWinStreak, user().rank);
}

void MatchPlayerLayer::setSkill() {
  const std::vector<int>& skills = user().getCarrySkillID();
  // Carried skills beyond the number of icons are left out, and a shorter list leaves the
  // remaining icons hidden.
  const int n = std::min(static_cast<int>(skills.size()), kIconCount);
  for (int i = 0; i < n; ++i) changeSkill(i, skills[i]);
}

void MatchPlayerLayer::changeSkill(int index, int skillId) {
  engine::Sprite* icon = index >= 0 && index < kIconCount ? skillIcons_[index] : nullptr;
  // Id 0 is an empty slot.
  if (!icon || skillId == 0) return;
  const std::string picture = modles().modle<SkillModle>()->getPictureId(skillId);
  ResourceUtil::replaceCCSprite(icon, ResourceUtil::getEntityPath(picture.c_str()),
                                engine::Rect(0, 0, kIconSize, kIconSize));
  icon->setVisible(true);
}

void MatchPlayerLayer::setProps() {
  for (int i = 0; i < kIconCount; ++i) {
    engine::Sprite* icon = itemIcons_[i];
    if (!icon) continue;
    // Hidden before the slot is read, so an empty slot, with item id 0, leaves no picture behind.
    icon->setVisible(false);
    const int item = user().getUserItemSlotData(i).itemId;
    if (item == 0) continue;
    const std::string res = DataFactory::sharedDataFactory()->getRowString(DataTable::kItem, item, "Res");
    ResourceUtil::replaceCCSprite(icon, ResourceUtil::getEntityPath(res.c_str()));
    icon->setVisible(true);
  }
}

// Breaks off matching for a player battle with less than 1 energy. The screen stays open, but the
// flag keeps the later steps from searching again.
void MatchPlayerLayer::checkContinueMatch() {
  if (!battle().isInPvpMode() || user().energy >= 1) return;
  engine::log("MatchPlayerLayer::checkContinueMatch energy is not enough");
  m_bMatchBreak = true;
  battle().opponentMatched = false;
  battle().sendMatchCancle();
}

void MatchPlayerLayer::setUserEnerge() {
  const int energy = user().energy;
  // Energy above the maximum adds no further pictures; the surplus appears only in the text. If
  // the maximum were 5, an energy of 7 would fill 5 pictures and read "+2".
  for (int k = 0; k < std::min(energy, kMaxEnergyShown); ++k) {
    if (auto* sprite = childByTag<engine::Sprite>(panel_, kFirstEnergySpriteTag + k))
      ResourceUtil::replaceCCSpriteKeepSize(sprite, kEnergyPicture);
  }
  if (energy == kMaxEnergyShown) {
    PlayerCard::setText(energy_, "MAX");
  } else if (energy > kMaxEnergyShown) {
    PlayerCard::setText(energy_, "+" + std::to_string(energy - kMaxEnergyShown));
  } else {
    // Below the maximum the label counts down to the next point, and the tick is scheduled for
    // that case only.
    energySeconds_ = user().getEnergyUpdateLeftTime();
    PlayerCard::setText(energy_, GameUtils::formatTimeForCutdownShort(energySeconds_)->getCString());
    schedule(engine::UpdateSelector(&MatchPlayerLayer::energyCutdownUpdate), kEnergyTick);
  }
}

// Collects the frame times and takes off whole seconds, keeping the rest. With 0.7 stored and a
// step of 0.5 the sum is 1.2: the countdown loses 1 second and 0.2 is carried over.
void MatchPlayerLayer::energyCutdownUpdate(float dt) {
  energyElapsed_ += dt;
  const int whole = static_cast<int>(energyElapsed_);
  energyElapsed_ -= static_cast<float>(whole);
  energySeconds_ -= whole;
  if (energySeconds_ < 0) {
    // Unscheduled before the refresh, because `setUserEnerge` may schedule the same tick again; in
    // the reverse order the new countdown would be stopped at once.
    unschedule(engine::UpdateSelector(&MatchPlayerLayer::energyCutdownUpdate));
    setUserEnerge();
    return;
  }
  PlayerCard::setText(energy_, GameUtils::formatTimeForCutdownShort(energySeconds_)->getCString());
}

void MatchPlayerLayer::onEnter() {
  ScreenLayer::onEnter();
  engine::log("MatchPlayerLayer::onEnter");
  if (ready_) ready_->setVisible(false);
  checkMatchPlayer();
}

// Record and flag are cleared together: with the flag alone, the next cancel's answer would try to
// show a robot that is no longer there.
void MatchPlayerLayer::dropRobot() {
  battle().robot = nullptr;
  battle().robotBattle = false;
}

// Chooses between a fresh search after a robot battle, the card of an opponent already matched,
// and the searching state. Only player battles then go on to the robot part below.
void MatchPlayerLayer::checkMatchPlayer() {
  BattleModle& model = battle();
  if (model.isInPvpMode() && model.robotBattle) {
    // Back from a robot battle: a fresh search.
    dropRobot();
    if (!m_bMatchBreak) {
      engine::log("MatchPlayerLayer  m_bMatchBreak = false");
      model.sendMatch();
    }
    engine::log("MatchPlayerLayer  m_bMatchBreak = ture");
  } else if (model.opponentMatched) {
    changeRivalUI();
  } else {
    RivalPlayerExit();
  }
  if (!model.isInPvpMode() || m_bMatchBreak) return;
  // Asked for early, so the robot's record can be there when the timer ends.
  if (!model.robot) BattleRequest::getInstance()->sendGetPvpRobotInfo();
  if (!model.opponentMatched) {
    engine::log("MatchPlayerLayer::getmatch = %d", model.opponentMatched ? 1 : 0);
    startRobotMatchCutDown();
  }
}

void MatchPlayerLayer::startRobotMatchCutDown() {
  scheduleOnce(engine::UpdateSelector(&MatchPlayerLayer::onMatchRobotUpdate),
               modles().modle<PvpModle>()->getPvpRobotAppearDuration());
}

void MatchPlayerLayer::stopRobotMatchCutDown() {
  unschedule(engine::UpdateSelector(&MatchPlayerLayer::onMatchRobotUpdate));
}

void MatchPlayerLayer::onMatchRobotUpdate(float) {
  // A single shot after the waiting time given by the model. If no robot record has arrived by
  // then, the search simply continues.
  stopRobotMatchCutDown();
  BattleModle& model = battle();
  if (!model.robot) {
    model.robotBattle = false;  // matching goes on
    return;
  }
  // Set before the cancel is sent, because `ReturnSuccessOrNot` uses this flag to tell a switch to
  // the robot from the player leaving.
  model.robotBattle = true;
  model.opponentMatched = false;
  model.sendMatchCancle();  // the cancel's answer brings the robot in
}

// Replaces the searching display with a rival's card, for a real opponent and a robot alike, and
// enables Start.
void MatchPlayerLayer::showRivalCard(UserProperty* record, bool playerAlone) {
  if (engine::Node* search = getChildByTag(kSearchTag)) search->setVisible(false);
  engine::NodeLoaderLibrary* library = BaseScene::getDefaultLoaderLibrary();
  library->registerNodeLoader(RivalMessageLayer::kLoaderName,
                              newAutoreleasedLoader<RivalMessageLayerLoader>());
  auto* card = dynamic_cast<RivalMessageLayer*>(
      AnimationHelper::getCCBINodeWithLoaderLibrary(library, RivalMessageLayer::kLayout, nullptr));
  // If the layout gives no card, the method stops here: an earlier card stays and Start is left as
  // it was.
  if (!card) return;
  if (rival_) rival_->removeFromParent();
  rival_ = card;
  addChild(card, 0);
  card->updateContent(record);
  // True for a robot and false for a real opponent.
  battle().setFruitgrounp(playerAlone);
  if (start_) start_->setEnabled(true);
}

void MatchPlayerLayer::changeRivalUI() {
  if (!battle().opponentMatched) return;
  showRivalCard(battle().opponent.get(), false);
  // The opponent may have got ready before the card existed; the stored flag makes up for the
  // message that came too early.
  if (rival_ && battle().battleReady) rival_->setRivalReady();
}

void MatchPlayerLayer::setMatchRobotPlayer() {
  showRivalCard(battle().robot.get(), true);
  // A robot sends no ready message, so its card is marked at once.
  if (rival_) rival_->setRivalReady();
}

void MatchPlayerLayer::RivalPlayerExit() {
  engine::log("The RivalPlayerExit");
  BattleModle& model = battle();
  // Does nothing when the player is already leaving or an opponent is matched; otherwise a new
  // search would start behind a valid match or a cancel.
  if (!leaving_ && !model.opponentMatched) {
    if (ready_) ready_->setVisible(false);
    if (rival_) {
      rival_->removeFromParent();
      rival_ = nullptr;
    }
    if (engine::Node* search = getChildByTag(kSearchTag)) search->setVisible(true);
    // A search broken off for lack of energy is not restarted, though the display still returns to
    // searching.
    if (!m_bMatchBreak) model.sendMatch();
    model.battleReady = false;
    engine::log("send Match in match layer ");
    if (start_) start_->setEnabled(false);
  }
  engine::log("RivalPlayerExit");
}

void MatchPlayerLayer::onMatchPlayerSuccess(CCMessage*) {
  // A real opponent takes precedence over the robot. Stopping the timer keeps it from cancelling
  // the match just found.
  battle().robotBattle = false;
  stopRobotMatchCutDown();
  changeRivalUI();
}

void MatchPlayerLayer::SetRivalPlayerStart(CCMessage*) {
  // The opponent may press Start while no card is shown (matching broken off for lack of energy).
  if (rival_) rival_->setRivalReady();
}

void MatchPlayerLayer::onPlayerExitMatch(CCMessage*) {
  // The wait for a robot starts anew with the new search.
  if (battle().isInPvpMode()) startRobotMatchCutDown();
  RivalPlayerExit();
}

// The same answer serves three cases. With `robotBattle` set it brings in the robot; after the
// return button it leads back to the equipment screen; after a break for lack of energy it only
// ends the matching and the screen stays.
void MatchPlayerLayer::ReturnSuccessOrNot(CCMessage* message) {
  engine::log("The ReturnSuccessOrNot");
  BattleModle& model = battle();
  if (model.robotBattle) {
    setMatchRobotPlayer();
    BattleRequest::getInstance()->sendPvpRobotStart();
    return;
  }
  const int result = DictionaryUtil(dynamic_cast<engine::Dictionary*>(message->getData())).getInt("result");
  // Any result other than 0 is a refused cancel, and the screen stays as it is.
  if (result != 0) return;
  engine::Ref<MatchPlayerLayer> keep(this);
  leaving_ = true;
  // From here on no match, ready or start message may act on a screen that is leaving.
  cleanupMessages();
  model.opponentMatched = false;
  model.battleReady = false;
  if (!m_bMatchBreak) SceneTable::shared().showScene("ItemEquipScene");
}

void MatchPlayerLayer::buttonStartCallBack(engine::Object*) {
  playSound();
  // If the items are not paid for, neither the stamp nor the ready request follows. The battle
  // itself begins only with the start message, in `startGame`.
  if (!ItemPayment::checkItemPay()) return;
  ReadyStamp::stamp(ready_);
  BattleRequest::getInstance()->sendBattlePrepare();
  engine::log("buttonstartCallBack");
}

void MatchPlayerLayer::startGame(CCMessage* message) {
  engine::Ref<MatchPlayerLayer> keep(this);
  // Everything is unregistered first, so a repeated start message cannot charge the player twice.
  bus()->removeReceiver(this);
  if (!message || message->getType() != kMsgBattleStart) return;
  // Set before the scene changes, since `onExit` reads it: without it the exit would cancel the
  // match and drop the robot needed for this battle.
  started_ = true;
  SceneTable::shared().showScene("MainScene");
  BattleModle& model = battle();
  const char* kind = "pvp";
  if (model.gameMode == kGameModePvp) {
    model.gameMode = kGameModePvpBattle;
    // A player battle costs energy, a ladder battle a try.
    user().useEnergy();
  } else {
    kind = "pvg";
    model.gameMode = kGameModeLadderBattle;
    const int stage = user().raceLevel;
    const bool continued =
        (stage == kLadderStageOne || stage == kLadderStageTwo) && user().ladderContinueLevel != 0;
    // At stage 2 with a continue level of 3 the count stays as it is; at stage 3, or with a
    // continue level of 0, a count of 5 becomes 4.
    if (!continued) --user().ladderCount;
    modles().modle<RaceModle>()->joined = false;
  }
  BattleStartEvent::send(kind);
  MainScene::startGame();
  engine::log("player start game");
}

// There are three ways out. After a break matching is already cancelled, so it goes straight to
// the main scene; with a robot it drops the robot and returns to the equipment screen; otherwise
// it sends the cancel and `ReturnSuccessOrNot` changes the scene.
void MatchPlayerLayer::buttonReturnCallBack(engine::Object*) {
  engine::Ref<MatchPlayerLayer> keep(this);
  playSound();
  engine::log("buttonReturnCallBack");
  if (m_bMatchBreak) {
    SceneTable::shared().showScene("MainScene");
  } else if (battle().robotBattle) {
    dropRobot();
    SceneTable::shared().showScene("ItemEquipScene");
  } else {
    // Tells `onExit` that the cancel is already under way and keeps `RivalPlayerExit` from
    // starting a new search meanwhile.
    leaving_ = true;
    battle().sendMatchCancle();
  }
}

void MatchPlayerLayer::buttonShopOpenCallBack(engine::Object*) {
  engine::Ref<MatchPlayerLayer> keep(this);
  playSound();
  SceneTable::shared().showScene("ShopScene", kShopEnergyTab);
}

void MatchPlayerLayer::AnswerDailog(CCMessage* message) {
  bus()->removeReceiver(this, kMsgDialogResult, &MatchPlayerLayer::AnswerDailog);
  if (!Dialog::isSure(message)) return;
  engine::Ref<MatchPlayerLayer> keep(this);
  SceneTable::shared().showScene("ShopScene");
}

void MatchPlayerLayer::changeUI() {
  if (name_) name_->setString(engine::UserDefault::shared().getStringForKey(kStoredName, ""));
}

void MatchPlayerLayer::onExit() {
  BattleModle& model = battle();
  // Covers leaving by a route that neither started the battle nor cancelled the match, such as the
  // shop button: the search is cancelled and the shared match state reset.
  if (!started_ && !leaving_) {
    model.sendMatchCancle();
    model.opponentMatched = false;
    model.battleReady = false;
  }
  // Left without a battle (the shop, the top bar, a scene change): the robot must not follow into the next
  // battle, which would build its board beside the computer's.
  if (!started_) dropRobot();
  ScreenLayer::onExit();
  // All of them, the cancel's answer too: a screen that is gone must not lead anywhere.
  ScreenLayer::cleanupMessages();
  // Both timers call into this layer, so they are stopped along with its messages.
  unschedule(engine::UpdateSelector(&MatchPlayerLayer::energyCutdownUpdate));
  stopRobotMatchCutDown();
}

}  // namespace kz
