#pragma once
// One item of the equipment screen's list: the item's picture, its price per battle, and the marks for the
// touched (hover), chosen (select) and locked states. It knows its item id and the slot that holds the item
// (-1 for none). Read from "ItemListCell.ccbi"; owned by the list's table view, it retains its members.

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/TableViewCell.h"

namespace kz {

class ItemTableViewCell : public engine::TableViewCell,
                          public engine::MemberAssigner,
                          public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLoaderName = "ItemTableViewCell";
  static constexpr const char* kLayout = "ItemListCell.ccbi";

  bool init() override { return true; }

  void setSelected(bool selected);
  void setHover(bool hover);
  void setLock(bool lock);
  bool isSelected() const { return selected_; }
  bool isHover() const { return hover_; }
  bool isLock() const { return lock_; }
  int getSlotIndex() const { return slotIndex_; }
  void setSlotIndex(int slot) { slotIndex_ = slot; }
  int getItemId() const { return itemId_; }
  void setItemId(int id) { itemId_ = id; }
  float getIconWidth() const { return iconWidth_; }
  float getIconHeight() const { return iconHeight_; }

  engine::Sprite* getIcon() const { return mIcon.get(); }
  engine::LabelTTF* getName() const { return mName.get(); }

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  bool onAssignCustomProperty(engine::Object* target, const std::string& name,
                              const engine::LayoutValue& value) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 private:
  static void show(engine::Sprite* mark, bool visible);

  ScreenBindings bindings_;
  bool selected_ = false;
  int slotIndex_ = -1;
  int itemId_ = 0;
  float iconWidth_ = 0;
  float iconHeight_ = 0;
  bool hover_ = false;
  bool lock_ = false;
  engine::Ref<engine::Sprite> mIcon;
  engine::Ref<engine::LabelTTF> mName;
  engine::Ref<engine::Sprite> mPick;
  engine::Ref<engine::Sprite> mSelect;
  engine::Ref<engine::Sprite> mLock;
};

class ItemTableViewCellLoader : public engine::LoaderOf<ItemTableViewCell, engine::TableViewCellLoader> {};

}  // namespace kz
