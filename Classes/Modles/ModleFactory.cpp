/*
 * Builds the model registry in two steps: a table of maker functions indexed by slot, then a pass
 * over that table that creates and initialises each model. Getting the factory does not register
 * anything, so getModle gives null until registerModle has run. Resetting an account goes through
 * the same slots and calls resetAccountData on the models already there, so pointers to them stay
 * valid.
 */
#include "Classes/Modles/ModleFactory.h"

#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/DailyLoginModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/EventModle.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/FruitGrounpModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/InviteModle.h"
#include "Classes/Modles/LadderJoinTimeLimitModle.h"
#include "Classes/Modles/LevelExpModle.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/NoticeModle.h"
#include "Classes/Modles/PetModle.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/PvpModle.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Modles/ShopModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Modles/TaskModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/LoginModle.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

constexpr size_t kPlaces = static_cast<size_t>(ModleSlot::kCount);

// Files the maker of a class under its slot; the slot is passed only when one class fills more
// than one place.
template <typename T>
void put(ModleFactory::Makers& makers, ModleSlot slot = T::kModleSlot) {
  makers[static_cast<size_t>(slot)] = &ModleFactory::makeModle<T>;
}

}  // namespace

ModleFactory::Makers ModleFactory::modleMakers() {
  // The braces set every entry to null, which is how registerModle recognises a place without a
  // maker.
  Makers makers{};
  put<BattleModle>(makers);
  put<SkillModle>(makers);
  put<EntityModle>(makers);
  put<RaceModle>(makers);
  put<UserModle>(makers);
  put<PetModle>(makers);
  put<PveModle>(makers);
  put<SoundModle>(makers);
  put<FriendAndRankModle>(makers);
  put<TaskModle>(makers);
  put<DailyLoginModle>(makers);
  put<FruitGrounpModle>(makers);
  put<GuideModle>(makers);
  // The slot is named because the default would write to the class's own place again and leave
  // this one empty.
  put<SkillModle>(makers, ModleSlot::kAISkill);  // the computer opponent's skills
  put<LevelExpModle>(makers);
  put<ShopModle>(makers);
  put<LoginModle>(makers);
  put<PvpModle>(makers);
  put<NoticeModle>(makers);
  put<ClientDataModle>(makers);
  put<EventModle>(makers);
  put<MailModle>(makers);
  put<LadderJoinTimeLimitModle>(makers);
  put<InviteModle>(makers);
  return makers;
}

ModleFactory* ModleFactory::shardModleFactory() {
  static ModleFactory* factory = [] {
    auto* made = new ModleFactory();
    made->init();
    return made;
  }();
  return factory;
}

bool ModleFactory::registerModle() { return registerModle(modleMakers()); }

bool ModleFactory::registerModle(const Makers& makers) {
  bool result = true;
  for (size_t place = 0; place < kPlaces; ++place) {
    const Maker maker = makers[place];
    if (!maker) {
      engine::log("ModleFactory::registerModle: no model for place %zu", place);
      continue;
    }
    // Stored before its init runs, so that init can already find this model and the earlier ones
    // through the registry; later places are still null then.
    modles_[place] = engine::Ref<BaseModle>::adopt(maker());
    result = modles_[place]->init();
  }
  return result;
}

void ModleFactory::cleanupModlesData() {
  for (ModleSlot slot :
       {ModleSlot::kBattle, ModleSlot::kUser, ModleSlot::kRace, ModleSlot::kEvent, ModleSlot::kMail}) {
    reset(slot);
  }
  Guider::clearGuides();
  for (ModleSlot slot : {ModleSlot::kPve, ModleSlot::kInvite}) reset(slot);
}

void ModleFactory::reset(ModleSlot slot) {
  // An empty place is skipped, so a cleanup before registration does nothing to the models.
  if (BaseModle* modle = getModle(slot)) modle->resetAccountData();
}

}  // namespace kz
