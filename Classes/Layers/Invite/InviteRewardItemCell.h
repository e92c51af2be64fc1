#pragma once
// One reward of an accepted invitation code: its icon and "x" with its amount. Read from
// "GameLoginEnter_2Cell.ccbi"; owned by the reward strip; it retains its two members.

#include "Classes/Layers/Common/ScreenCell.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"

namespace kz {

class InviteRewardItemCell : public ScreenCell {
 public:
  static constexpr const char* kLoaderName = "InviteRewardItemCell";

  void setRewardNumber(int number);
  void setRewardIcon(const char* file);

  engine::LabelTTF* getNumber() const { return mRewardNumber.get(); }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Ref<engine::LabelTTF> mRewardNumber;
  engine::Ref<engine::Sprite> mRewardIcon;
};

class InviteRewardItemCellLoader
    : public engine::LoaderOf<InviteRewardItemCell, engine::TableViewCellLoader> {};

}  // namespace kz
