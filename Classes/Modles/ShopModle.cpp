/*
 * Stores the shop lists by type and converts amounts at the "Global" rates, read afresh on each
 * call. Both the lists and the conversion table are indexed by shop type less one, after
 * isShopType has checked the range.
 */
#include "Classes/Modles/ShopModle.h"

#include "Classes/Modles/TableRows.h"

namespace kz {

namespace {

int global(const char* key) { return settingInt(DataTable::kGlobal, key); }

}  // namespace

const std::vector<ShopItemProperty>& ShopModle::getShopItems(int shopType) const {
  // Static, so the reference returned for an unknown type stays valid after the call.
  static const std::vector<ShopItemProperty> kNone;
  return isShopType(shopType) ? lists_[shopType - 1] : kNone;
}

void ShopModle::setShopItems(int shopType, std::vector<ShopItemProperty> items) {
  if (isShopType(shopType)) lists_[shopType - 1] = std::move(items);
}

int ShopModle::getGoldOfJewel(int n) const { return n * global("OneJewelToGold"); }

int ShopModle::getCrystalOfRmb(int n) const { return n * global("OneRMBToJewel"); }

int ShopModle::getEnergyOfJewel(int n) const {
  const int rate = global("BuyPowerMoney");
  // The test also prevents a division by zero. 25 crystal at a rate of 10 give 2 energy.
  return rate < 1 ? 0 : n / rate;
}

int ShopModle::getNumberOfType(int shopType, int n) const {
  using Conversion = int (ShopModle::*)(int) const;
  // The order must follow ShopType: gold 1, crystal 2, energy 3.
  static constexpr std::array<Conversion, kShopTypeEnergy> kConversions = {
      &ShopModle::getGoldOfJewel, &ShopModle::getCrystalOfRmb, &ShopModle::getEnergyOfJewel};
  return isShopType(shopType) ? (this->*kConversions[shopType - 1])(n) : 0;
}

}  // namespace kz
