#pragma once
// The tutorial's touch filter: a full-window node that swallows every touch except those that begin in one
// of its rectangular holes, so that a tutorial step lets the player touch only what it points at. It draws
// nothing. In limited mode a hole lets only `passCount` touches through; a swallowed touch that moved more
// than 8 points from where the last touch in a hole began gives one pass back. Made by the tutorials and put
// on the running scene's front layer, which owns it.

#include <vector>

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Render/DrawNode.h"

namespace kz {

class CoverHole : public engine::DrawNode, public engine::TouchDelegate {
 public:
  static constexpr int kTouchPriority = -1998;
  // More than 8 points, squared.
  static constexpr float kPassBackDistanceSquared = 64;

  static CoverHole* create();

  // A hole in the cover's parent's space.
  void setHole(const engine::Rect& hole);
  void hide();
  bool isTouchInHole(engine::Touch* touch) const;

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  const std::vector<engine::Rect>& getHoles() const { return holes_; }

  // Set by the tutorials.
  bool limitPasses = false;
  int passCount = 0;
  bool autoHide = false;
  int hidePasses = 1;

 private:
  std::vector<engine::Rect> holes_;
  bool holesChanged_ = false;
  engine::Point touchStart_;
};

}  // namespace kz
