/*
 * Finds the row's nodes by tag once, in UIload, and then fills them either from an entry of the
 * shown list (change) or from the player's own data (changeBySelf). Both return early without the
 * models they need, which leaves the row as it was. Medals and badge start hidden, so an unfilled
 * row shows neither.
 */
#include "Classes/Layers/Rank/RankViewCell.h"

#include <string>

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Rank/RankKinds.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Widgets/LevelWidget.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"

namespace kz {

namespace {
constexpr const char* kNoRank = "－－";
constexpr const char* kNoValue = "－－－－";
}  // namespace

void RankViewCell::UIload() {
  // The medals have the tags 104 to 106, in the order of the ranks 1 to 3.
  for (int i = 0; i < kMarks; ++i) {
    marks_[i] = getChildByTag(kFirstMark + i);
    setShown(marks_[i], false);
  }
  rank_ = childByTag<engine::LabelTTF>(this, kRankLabel);
  avatar_ = childByTag<engine::Sprite>(this, kAvatar);
  name_ = childByTag<engine::LabelTTF>(this, kNameLabel);
  value_ = childByTag<engine::LabelTTF>(this, kValueLabel);
  title_ = childByTag<engine::LabelTTF>(this, kValueTitle);
  badge_ = childByTag<LevelWidget>(this, kLevelBadge);
  setShown(badge_, false);
}

void RankViewCell::showMarks(int rank) {
  // Rank 2 shows marks_[1] and hides the other two; rank 0 or 4 hides all three.
  for (int i = 0; i < kMarks; ++i) setShown(marks_[i], rank == i + 1);
}

void RankViewCell::change(int index, int kind) {
  const auto* ranks = ModleFactory::shardModleFactory()->modle<FriendAndRankModle>();
  // The table may ask for an index that the list does not hold; the size check comes before the
  // access.
  if (!ranks || index < 0 || static_cast<size_t>(index) >= ranks->getShown().size()) return;
  const PlayerInfo entry = ranks->getShown()[static_cast<size_t>(index)];
  // For an unknown kind the title keeps the text it has.
  if (const RankKind* shown = RankKinds::find(kind))
    setText(title_, LocalizeSystem::sharedLocalizeSystem()->getString(shown->titleKey));
  setText(value_, RankKinds::formatValue(kind, entry.fightStrength));
  setText(name_, entry.name);
  // Another player's name is data, never a format; the account id stays out of the log.
  engine::log("temp for test");
  engine::log("%s", entry.name.c_str());
  setText(rank_, std::to_string(entry.rankPosition));
  if (badge_) {
    badge_->setLevel(entry.level);
    badge_->setVisible(true);
  }
  showMarks(entry.rankPosition);
  // The 0 stands where changeBySelf passes the player's win streak; the rank is passed in both.
  if (name_) ResourceUtil::ShowNameColor(name_, 0, entry.rankPosition);
  if (avatar_) {
    ResourceUtil::replaceCCSprite(avatar_, ResourceUtil::getAvatarPath(entry.headId));
    avatar_->setScale(kAvatarScale);
  }
}

void RankViewCell::changeBySelf(int kind) {
  const auto* ranks = ModleFactory::shardModleFactory()->modle<FriendAndRankModle>();
  const auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  if (!ranks || !user) return;
  const int rank = ranks->getNeedRank(kind);
  // Rank 0 means that the player has no place in this kind: rank and value then both show dashes
  // instead of numbers.
  setText(rank_, rank != 0 ? std::to_string(rank) : kNoRank);
  setText(value_, rank != 0 ? RankKinds::formatValue(kRankTypeFightStrength, user->fightStrength) : kNoValue);
  setText(name_, user->name);
  if (badge_) {
    badge_->setLevel(user->level);
    badge_->setVisible(true);
  }
  // 0 matches no medal, so this row shows none, even for rank 1.
  showMarks(0);
  if (name_) ResourceUtil::ShowNameColor(name_, user->pvpWinStreak, rank);
  if (avatar_) {
    ResourceUtil::replaceCCSprite(avatar_, ResourceUtil::getAvatarPath(user->headId));
    avatar_->setScale(kAvatarScale);
  }
}

}  // namespace kz
