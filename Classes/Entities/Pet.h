#pragma once
// A pet beside a battle board: the player's own (side 1) or the opponent's (side 2). Its one component, filed
// under "animation", plays the pet's animations when kMsgPetAnimation arrives for it. Made by the battle
// screen (and the menu tutorial), which adds it to its layer; the layer holds it.

#include "Classes/Entities/Entity.h"

namespace kz {

class Pet : public Entity {
 public:
  static constexpr int kSideOwn = 1;
  static constexpr int kSideOpponent = 2;
  static constexpr const char* kAnimationComponent = "animation";

  // The animation component, its animations loaded for the pet's id and side.
  void setupComponents() override;

  int side = kSideOwn;
};

}  // namespace kz
