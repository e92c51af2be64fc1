#pragma once
// The colours of a skill level-up's price and of the books held, and the level-up with crystal that both
// skill screens offer: too little crystal asks about the shop, enough sends the request with the spinner
// up. All static.

#include "Engine/Core/Geometry.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class SkillPrice {
 public:
  SkillPrice() = delete;

  static constexpr engine::Color3B kShort{255, 0, 0};
  static constexpr engine::Color3B kGoldEnough{255, 225, 255};
  static constexpr engine::Color3B kBooksEnough{255, 255, 255};

  // Red while the player's gold is below the price.
  static engine::Color3B goldColour(int price);
  // True when the request went out (spinner up). False when the crystal is short: the question
  // "UINotEnoughCrystal" is on screen and its answer goes to the receiver's handler.
  static bool levelUpWithCrystal(engine::Object* receiver, int skillId, MessageSelector onPay);
};

}  // namespace kz
