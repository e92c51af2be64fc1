/*
 * Shows one floor in a recycled list row and passes its info button on to the tower screen. The
 * bindings are built on first use while the layout is read, and they fill mSkillBook and connect
 * the button. The table then calls setFloor and setLock for each row it fills, and both redraw the
 * skill book because its visibility depends on the floor and on the lock. The highlights hold the
 * selected state themselves.
 */
#include "Classes/Layers/Tower/PveIntroCell.h"

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Layers/Tower/PveLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"

namespace kz {

namespace {

constexpr const char* kBookColumns[] = {"RewardSkillBookId1", "RewardSkillBookId2", "RewardSkillBookId3"};
constexpr const char* kUiFolder = "Picture/PNG/UI/";

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}

}  // namespace

PveIntroCell::~PveIntroCell() = default;

// The layout may ask for a member or a button first, so both paths come through here. bound_ keeps
// the entries from being added twice.
const ScreenBindings& PveIntroCell::bindings() {
  if (!bound_) {
    bound_ = true;
    bindings_.member("mSkillBook", &mSkillBook)
        .button("showLevelInfoCallback", &PveIntroCell::showLevelInfoCallback);
  }
  return bindings_;
}

bool PveIntroCell::onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  return bindings().assignMember(memberName, node, __FILE__, __func__, __LINE__);
}

engine::ObjectSelector PveIntroCell::onResolveControlSelector(engine::Object* target,
                                                              const std::string& name) {
  return target == this ? bindings().controlSelector(name) : engine::ObjectSelector();
}

void PveIntroCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

engine::ControlButton* PveIntroCell::getButton() const {
  return dynamic_cast<engine::ControlButton*>(getChildByTag(kButtonTag));
}

void PveIntroCell::setFloor(int floor) {
  floor_ = floor;
  if (auto* label = childByTag<engine::LabelProtocol>(this, kFloorTag))
    label->setString(std::to_string(floor));
  showSkillBook();
}

// Only the look changes here; the picked floor itself is kept in the user model by the tower
// screen.
void PveIntroCell::setSelected(bool selected) {
  for (int tag : {kFirstHighlightTag, kSecondHighlightTag}) {
    if (engine::Node* highlight = getChildByTag(tag)) highlight->setVisible(selected);
  }
}

// Read back from the first highlight, so a layout without it always reports false.
bool PveIntroCell::isSelected() const {
  const engine::Node* highlight = getChildByTag(kFirstHighlightTag);
  return highlight && highlight->isVisible();
}

void PveIntroCell::setLock(bool lock) {
  // The button is touched only when the lock changes. A new cell starts unlocked, so its button
  // keeps the state the layout gave it until the first lock.
  if (lock != lock_) {
    lock_ = lock;
    if (engine::ControlButton* button = getButton()) button->setEnabled(!lock);
  }
  // The book is set on every call: a recycled cell keeps the picture of the floor it showed before.
  showSkillBook();
}

void PveIntroCell::showSkillBook() {
  if (!mSkillBook) return;
  mSkillBook->setVisible(!lock_);
  // A locked floor never reaches the lookup. For an open one, the book found below decides whether
  // the sprite stays visible.
  if (lock_) return;
  const DictionaryData* row = modle<PveModle>().getTowerFloorData(floor_);
  int book = 0;
  // Takes the first column that is not 0, as the detail panel does, so row and panel show the same
  // book. A missing floor row leaves book at 0.
  for (const char* column : kBookColumns) {
    if (row && (book = row->getInt(column)) != 0) break;
  }
  const DictionaryData* bookRow = book != 0 ? modle<SkillModle>().getSkillBookData(book) : nullptr;
  mSkillBook->setVisible(bookRow != nullptr);
  if (bookRow)
    ResourceUtil::replaceCCSpriteKeepSize(mSkillBook.get(),
                                          (kUiFolder + bookRow->getStdString("Res")).c_str());
}

void PveIntroCell::setAvatar(const std::string& picture) {
  if (auto* avatar = childByTag<engine::Sprite>(this, kAvatarTag)) {
    ResourceUtil::replaceCCSpriteKeepSize(avatar, picture.c_str());
  }
}

void PveIntroCell::setAvatarId(int kind) { setAvatar(ResourceUtil::getAvatarPath(kind)); }

void PveIntroCell::showLevelInfoCallback(engine::Object*) {
  ScreenLayer::playSound();
  engine::log("showLevelInfoCallback");
  // Must come before showFloorDetail: the panel fills itself from selectedFloor, so the other
  // order would show the floor opened last.
  modle<PveModle>().selectedFloor = floor_;
  if (layer_) layer_->showFloorDetail(floor_);
}

}  // namespace kz
