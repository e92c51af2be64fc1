#pragma once
// A push button: a background node per state (normal, highlighted, disabled, selected), each optional, and an
// optional title label per state. The state with no background of its own shows the normal one. The button
// is the size of its preferred size when one is set (backgrounds are then stretched to it, as nine-slices
// do), otherwise the size of what it shows. It zooms a little while pressed. A touch counts when it lies on
// the button's bounding box.
//
// Backgrounds and titles are retained by the button and are its children while set; the owner may detach
// one from the button and set it for another state (swapping looks).

#include <map>
#include <string>

#include "Engine/Ui/Control.h"

namespace engine {

class ControlButton : public Control {
 public:
  // How much a pressed button grows.
  static constexpr float kPressedZoom = 1.1f;

  static ControlButton* create();
  static ControlButton* create(Node* background);
  static ControlButton* create(Node* titleLabel, Node* background);
  bool init() override;

  // Null removes the state's background.
  virtual void setBackgroundSpriteForState(Node* background, State state);
  Node* getBackgroundSpriteForState(State state) const;
  // The background shown now.
  Node* getBackgroundSprite() const;
  // A label node (any node that is a LabelProtocol shows its text); null removes it.
  virtual void setTitleLabelForState(Node* label, State state);
  Node* getTitleLabelForState(State state) const;
  // Sets the text of the state's label (or of the normal label when the state has none).
  void setTitleForState(const std::string& title, State state);
  std::string getTitleForState(State state) const;

  void setPreferredSize(const Size& size);
  const Size& getPreferredSize() const { return preferredSize_; }
  void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
  bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
  bool isPushed() const { return pushed_; }

  void setEnabled(bool enabled) override;
  void setHighlighted(bool highlighted) override;

  void registerWithTouchDispatcher() override;
  void onExit() override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 protected:
  void needsLayout() override;

 private:
  // What one state shows.
  struct Look {
    Ref<Node> background;
    Ref<Node> title;
  };
  enum class Part { kBackground, kTitle };
  static Ref<Node> Look::*member(Part part);
  void setPart(Part part, Node* node, State state);
  Node* getPart(Part part, State state) const;
  // The node of the part for the current state, falling back to normal.
  Node* shownPart(Part part) const;
  bool usedByAnotherState(Part part, Node* node, State except) const;
  // Lets go of the touch that pressed the button.
  void letGo();

  std::map<State, Look> looks_;
  Size preferredSize_;
  bool zoomOnTouchDown_ = true;
  bool pushed_ = false;
  Ref<Touch> tracked_;  // the touch that pressed the button, while pushed
  float restScaleX_ = 1, restScaleY_ = 1;
};

}  // namespace engine
