#pragma once
// The models the board rules read, reached through the registry in one place. Every model is made at
// start-up, before any board exists.

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/SoundModle.h"

namespace kz::board {

template <typename T>
T* modle(ModleSlot slot = T::kModleSlot) {
  return ModleFactory::shardModleFactory()->modle<T>(slot);
}

inline BattleModle* battle() { return modle<BattleModle>(); }
inline EntityModle* entities() { return modle<EntityModle>(); }
// The player's skills, or the computer opponent's.
inline SkillModle* skills(bool player) {
  return modle<SkillModle>(player ? ModleSlot::kSkill : ModleSlot::kAISkill);
}

inline void playSound(int id) {
  if (SoundModle* sound = modle<SoundModle>()) sound->playMusic(id);
}

}  // namespace kz::board
