/*
 * Fills one shop row from its data and passes a press on its buy button to the shop layer. The
 * bind step ties the layout's nodes to members, updateContent then draws into whichever of them
 * exist, and the button callback sends back the row's index.
 */
#include "Classes/Layers/Shop/ShopItemCell.h"

#include <cstdio>
#include <string>

#include "Classes/Layers/Shop/ShopLayer.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/ResourceUtil.h"

namespace kz {

namespace {
constexpr int kCentsPerUnit = 100;
}  // namespace

void ShopItemCell::bind(ScreenBindings& bindings) {
  bindings.member("mItemIcon", &mItemIcon)
      .member("mBaseNumber", &mBaseNumber)
      .member("mExtNumber", &mExtNumber)
      .member("mCostIcon", &mCostIcon)
      .member("mCostNumber", &mCostNumber)
      .button("buttonOKCallback", &ShopItemCell::buttonSellectCallback);
}

// Cents are looked for on crystal rows alone: a price of 4.5 gives 450, leaves 50 and prints
// "4.50", while 5.0 leaves 0 and prints "5". For other types the fraction is cut off.
std::string ShopItemCell::priceText(const ShopItemProperty& row) {
  const bool cents =
      row.shopType == kShopTypeCrystal && static_cast<int>(row.price * kCentsPerUnit) % kCentsPerUnit != 0;
  if (!cents) return std::to_string(static_cast<int>(row.price));
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", row.price);
  return text;
}

void ShopItemCell::updateContent(const ShopItemProperty& row) {
  shopType_ = row.shopType;
  if (mItemIcon)
    ResourceUtil::replaceCCSprite(mItemIcon.get(), ResourceUtil::getShopItemIconPath(shopType_).c_str());
  if (mBaseNumber) mBaseNumber->setString("*" + std::to_string(row.number));
  if (mExtNumber) {
    mExtNumber->setVisible(row.extraAmount != 0);
    if (row.extraAmount != 0)
      mExtNumber->setString(
          LocalizeSystem::sharedLocalizeSystem()->getString("UIShopItemExt", row.extraAmount));
  }
  if (mCostNumber) mCostNumber->setString(priceText(row));
  if (mCostIcon)
    ResourceUtil::replaceCCSprite(mCostIcon.get(), ResourceUtil::getShopCostIconPath(shopType_).c_str());
}

void ShopItemCell::buttonSellectCallback(engine::Object*) {
  // The table index doubles as the index into the layer's row list, which buyRow checks again.
  if (parent_) parent_->buyRow(static_cast<int>(getIdx()));
}

}  // namespace kz
