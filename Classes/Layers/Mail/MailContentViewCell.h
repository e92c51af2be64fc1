#pragma once
// One attachment row of the mail popup: the reward's icon and its count. Read from "Mail_dkCell.ccbi";
// owned by the table view; it retains its two members.

#include "Classes/Layers/Common/ScreenCell.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"

namespace engine {
class Dictionary;
}  // namespace engine

namespace kz {

class MailContentViewCell : public ScreenCell {
 public:
  static constexpr const char* kLoaderName = "MailContentViewCell";

  // A reward record {"Type", "Value", "Number"}; null changes nothing.
  void updateContent(engine::Dictionary* reward);

  engine::Sprite* getIcon() const { return mIcon.get(); }
  engine::LabelTTF* getNumber() const { return mNumber.get(); }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Ref<engine::Sprite> mIcon;
  engine::Ref<engine::LabelTTF> mNumber;
};

class MailContentViewCellLoader : public engine::LoaderOf<MailContentViewCell, engine::TableViewCellLoader> {
};

}  // namespace kz
