#pragma once
// A window onto a larger container node: the view size is the window, the content size the container's
// size, and the content offset the container's position in the view (0 shows the container's lower left
// corner; offsets run from `minContainerOffset` up to `maxContainerOffset`, which is (0, 0)). Children added
// to the scroll view go into the container; the container is replaceable. What lies outside the view is
// clipped, for drawing and for the controls inside.
//
// Touches: the view claims touches that begin inside its frame, without swallowing them, so the controls in
// it keep working. A touch that moves further than a small threshold drags the content; from then on the
// controls under it let go of that touch. On release the content decelerates and, when bounce is on, springs
// back into range. With content shorter than the view the smallest offset exceeds the largest, and the
// content stays at the top (and at the left).

#include <vector>

#include "Engine/Scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
  virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

enum class ScrollViewDirection { kHorizontal, kVertical, kBoth };

class ScrollView : public Layer {
 public:
  // How far a touch moves before it drags the content, in design units.
  static constexpr float kDragThreshold = 8;

  static ScrollView* create();
  static ScrollView* create(Size viewSize, Node* container = nullptr);
  ScrollView();
  ~ScrollView() override;
  // A view the size of the design, with an empty container.
  bool init() override;
  virtual bool initWithViewSize(Size viewSize, Node* container = nullptr);

  void setViewSize(Size size) { viewSize_ = size; }
  Size getViewSize() const { return viewSize_; }
  // Replaces the container; the old one leaves with cleanup. The new one is placed at offset (0, 0).
  void setContainer(Node* container);
  Node* getContainer() const { return container_.get(); }
  // The container's size; this node's content size follows it.
  void setContentSize(const Size& size) override;
  void setDirection(ScrollViewDirection direction) { direction_ = direction; }
  ScrollViewDirection getDirection() const { return direction_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }

  // Moves the content, kept in range (see above); animated over a short time or at once.
  void setContentOffset(Point offset, bool animated = false);
  void setContentOffsetInDuration(Point offset, float seconds);
  Point getContentOffset() const;
  Point minContainerOffset() const;
  Point maxContainerOffset() const;
  // Scales the container; the delegate hears of it.
  void setZoomScale(float scale);
  float getZoomScale() const;

  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  bool isDragging() const { return dragging_; }
  // Whether the current (or last) touch moved beyond the threshold.
  bool isTouchMoved() const { return touchMoved_; }
  // Whether this touch dragged the content: the controls inside must not act on it.
  bool hasTakenTouch(const Touch* touch) const { return touch && draggedBy_.get() == touch; }
  // Whether the touch lies inside the view's frame.
  bool isTouchInFrame(const Touch* touch) const;
  // Touches claimed and not yet ended.
  size_t activeTouchCount() const { return touches_.size(); }

  void addChild(Node* child) override { addChild(child, child ? child->getZOrder() : 0); }
  void addChild(Node* child, int zOrder) override {
    addChild(child, zOrder, child ? child->getTag() : kInvalidTag);
  }
  void addChild(Node* child, int zOrder, int tag) override;
  void removeChild(Node* child, bool cleanup = true) override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void onExit() override;
  void visit(Renderer& renderer, const Transform& parentTransform) override;

 protected:
  // The offset kept in range by the rules above.
  Point clampOffset(Point offset) const;
  // Places the container where it is told, in range or not, and reports the scroll.
  void moveContainer(Point offset);

  std::vector<Ref<Touch>> touches_;

 private:
  void didScroll();
  void removeTouch(Touch* touch);
  void stopMotion();
  void startMotion();
  void stepMotion(float dt);
  // Springs back into range when out of it.
  void relocate();

  Ref<Node> container_;
  Size viewSize_;
  ScrollViewDirection direction_ = ScrollViewDirection::kBoth;
  bool bounceable_ = true;
  ScrollViewDelegate* delegate_ = nullptr;

  bool dragging_ = false;
  bool touchMoved_ = false;
  Point touchStart_;      // in this node's space
  Ref<Touch> draggedBy_;  // the touch that dragged the content last
  Point velocity_;        // per frame at 60 frames a second, while decelerating

  // An animated move: from, to, how long and how far along.
  bool decelerating_ = false;
  bool animating_ = false;
  Point animationFrom_, animationTo_;
  float animationDuration_ = 0, animationElapsed_ = 0;
  bool moving_ = false;  // the motion step is scheduled
};

}  // namespace engine
