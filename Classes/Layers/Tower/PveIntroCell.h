#pragma once
// One floor of the tower list ("PveIntroCell.ccbi"): the opponent's picture, the floor number, two
// highlights while it is the picked floor, the info button that opens the floor's details, and the skill
// book the floor gives (hidden while the floor is locked).
//
// Owned by the floor table; it points at its children and at the tower screen (which outlives it) and
// retains its skill-book sprite through its bindings.

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/TableViewCell.h"

namespace engine {
class ControlButton;
}  // namespace engine

namespace kz {

class PveLayer;

class PveIntroCell : public engine::TableViewCell,
                     public engine::MemberAssigner,
                     public engine::SelectorResolver,
                     public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLoaderName = "PveIntroCell";
  static constexpr const char* kLayout = "PveIntroCell.ccbi";
  static constexpr int kAvatarTag = 1;
  static constexpr int kFloorTag = 2;
  static constexpr int kFirstHighlightTag = 3;
  static constexpr int kSecondHighlightTag = 4;
  static constexpr int kButtonTag = 5;

  bool init() override { return true; }
  ~PveIntroCell() override;

  void setPveLayer(PveLayer* layer) { layer_ = layer; }
  void setFloor(int floor);
  int getFloor() const { return floor_; }
  void setSelected(bool selected);
  bool isSelected() const;
  // Locked rows ignore touches, hide the skill book and disable the info button.
  void setLock(bool lock);
  bool isLock() const { return lock_; }
  void setAvatar(const std::string& picture);
  // The avatar by its kind rather than by a picture. The rows show the floor's monster instead.
  void setAvatarId(int kind);
  void showLevelInfoCallback(engine::Object* sender);

  engine::Sprite* getSkillBook() const { return mSkillBook.get(); }
  engine::ControlButton* getButton() const;

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  engine::ObjectSelector onResolveControlSelector(engine::Object* target, const std::string& name) override;
  engine::ObjectSelector onResolveMenuItemSelector(engine::Object*, const std::string&) override {
    return {};
  }
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 private:
  const ScreenBindings& bindings();
  void showSkillBook();

  ScreenBindings bindings_;
  bool bound_ = false;
  engine::Ref<engine::Sprite> mSkillBook;
  PveLayer* layer_ = nullptr;
  bool lock_ = false;
  int floor_ = 0;
};

class PveIntroCellLoader : public engine::LoaderOf<PveIntroCell, engine::TableViewCellLoader> {};

// The last row of the tower list ("pvelockCell.ccbi"): a note that more floors are coming. It does nothing.
class PveMessageCell : public engine::TableViewCell {
 public:
  static constexpr const char* kLoaderName = "PveMessageCell";
  static constexpr const char* kLayout = "pvelockCell.ccbi";
  bool init() override { return true; }
};

class PveMessageCellLoader : public engine::LoaderOf<PveMessageCell, engine::TableViewCellLoader> {};

}  // namespace kz
