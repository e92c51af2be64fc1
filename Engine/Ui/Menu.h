#pragma once
// A layer of menu items. It claims a touch that begins on an enabled, visible
// item, shows that item selected while the touch rests on it, and activates the
// item under the touch when it ends. Items keep the positions their owner gives
// them.

#include <initializer_list>

#include "Engine/Scene/Layer.h"
#include "Engine/Ui/MenuItem.h"

namespace engine {

class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* createWithItem(MenuItem* item);
  static Menu* createWithItems(std::initializer_list<MenuItem*> items);
  bool init() override;

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void onExit() override;

 private:
  // The topmost enabled, visible item under the touch.
  MenuItem* itemForTouch(Touch* touch) const;
  void select(MenuItem* item);

  bool enabled_ = true;
  Ref<MenuItem> selectedItem_;
  Ref<Touch> tracked_;
};

}  // namespace engine
