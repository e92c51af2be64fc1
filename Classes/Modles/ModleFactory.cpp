#include "Classes/Modles/ModleFactory.h"

#include "Classes/Modles/ModleHooks.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

constexpr size_t kPlaces = static_cast<size_t>(ModleSlot::kCount);

// Filled while the library loads, before anything can ask for the registry.
std::array<ModleFactory::Maker, kPlaces>& makers() {
  static std::array<ModleFactory::Maker, kPlaces> table{};
  return table;
}

}  // namespace

bool ModleFactory::addModleMaker(ModleSlot slot, Maker maker) {
  makers()[static_cast<size_t>(slot)] = maker;
  return true;
}

ModleFactory* ModleFactory::shardModleFactory() {
  static ModleFactory* factory = [] {
    auto* made = new ModleFactory();
    made->init();
    return made;
  }();
  return factory;
}

bool ModleFactory::registerModle() {
  bool result = true;
  for (size_t place = 0; place < kPlaces; ++place) {
    const Maker maker = makers()[place];
    if (!maker) {
      engine::log("ModleFactory::registerModle: no model for place %zu", place);
      continue;
    }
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
  ModleHooks::tell(ModleHooks::shared().clearGuides);
  for (ModleSlot slot : {ModleSlot::kPve, ModleSlot::kInvite}) reset(slot);
}

void ModleFactory::reset(ModleSlot slot) {
  if (BaseModle* modle = getModle(slot)) modle->resetAccountData();
}

}  // namespace kz
