#pragma once
// The scene-graph node. A node retains its children and its user object; its parent pointer is plain and is
// cleared when the parent lets go or dies.
//
// - Children draw in order of z (negative z under the parent), equal z in the order they were added (a later
//   child on top). A child's z can change after it was added.
// - A child added to a running node enters at once, exactly once. Removal with cleanup stops the child's
//   actions and timers, recursively, BEFORE the parent lets go; removal without cleanup keeps them, and they
//   go on after the node is added somewhere else. Removing a parentless node is a no-op.
// - On exit, children exit before the node's own exit finishes; a node may detach its own child in its exit.
// - Timers and actions started before the node is in the running scene wait until it enters. Invisible nodes
//   still run actions and timers.

#include <string>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"

namespace engine {

class Action;
class Program;
class Renderer;
class Scheduler;
class ActionManager;
struct ActionEntry;

class Node : public Object {
 public:
  static constexpr int kInvalidTag = -1;

  static Node* create();
  Node();
  ~Node() override;
  virtual bool init();

  // Hierarchy
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int zOrder);
  virtual void addChild(Node* child, int zOrder, int tag);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  virtual void reorderChild(Node* child, int zOrder);
  // Direct children only.
  Node* getChildByTag(int tag) const;
  const std::vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  bool isAncestorOf(const Node* node) const;

  // Lifecycle, called by the parent or the director
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and timers of this node and every descendant.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Geometry. The anchor is a fraction of the content size; it is the point placed at the position and the
  // pivot of scale and rotation. Nodes that ignore the anchor for position place their origin there and still
  // scale about the anchor. Position, scale and rotation are plain values that no node kind reacts to: set
  // inline, since timelines and actions set them every frame.
  void setPosition(const Point& position) { position_ = position; }
  void setPosition(float x, float y) { setPosition(Point(x, y)); }
  const Point& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Point(x, position_.y)); }
  void setPositionY(float y) { setPosition(Point(position_.x, y)); }
  virtual void setAnchorPoint(const Point& anchor);
  const Point& getAnchorPoint() const { return anchor_; }
  Point getAnchorPointInPoints() const;
  virtual void ignoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScaleX(float scale) { scaleX_ = scale; }
  void setScaleY(float scale) { scaleY_ = scale; }
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise.
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  // Visible itself and through every ancestor.
  bool isVisibleInTree() const;
  virtual void setZOrder(int zOrder);
  int getZOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  // The rectangle of the content in the parent's space.
  Rect boundingBox() const;
  Transform nodeToParentTransform() const;
  Transform parentToNodeTransform() const;
  Transform nodeToWorldTransform() const;
  Transform worldToNodeTransform() const;
  // Works before the node is in a scene: it follows the parents that exist.
  Point convertToWorldSpace(const Point& nodePoint) const;
  Point convertToNodeSpace(const Point& worldPoint) const;
  Point convertToWorldSpaceAR(const Point& nodePoint) const;  // relative to the anchor
  Point convertToNodeSpaceAR(const Point& worldPoint) const;

  // Colour and opacity. Plain nodes keep them for their children to inherit when cascading is on.
  virtual void setColor(const Color3B& color);
  virtual const Color3B& getColor() const { return color_; }
  virtual void setOpacity(uint8_t opacity);
  virtual uint8_t getOpacity() const { return opacity_; }
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  // The colour and opacity this node draws with, after its ancestors' cascades.
  Color4B getDisplayedColor() const;

  // Drawing
  void setShaderProgram(Program* program);
  Program* getShaderProgram() const { return program_.get(); }
  // Whether the shader, the user data or (of a sprite) the picture, its rectangle, flips or blending may
  // have been set since the flag was last cleared: what keeps a copy of them to put back puts back only
  // where this is set. Every setter of them sets it, whether or not the value changes.
  bool isDrawSetupChanged() const { return drawSetupChanged_; }
  void clearDrawSetupChanged() { drawSetupChanged_ = false; }
  // Draws this node and its children; skipped for invisible nodes.
  virtual void visit(Renderer& renderer, const Transform& parentTransform);
  // Draws this node's own content. The base draws nothing.
  virtual void draw(Renderer& renderer, const Transform& transform);

  // Any counted object, retained.
  void setUserObject(Object* object);
  Object* getUserObject() const { return userObject_.get(); }
  void setUserData(void* data) {
    userData_ = data;
    drawSetupChanged_ = true;
  }
  void* getUserData() const { return userData_; }

  // Actions
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  void stopAllActions();
  size_t numberOfRunningActions() const;
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // Timers on this node; paused until the node runs.
  void schedule(UpdateSelector selector, float interval = 0, unsigned repeat = static_cast<unsigned>(-1),
                float delay = 0);
  void scheduleOnce(UpdateSelector selector, float delay);
  void unschedule(UpdateSelector selector);
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  void unscheduleAllSelectors();
  bool isScheduled(UpdateSelector selector) const;

  static Scheduler* scheduler();
  static ActionManager* actionManager();

 protected:
  // Sorts children by z (stable) when it changed since the last visit.
  void sortAllChildren();
  void setParent(Node* parent) { parent_ = parent; }
  Point position_;
  Point anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
  bool visible_ = true;
  bool ignoreAnchor_ = false;
  bool running_ = false;
  int zOrder_ = 0;
  int tag_ = kInvalidTag;
  Color3B color_;
  uint8_t opacity_ = 255;
  bool cascadeOpacity_ = false, cascadeColor_ = false;
  bool drawSetupChanged_ = false;

 private:
  void insertChild(Node* child, int zOrder);
  // Files a child with the newest order of arrival among the children in drawing order.
  void placeNewest(Node* child);
  void detachChild(Node* child, bool cleanup);
  friend class ActionManager;  // notes that the node ran actions, and where its entry is
  void becameScheduled() override { hadTimers_ = true; }
  // What the hierarchy and a frame's updates read, before what only drawing reads.
  bool reorderDirty_ = false;
  // Whether a scheduler or an action manager ever kept the node: until then pausing, resuming and stopping
  // it have nothing to look up, and a busy frame makes and lets go of many nodes that never run either.
  bool hadTimers_ = false, hadActions_ = false;
  Node* parent_ = nullptr;
  // The node's entry in the action manager while it has actions there, so that no table is searched for it.
  ActionEntry* actionEntry_ = nullptr;
  std::vector<Node*> children_;
  Ref<Object> userObject_;
  unsigned long orderOfArrival_ = 0;
  void* userData_ = nullptr;
  Ref<Program> program_;
};

}  // namespace engine
