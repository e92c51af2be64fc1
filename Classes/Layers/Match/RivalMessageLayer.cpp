/*
 * Fills the opponent's card in two steps: loadUI finds the nodes and hides the ready node, then
 * updateContent writes a player record into them. Besides the record it reads the battle model, so
 * the game mode, robot flag and opponent must be set there before the call. The ready stamp comes
 * separately, through setRivalReady.
 */
#include "Classes/Layers/Match/RivalMessageLayer.h"

#include <string>

#include "Classes/Layers/Match/PlayerCard.h"
#include "Classes/Layers/Match/ReadyStamp.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserProperty.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"

namespace kz {

namespace {
constexpr engine::Color3B kRobotGrey{128, 128, 128};
}  // namespace

void RivalMessageLayer::loadUI() {
  card_ = getChildByTag(kCardTag);
  avatar_ = childByTag(card_, kAvatarTag);
  ready_ = getChildByTag(kReadyTag);
  if (ready_) ready_->setVisible(false);
}

void RivalMessageLayer::updateContent(UserProperty* rival) {
  if (!rival) return;
  BattleModle& battle = *ModleFactory::shardModleFactory()->modle<BattleModle>();
  auto* avatar = dynamic_cast<engine::Sprite*>(avatar_);
  if (avatar) {
    ResourceUtil::replaceCCSprite(avatar, ResourceUtil::getAvatarPath(rival->headId));
    if (battle.robotBattle) avatar->setColor(kRobotGrey);
  }
  PlayerCard::showRank(childByTag(card_, kRankTag), childByTag(card_, kScoreTag), rival->rank, rival->score);
  PlayerCard::setText(childByTag(card_, kNameTag), rival->name);
  PlayerCard::setText(childByTag(childByTag(card_, kLevelNodeTag), kLevelTag), std::to_string(rival->level));
  engine::Node* streak = getChildByTag(kStreakNodeTag);
  engine::Node* streakLabel = childByTag(streak, kStreakTag);
  // Both ladder modes show the opponent's raceLevel in the streak label instead of a win streak.
  const bool ladder = battle.gameMode == kGameModeLadder || battle.gameMode == kGameModeLadderNext;
  if (streak) streak->setVisible(true);
  if (ladder) {
    if (battle.opponent) PlayerCard::setText(streakLabel, std::to_string(battle.opponent->raceLevel));
  } else {
    // Outside the ladder the node stays hidden unless a non-robot rival has a streak: winStreak 3
    // shows "3", 0 keeps it hidden.
    if (streak) streak->setVisible(false);
    if (!battle.robotBattle) {
      PlayerCard::setText(streakLabel, std::to_string(rival->winStreak));
      if (streak) streak->setVisible(rival->winStreak > 0);
    }
  }
  // The colour follows streak and rank in every mode, even where the streak node is hidden.
  if (auto* name = childByTag<engine::LabelTTF>(card_, kNameTag))
    ResourceUtil::ShowNameColor(name, rival->winStreak, rival->rank);
}

void RivalMessageLayer::setRivalReady() { ReadyStamp::stamp(ready_); }

void RivalMessageLayer::setRivalName(const char* name) {
  PlayerCard::setText(childByTag(card_, kNameTag), name ? name : "");
}

}  // namespace kz
