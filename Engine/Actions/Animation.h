#pragma once
// Frame animation: an Animation is a list of sprite frames, each shown for a number of delay units; Animate
// plays one on a sprite over the animation's duration (times its loops). Animations and frames are counted
// and retain their sprite frames; Animate retains its animation.

#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Render/SpriteFrame.h"

namespace engine {

class Sprite;

class AnimationFrame : public Object {
 public:
  static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
  bool init(SpriteFrame* frame, float delayUnits);
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  float getDelayUnits() const { return delayUnits_; }

 private:
  Ref<SpriteFrame> frame_;
  float delayUnits_ = 1;
};

class Animation : public Object {
 public:
  static Animation* create();
  // Each frame one unit of `delayPerUnit` seconds.
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                           unsigned loops = 1);
  bool init() { return true; }
  bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

  // Adds a frame of one delay unit.
  void addSpriteFrame(SpriteFrame* frame);
  void addFrame(AnimationFrame* frame);
  const std::vector<Ref<AnimationFrame>>& getFrames() const { return frames_; }
  float getTotalDelayUnits() const { return totalDelayUnits_; }
  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  // Seconds for one loop.
  float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  // Whether the sprite gets back the frame it showed before, once the animation stops.
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

 private:
  std::vector<Ref<AnimationFrame>> frames_;
  float totalDelayUnits_ = 0;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

// Runs on a Sprite (on any other node it logs an assertion and does nothing).
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool init(Animation* animation);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Animation* getAnimation() const { return animation_.get(); }

 private:
  Ref<Animation> animation_;
  std::vector<float> starts_;  // where each frame begins, as a fraction of one loop
  Sprite* sprite_ = nullptr;
  Ref<SpriteFrame> original_;
  size_t shown_ = 0;
  bool anyShown_ = false;
};

}  // namespace engine
