#include "Engine/Ui/Menu.h"

#include "Engine/Ui/Control.h"

namespace engine {

Menu* Menu::create() { return createAutoreleased<Menu>(); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithItems({item}); }

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
  Menu* menu = create();
  if (!menu) return nullptr;
  for (MenuItem* item : items) {
    if (item) menu->addChild(item);
  }
  return menu;
}

bool Menu::init() {
  if (!Layer::init()) return false;
  setTouchPriority(kDefaultTouchPriority);
  setTouchEnabled(true);
  return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
  const Point location = convertToNodeSpace(touch->getLocation());
  const std::vector<Node*>& children = getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(*child);
    if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(location)) return item;
  }
  return nullptr;
}

void Menu::select(MenuItem* item) {
  if (selectedItem_.get() == item) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (item) item->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
  if (tracked_ || !enabled_ || !isVisibleInTree()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  tracked_ = touch;
  select(item);
  return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
  if (tracked_.get() == touch) select(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch, Event*) {
  if (tracked_.get() != touch) return;
  tracked_.reset();
  Ref<MenuItem> item = selectedItem_;
  select(nullptr);
  if (item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
  if (tracked_.get() != touch) return;
  tracked_.reset();
  select(nullptr);
}

void Menu::onExit() {
  tracked_.reset();
  select(nullptr);
  Layer::onExit();
}

}  // namespace engine
