#pragma once
// One item of the shop as the server listed it. A counted object that the shop model and the shop screen
// copy by value.

#include <string>

#include "Engine/Core/Object.h"

namespace kz {

// The shop lists, by the server's shop type.
enum ShopType : int {
  kShopTypeGold = 1,
  kShopTypeCrystal = 2,
  kShopTypeEnergy = 3,
};

class ShopItemProperty : public engine::Object {
 public:
  int itemId = 0;
  // The server's cost; for crystal items the store's price.
  float price = 0;
  // Shown only when it is not 0.
  int extraAmount = 0;
  // The store's product id.
  std::string productId;
  int shopType = 0;
  // The amount bought.
  int number = 0;
};

}  // namespace kz
