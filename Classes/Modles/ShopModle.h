#pragma once
// The shop's three lists (energy, gold, crystal) as the server last sent them, and the exchange rates of the
// "Global" table. Each shop-item notification replaces the list of its type whole. Owned by the model
// registry.

#include <array>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Modles/ShopItemProperty.h"

namespace kz {

class ShopModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kShop;

  // The list of a shop type; empty for another type.
  const std::vector<ShopItemProperty>& getShopItems(int shopType) const;
  // Replaces the list of the type; another type is ignored.
  void setShopItems(int shopType, std::vector<ShopItemProperty> items);

  // n crystal in gold; n money in crystal; n crystal in energy (truncated, 0 when the rate is below 1).
  int getGoldOfJewel(int n) const;
  int getCrystalOfRmb(int n) const;
  int getEnergyOfJewel(int n) const;
  // The three above by shop type; 0 for another type.
  int getNumberOfType(int shopType, int n) const;

 private:
  static bool isShopType(int shopType) { return shopType >= kShopTypeGold && shopType <= kShopTypeEnergy; }

  // By shop type less one: gold, crystal, energy.
  std::array<std::vector<ShopItemProperty>, kShopTypeEnergy> lists_;
};

}  // namespace kz
