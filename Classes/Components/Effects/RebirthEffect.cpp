/*
 * Shows a clock and runs the skill's functional once per line, up to the limit in the skill's
 * first parameter. A tick of update turns the hand and sends a sweep down, the sweep's arrival
 * starts the line animation, and its end runs the functional and schedules the next tick. The tick
 * after the last line takes the clock away. The end of the game breaks this chain through over_.
 */
#include "Classes/Components/Effects/RebirthEffect.h"

#include <utility>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Functionals/MultiFunctionalComponent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Engine/Render/Sprite.h"

namespace kz {

namespace {

constexpr engine::Point kClockPoint{262, 600};
constexpr engine::Point kSweepEnd{262, 37};
constexpr int kClockZ = 900;
// One line turns the minute hand back by this much, and start sets it forward by the same step for
// the whole limit.
constexpr float kDegreesPerLine = 20;
constexpr float kHandTurnTime = 0.05f;
constexpr float kSweepTime = 0.5f;
constexpr int kSoundTick = 60, kSoundSweep = 61;

struct ClockPart {
  const char* picture;
  int z;
};
constexpr ClockPart kFace{"Picture/PNG/Effects/zhong.png", 1000};
constexpr ClockPart kHourHand{"Picture/PNG/Effects/shizhen.png", 1005};
constexpr ClockPart kMinuteHand{"Picture/PNG/Effects/fenzhen.png", 1050};

}  // namespace

RebirthEffect* RebirthEffect::create() { return engine::createAutoreleased<RebirthEffect>(); }

void RebirthEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  registerMessages();
  lineLimit_ = param1();
  interval_ = continueTime();
  // The first line therefore comes one interval after the start, not at once.
  schedule(&RebirthEffect::update, interval_);
  background_ = engine::Ref<engine::Node>(
      play("pkz_effect_shizhong.ccbi", "mainAnimate", kClockPoint, 1.0f, nullptr, kClockZ));
  if (background_) background_->setAnchorPoint({0.5f, 0.5f});
  GameWorld* layer = boardLayer();
  for (auto [part, node] :
       {std::pair{&kFace, &face_}, std::pair{&kHourHand, &hourHand_}, std::pair{&kMinuteHand, &hand_}}) {
    engine::Sprite* sprite = layer ? engine::Sprite::create(part->picture) : nullptr;
    // A picture that cannot be read leaves its node empty, which is why the hand is tested before
    // it is turned.
    if (!sprite) continue;
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(kClockPoint);
    layer->addChild(sprite, part->z);
    *node = engine::Ref<engine::Node>(sprite);
  }
  // With a limit of 3 the hand starts at 60 degrees and stands at 40, 20 and 0 after the three
  // lines.
  if (hand_) hand_->setRotation(lineLimit_ * kDegreesPerLine);
}

void RebirthEffect::removeClock() {
  removeNode(face_);
  removeNode(hourHand_);
  removeNode(hand_);
  removeNode(background_);
}

void RebirthEffect::update(float) {
  engine::Ref<RebirthEffect> self(this);
  ++lines_;
  // The timer rests while a line is played and lineDone starts it again, so the interval counts
  // from the end of one line and two lines never overlap.
  unschedule(&RebirthEffect::update);
  // With a limit of 3, ticks 1 to 3 play lines and tick 4 only clears up, so the clock stays for
  // one interval after the last line.
  if (lines_ > lineLimit_) {
    removeClock();
    cleanupMessages();
    return;
  }
  if (hand_) hand_->runAction(engine::RotateBy::create(kHandTurnTime, -kDegreesPerLine));
  board::playSound(kSoundTick);
  sweep_ = engine::Ref<engine::Node>(
      play("pkz_effect_shizhong3.ccbi", "Default Timeline", kClockPoint, 1.0f, nullptr, kClockZ));
  // A missing animation skips to the next step, here and in sweepArrived, so the functional still
  // runs and the timer is started again.
  if (!sweep_) {
    sweepArrived();
    return;
  }
  sweep_->setAnchorPoint({0.5f, 0.5f});
  sweep_->runAction(engine::Sequence::create({engine::MoveTo::create(kSweepTime, kSweepEnd),
                                              engine::CallFunc::create(this, &RebirthEffect::sweepArrived)}));
}

// Replaces the moving sweep with the line animation at the point where the sweep stopped.
void RebirthEffect::sweepArrived() {
  engine::Ref<RebirthEffect> self(this);
  removeNode(sweep_);
  line_ = engine::Ref<engine::Node>(
      play("pkz_effect_shizhong2.ccbi", "mainAnimate", kSweepEnd, 1.0f, &RebirthEffect::lineDone, kEffectZ));
  if (!line_) {
    lineDone();
    return;
  }
  line_->setAnchorPoint({0.5f, 0.5f});
}

void RebirthEffect::lineDone() {
  engine::Ref<RebirthEffect> self(this);
  board::playSound(kSoundSweep);
  removeNode(line_);
  // After the game's end the board may be going: the line only clears its animation.
  if (over_) return;
  // unschedule in update had dropped this schedule; without a new one the next line would not come
  // and the clock would not be removed.
  schedule(&RebirthEffect::update, interval_);
  // From the second line on, a MultiFunctionalComponent is registered for its messages again
  // before its functional is run once more; other components skip this.
  if (lines_ >= 2) {
    if (auto* component = dynamic_cast<MultiFunctionalComponent*>(getFunctionalComponent())) {
      component->registerMessages();
      component->registerEffectCompleteMessages();
    }
  }
  sendMessageTodo();
}

void RebirthEffect::onGameOver(CCMessage* message) {
  // A sweep or line already under way still plays to its end, and this flag then keeps lineDone
  // from scheduling another tick or running the functional.
  over_ = true;
  GlobalEffectBase::onGameOver(message);
  unschedule(&RebirthEffect::update);
}

void RebirthEffect::playerMusicEnd() {
  if (getSkillId() != 0 && lines_ >= lineLimit_) restoreSound();
}

}  // namespace kz
