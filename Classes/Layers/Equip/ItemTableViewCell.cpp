/*
 * One cell of the item list: it collects its sprites and icon size while the layout is read, then
 * shows or hides its marks as the list changes its state.
 */
#include "Classes/Layers/Equip/ItemTableViewCell.h"

#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutValue.h"

namespace kz {

bool ItemTableViewCell::onAssignMember(engine::Object* target, const std::string& memberName,
                                       engine::Node* node) {
  if (target != this) return false;
  // The binding table is filled at the first member and reused for the rest of this cell's layout.
  if (bindings_.empty()) {
    bindings_.member("mIcon", &mIcon)
        .member("mName", &mName)
        .member("mPick", &mPick)
        .member("mSelect", &mSelect)
        .member("mLock", &mLock);
  }
  return bindings_.assignMember(memberName, node, __FILE__, __func__, __LINE__);
}

bool ItemTableViewCell::onAssignCustomProperty(engine::Object* target, const std::string& name,
                                               const engine::LayoutValue& value) {
  if (target != this) return false;
  if (name == "iconWidth") {
    iconWidth_ = value.floatValue();
  } else if (name == "iconHeight") {
    iconHeight_ = value.floatValue();
  } else {
    // Tells the caller that the property was not taken here.
    return false;
  }
  return true;
}

// Hides the three marks once the layout is read; the list sets the lock, selection and highlight
// afterwards.
void ItemTableViewCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  engine::log("onLoad");
  show(mPick.get(), false);
  show(mSelect.get(), false);
  show(mLock.get(), false);
}

// A mark missing from the layout is skipped, while the setters still record the state.
void ItemTableViewCell::show(engine::Sprite* mark, bool visible) {
  if (mark) mark->setVisible(visible);
}

void ItemTableViewCell::setSelected(bool selected) {
  selected_ = selected;
  show(mSelect.get(), selected);
}

void ItemTableViewCell::setHover(bool hover) {
  hover_ = hover;
  show(mPick.get(), hover);
}

void ItemTableViewCell::setLock(bool lock) {
  lock_ = lock;
  show(mLock.get(), lock);
}

}  // namespace kz
