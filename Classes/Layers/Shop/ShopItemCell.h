#pragma once
// One row of the shop ("ShopCell.ccbi"): the goods' icon and amount, a bonus text when the row has one,
// and the price with its money's icon. Its buy button asks the shop layer to buy the row. Owned by the
// shop's table view; the binding table retains its members, the layer is not retained.

#include "Classes/Layers/Common/ScreenCell.h"
#include "Classes/Modles/ShopItemProperty.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"

namespace kz {

class ShopLayer;

class ShopItemCell : public ScreenCell {
 public:
  void updateContent(const ShopItemProperty& row);
  void setparentLayer(ShopLayer* layer) { parent_ = layer; }
  void setItemId(int itemId) { itemId_ = itemId; }
  void setRow(const ShopItemProperty& row) { row_ = row; }
  void buttonSellectCallback(engine::Object* sender);

  // "%d" of a whole price, "%.2f" of a crystal row's price with cents.
  static std::string priceText(const ShopItemProperty& row);

  engine::LabelTTF* getBaseNumber() const { return mBaseNumber.get(); }
  engine::LabelTTF* getExtNumber() const { return mExtNumber.get(); }
  engine::LabelTTF* getCostNumber() const { return mCostNumber.get(); }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  ShopItemProperty row_;
  int itemId_ = 0;
  int shopType_ = 0;
  ShopLayer* parent_ = nullptr;
  engine::Ref<engine::Sprite> mItemIcon;
  engine::Ref<engine::LabelTTF> mBaseNumber;
  engine::Ref<engine::LabelTTF> mExtNumber;
  engine::Ref<engine::Sprite> mCostIcon;
  engine::Ref<engine::LabelTTF> mCostNumber;
};

class ShopItemCellLoader : public engine::LoaderOf<ShopItemCell, engine::TableViewCellLoader> {};

}  // namespace kz
