#pragma once
// The frame loop: one scheduler tick, the pending scene switch, drawing, and the autorelease pool drained
// last. A singleton that lives until `end`.
//
// - `replaceScene` is deferred to the next frame and the last request of a frame wins; a superseded scene is
//   released without ever entering. On the switch the old scene exits and is cleaned up and released BEFORE
//   the new one enters, and the new scene is already the running scene while its `onEnter` runs (it may ask
//   for another switch from there).
// - `stopAnimation` stops frames (the application is in the background); `startAnimation` restarts them with
//   no large step for the time spent stopped.
// - The design size is 640 x 960 shown whole (letterboxed in the window).

#include <cstdint>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace engine {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
 public:
  static Director* getInstance();

  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_.get(); }
  // The scene that the next frame will switch to, if any.
  Scene* getNextScene() const { return next_.get(); }

  Size getWinSize() const { return designSize_; }
  Size getVisibleSize() const { return designSize_; }
  Point getVisibleOrigin() const { return {}; }
  void setDesignResolutionSize(Size size) { designSize_ = size; }

  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  // Asks the platform loop to finish; the running scene exits and everything is released.
  void end();
  bool isEnding() const { return ending_; }
  // Drops cached textures, frames and text rasters that nothing uses.
  void purgeCachedData();

  // One frame. The platform loop calls it with the clock; a test driver calls it with a fixed step.
  void mainLoop();
  void stepFrame(float dt);
  uint64_t getTotalFrames() const { return frames_; }
  float getDeltaTime() const { return dt_; }

  // With drawing off, frames still run actions, timers and timelines (the rules wait on them).
  void setDrawingEnabled(bool enabled) { drawing_ = enabled; }
  bool isDrawingEnabled() const { return drawing_; }
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }

  Scheduler* getScheduler() const;
  ActionManager* getActionManager() const;
  TouchDispatcher* getTouchDispatcher() const;

 private:
  Director();
  void switchScene();
  void drawScene();
  // What `end` does, once: the running scene exits and every reference the director holds is let go.
  void purge();

  Ref<Scene> running_;
  Ref<Scene> next_;
  Size designSize_{640, 960};
  double interval_ = 1.0 / 60;
  bool animating_ = true;
  bool ending_ = false;
  bool drawing_ = true;
  bool resetClock_ = true;
  int64_t lastMicros_ = 0;
  uint64_t frames_ = 0;
  float dt_ = 0;
  Renderer* renderer_ = nullptr;
};

}  // namespace engine
