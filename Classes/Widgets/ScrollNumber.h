#pragma once
// A bitmap-font label showing a range "value-second" that a horizontal swipe steps up (to the right) or
// down (to the left), within [minimum, maximum]. The owner sets the members directly after the layout is
// read and is told of each change through its delegate, which is not retained. Known to layouts as
// "ScrollNumber"; owned by its parent like any node.

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/LabelBMFontLoader.h"
#include "Engine/Render/LabelBMFont.h"

namespace kz {

class ScrollNumberDelegate;

class ScrollNumber : public engine::LabelBMFont,
                     public engine::TouchDelegate,
                     public engine::MemberAssigner,
                     public engine::NodeLoadedListener {
 public:
  static constexpr int kTouchPriority = -100;

  // Shows "%d-%d": value and value + span, the latter held to [minimum, maximum].
  void updateContent();
  // updateContent, then tells the delegate.
  void changeEnd();
  // The touch lies on the label's box in its parent's space.
  bool isTouchInside(engine::Touch* touch) const;

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  bool onAssignCustomProperty(engine::Object* target, const std::string& name,
                              const engine::LayoutValue& value) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  int value = 0;
  int minimum = 0;
  int maximum = 0;
  int step = 1;
  int span = 0;
  ScrollNumberDelegate* delegate = nullptr;

 private:
  engine::Point touchStart_;
};

class ScrollNumberLoader : public engine::LoaderOf<ScrollNumber, engine::LabelBMFontLoader> {};

}  // namespace kz
