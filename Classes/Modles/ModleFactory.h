#pragma once
// The registry that owns every model for the life of the process, reached through `shardModleFactory`.
// `modleMakers` lists the maker of every place (ModleSlot); `registerModle` makes the models in the order of
// their places, and `cleanupModlesData` forgets the logged-in account's state when the connection is lost.
// The models stay; nothing here is ever freed.

#include <array>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Engine/Core/Object.h"

namespace kz {

class ModleFactory : public engine::Object {
 public:
  // Makes a model, not yet initialised.
  using Maker = BaseModle* (*)();
  using Makers = std::array<Maker, static_cast<size_t>(ModleSlot::kCount)>;
  template <typename T>
  static BaseModle* makeModle() {
    return new T();
  }
  // The maker of every place: the one list of the game's models.
  static Makers modleMakers();

  static ModleFactory* shardModleFactory();
  bool init() { return true; }

  // Makes and initialises the models one after the other, in the order of their places; a place without a
  // maker stays empty (logged). Returns the result of the last model's `init`. Without makers given, those of
  // `modleMakers`.
  bool registerModle();
  bool registerModle(const Makers& makers);
  // Forgets the account's state: opponents and battle flags, the level-up display and the energy timer, the
  // ladder's joined flag, the game mode, the event, the mails, the tutorial guiders, the tower's unlock
  // notice and the invitation code. Money, levels, skills, items and client data stay until the next login.
  void cleanupModlesData();

  // The model of a place, or null before `registerModle`.
  BaseModle* getModle(ModleSlot slot) const { return modles_[static_cast<size_t>(slot)].get(); }
  // The model of a class; the skill model's second place is asked for by name.
  template <typename T>
  T* modle(ModleSlot slot = T::kModleSlot) const {
    return static_cast<T*>(getModle(slot));
  }

 private:
  ModleFactory() = default;
  void reset(ModleSlot slot);

  std::array<engine::Ref<BaseModle>, static_cast<size_t>(ModleSlot::kCount)> modles_;
};

}  // namespace kz
