#pragma once
// The items of a menu: a node that calls its target's selector, with itself as
// sender, when the menu activates it. `MenuItemSprite` shows a node per state,
// `MenuItemImage` makes those nodes from files, `MenuItemLabel` shows a label
// and `MenuItemFont` makes that label from a text. The target is not retained
// (it usually owns the menu); it is held through the call.

#include <string>

#include "Engine/Core/Selector.h"
#include "Engine/Scene/Node.h"

namespace engine {

class MenuItem : public Node {
 public:
  static MenuItem* create(Object* target = nullptr, ObjectSelector selector = nullptr);
  bool init() override;
  void setTarget(Object* target, ObjectSelector selector);

  // Calls the selector when the item is enabled.
  virtual void activate();
  // The touch rests on the item, or left it.
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The item's bounding box, in its parent's space.
  Rect rect() const { return boundingBox(); }

 private:
  Object* target_ = nullptr;
  ObjectSelector selector_;
  bool enabled_ = true;
  bool selected_ = false;
};

// Shows the normal node, the selected one while selected and the disabled one
// while disabled (each falls back to the normal node when absent). The item has
// the normal node's size.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                Object* target = nullptr, ObjectSelector selector = nullptr);
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_.get(); }
  Node* getSelectedImage() const { return selected_.get(); }
  Node* getDisabledImage() const { return disabled_.get(); }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  void setImages(Node* normal, Node* selected, Node* disabled);
  void replaceImage(Ref<Node>& slot, Node* image);
  void showImage();

  Ref<Node> normal_, selected_, disabled_;
};

class MenuItemImage : public MenuItemSprite {
 public:
  // Null when the normal picture cannot be read; an empty file name leaves that
  // state out.
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile = "", Object* target = nullptr,
                               ObjectSelector selector = nullptr);
};

// Shows a label (any node that is a LabelProtocol), grown a little while
// selected and greyed while disabled.
class MenuItemLabel : public MenuItem {
 public:
  static constexpr float kSelectedZoom = 1.2f;
  static constexpr Color3B kDisabledColor{126, 126, 126};

  static MenuItemLabel* create(Node* label, Object* target = nullptr, ObjectSelector selector = nullptr);
  void setLabel(Node* label);
  Node* getLabel() const { return label_.get(); }
  void setString(const std::string& text);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  Ref<Node> label_;
  Color3B enabledColor_;
  float restScale_ = 1;
};

// A text item in the engine's font, at a name and size shared by the items made
// after they are set.
class MenuItemFont : public MenuItemLabel {
 public:
  static MenuItemFont* create(const std::string& text, Object* target = nullptr,
                              ObjectSelector selector = nullptr);
  static void setFontName(const std::string& name);
  static const std::string& getFontName();
  static void setFontSize(float size);
  static float getFontSize();
};

}  // namespace engine
