#pragma once
// The places of the models in the registry, in the order in which they are created: a model's set-up may read
// the models made before it. Each model class names its place as `kModleSlot`; the skill model serves two
// places, the player's and the computer opponent's.

namespace kz {

enum class ModleSlot : int {
  kBattle,
  kSkill,
  kEntity,
  kRace,
  kUser,
  kPet,
  kPve,
  kSound,
  kFriendAndRank,
  kTask,
  kDailyLogin,
  kFruitGrounp,
  kGuide,
  kAISkill,
  kLevelExp,
  kShop,
  kLogin,
  kPvp,
  kNotice,
  kClientData,
  kEvent,
  kMail,
  kLadderJoinTimeLimit,
  kInvite,
  kCount
};

}  // namespace kz
