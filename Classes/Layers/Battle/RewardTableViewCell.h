#pragma once
// One row of an end dialog's reward list: the reward's icon and its number. Read from
// "RewardTableCell.ccbi"; owned by the table view that shows it, it retains its two members.

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Render/LabelBMFont.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/TableViewCell.h"

namespace engine {
class Dictionary;
}  // namespace engine

namespace kz {

class RewardTableViewCell : public engine::TableViewCell,
                            public engine::MemberAssigner,
                            public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLoaderName = "RewardTableViewCell";

  bool init() override { return true; }
  // A reward {"Type", "Value", "Number"}: its icon and "%d" of its number. Null changes nothing.
  void updateContent(engine::Dictionary* reward);

  engine::Sprite* getIcon() const { return mIcon.get(); }
  engine::LabelBMFont* getNumber() const { return mNumber.get(); }

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 private:
  ScreenBindings bindings_;
  engine::Ref<engine::Sprite> mIcon;
  engine::Ref<engine::LabelBMFont> mNumber;
};

class RewardTableViewCellLoader : public engine::LoaderOf<RewardTableViewCell, engine::TableViewCellLoader> {
};

}  // namespace kz
