#include "Engine/Ui/MenuItem.h"

#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"

namespace engine {

namespace {

constexpr Point kCentre{0.5f, 0.5f};

// Makes an item of a kind and binds it.
template <typename T>
T* makeItem(Object* target, ObjectSelector selector) {
  T* item = createAutoreleased<T>();
  if (item) item->setTarget(target, selector);
  return item;
}

// Places a child node at the item's origin, the way item images and labels sit.
void placeAtOrigin(Node* child) {
  child->ignoreAnchorPointForPosition(false);
  child->setAnchorPoint(Point());
  child->setPosition(Point());
}

struct FontStyle {
  std::string name = LabelTTF::kDefaultFontName;
  float size = LabelTTF::kDefaultFontSize;
};

FontStyle& itemFont() {
  static FontStyle style;
  return style;
}

}  // namespace

MenuItem* MenuItem::create(Object* target, ObjectSelector selector) {
  return makeItem<MenuItem>(target, selector);
}

bool MenuItem::init() {
  if (!Node::init()) return false;
  setAnchorPoint(kCentre);
  return true;
}

void MenuItem::setTarget(Object* target, ObjectSelector selector) {
  target_ = target;
  selector_ = selector;
}

void MenuItem::activate() {
  if (!enabled_) return;
  Ref<MenuItem> self(this);
  Ref<Object> target(target_);
  selector_(target.get(), this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

// Sprite items

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Object* target,
                                       ObjectSelector selector) {
  MenuItemSprite* item = makeItem<MenuItemSprite>(target, selector);
  if (item) item->setImages(normal, selected, disabled);
  return item;
}

void MenuItemSprite::setImages(Node* normal, Node* selected, Node* disabled) {
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
  if (slot.get() == image) return;
  if (slot && slot->getParent() == this) removeChild(slot, true);
  slot = image;
  if (image) {
    placeAtOrigin(image);
    addChild(image);
  }
  if (normal_) setContentSize(normal_->getContentSize());
  showImage();
}

void MenuItemSprite::setNormalImage(Node* image) { replaceImage(normal_, image); }
void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::showImage() {
  Node* shown = normal_.get();
  if (!isEnabled() && disabled_) shown = disabled_.get();
  if (isEnabled() && isSelected() && selected_) shown = selected_.get();
  for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  showImage();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  showImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showImage();
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Object* target,
                                     ObjectSelector selector) {
  Sprite* normal = Sprite::create(normalFile);
  if (!normal) return nullptr;
  auto optional = [](const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); };
  MenuItemImage* item = makeItem<MenuItemImage>(target, selector);
  if (item) item->setImages(normal, optional(selectedFile), optional(disabledFile));
  return item;
}

// Label items

MenuItemLabel* MenuItemLabel::create(Node* label, Object* target, ObjectSelector selector) {
  MenuItemLabel* item = makeItem<MenuItemLabel>(target, selector);
  if (item) item->setLabel(label);
  return item;
}

void MenuItemLabel::setLabel(Node* label) {
  if (label_.get() == label) return;
  if (label_ && label_->getParent() == this) removeChild(label_, true);
  label_ = label;
  if (!label) return;
  placeAtOrigin(label);
  addChild(label);
  enabledColor_ = label->getColor();
  setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
  auto* label = dynamic_cast<LabelProtocol*>(label_.get());
  if (!label) return;
  label->setString(text);
  setContentSize(label_->getContentSize());
}

void MenuItemLabel::selected() {
  if (!isSelected()) restScale_ = getScale();
  MenuItem::selected();
  setScale(restScale_ * kSelectedZoom);
}

void MenuItemLabel::unselected() {
  if (isSelected()) setScale(restScale_);
  MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
  if (label_ && enabled != isEnabled()) {
    if (!enabled) enabledColor_ = label_->getColor();
    label_->setColor(enabled ? enabledColor_ : kDisabledColor);
  }
  MenuItem::setEnabled(enabled);
}

MenuItemFont* MenuItemFont::create(const std::string& text, Object* target, ObjectSelector selector) {
  LabelTTF* label = LabelTTF::create(text, itemFont().name, itemFont().size);
  if (!label) return nullptr;
  MenuItemFont* item = makeItem<MenuItemFont>(target, selector);
  if (item) item->setLabel(label);
  return item;
}

void MenuItemFont::setFontName(const std::string& name) { itemFont().name = name; }
const std::string& MenuItemFont::getFontName() { return itemFont().name; }
void MenuItemFont::setFontSize(float size) { itemFont().size = size; }
float MenuItemFont::getFontSize() { return itemFont().size; }

}  // namespace engine
