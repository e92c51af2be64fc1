/*
 * Holds timed sprite frames and plays them on a sprite. The animation sums its frames' delay units
 * as they are added; the action turns those units into start points between 0 and 1, then maps its
 * progress to a loop and a frame. The sprite is touched only when the frame index changes.
 */
#include "Engine/Actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Render/Sprite.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
  return createAutoreleased<AnimationFrame>(frame, delayUnits);
}

bool AnimationFrame::init(SpriteFrame* frame, float delayUnits) {
  if (!ENGINE_ASSERT(frame, "AnimationFrame: the sprite frame is null")) return false;
  frame_ = frame;
  delayUnits_ = delayUnits;
  return true;
}

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
  return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
  delayPerUnit_ = delayPerUnit;
  loops_ = loops;
  for (SpriteFrame* frame : frames) addSpriteFrame(frame);
  return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) { addFrame(AnimationFrame::create(frame, 1)); }

void Animation::addFrame(AnimationFrame* frame) {
  if (!frame) return;
  frames_.emplace_back(frame);
  totalDelayUnits_ += frame->getDelayUnits();
}

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
  if (!ENGINE_ASSERT(animation, "Animate: the animation is null")) return false;
  animation_ = animation;
  const float units = animation->getTotalDelayUnits();
  float start = 0;
  for (const Ref<AnimationFrame>& frame : animation->getFrames()) {
    // Delays of 1, 2 and 1 units give starts of 0, 0.25 and 0.75. They are measured once, here, so
    // a frame added to the animation later is not shown by this action.
    starts_.push_back(units > 0 ? start / units : 0);
    start += frame->getDelayUnits();
  }
  return initWithDuration(animation->getDuration() * float(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  ENGINE_ASSERT(sprite_, "Animate run on a node that is not a sprite");
  original_ = sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->displayFrame() : nullptr;
  // Forces the first update of each run to set a frame, even if its index equals the last one
  // shown in an earlier run.
  anyShown_ = false;
}

// Shows the frame whose span holds the progress within the current loop; the end shows the last frame.
void Animate::update(float t) {
  if (!target_ || !sprite_ || starts_.empty()) return;
  const float loops = float(std::max(1u, animation_->getLoops()));
  // With 2 loops, progress 0.6 becomes 1.2 and then 0.2 within the second loop. Progress 1 is
  // handled apart, since the remainder would be 0 and show the first frame at the end.
  const float within = t >= 1 ? 1 : std::fmod(t * loops, 1.0f);
  const auto next = std::upper_bound(starts_.begin(), starts_.end(), within);
  // The first start is 0 and the position is never below it, so the search passes at least one
  // entry and the subtraction cannot wrap.
  const size_t index = size_t(next - starts_.begin()) - 1;
  if (anyShown_ && index == shown_) return;
  shown_ = index;
  anyShown_ = true;
  sprite_->setDisplayFrame(animation_->getFrames()[index]->getSpriteFrame());
}

void Animate::stop() {
  // Restored before the base stop, which clears the target this test reads.
  if (target_ && sprite_ && original_) sprite_->setDisplayFrame(original_);
  ActionInterval::stop();
}

}  // namespace engine
