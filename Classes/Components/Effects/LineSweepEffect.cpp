/*
 * Plays two beams out of one point and reports the end of the special effect once. The sweep makes
 * both beams, picks the one whose arrival counts, and that beam's last action leads to
 * AfterAnimation. Both moves take the same time, whatever their distance.
 */
#include "Classes/Components/Effects/LineSweepEffect.h"

#include <vector>

#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kSweepRelation = 1;

}  // namespace

// Gives null when the layout cannot be read; sweep relies on that to choose which beam carries the
// end.
engine::Node* LineSweepEffect::makeBeam(const engine::Point& from) {
  engine::Node* beam = AnimationHelper::createEffectNodeFromCCBIOfPipe2(kLayout, this, "mainAnimate");
  if (!beam) return nullptr;
  beam->setPosition(from);
  if (getGameWorld()) getGameWorld()->addChild(beam);
  return beam;
}

// Only the beam with `ends` set gets the closing call, so the completion message goes out once,
// not twice.
void LineSweepEffect::runBeam(engine::Node* beam, const engine::Point& to, bool ends) {
  std::vector<engine::FiniteTimeAction*> steps{engine::MoveTo::create(kSweepTime, to)};
  if (ends) steps.push_back(engine::CallFunc::create(this, &LineSweepEffect::AfterAnimation));
  beam->runAction(engine::Sequence::createWithArray(steps));
}

void LineSweepEffect::sweep(const engine::Point& from, const engine::Point& firstTo,
                            const engine::Point& secondTo, bool firstEnds) {
  first_ = engine::Ref<engine::Node>(makeBeam(from));
  second_ = engine::Ref<engine::Node>(makeBeam(from));
  // When the beam that ends the sweep is missing the other one ends it, else the functional's tiles would
  // stay taken for good.
  const bool firstCarries = first_ && (firstEnds || !second_);
  // With both beams present firstEnds decides. If it is false and the second beam is missing, the
  // first carries the end; if the first is missing, firstCarries is false and the second does.
  if (first_) runBeam(first_.get(), firstTo, firstCarries);
  if (second_) runBeam(second_.get(), secondTo, !firstCarries);
  if (!first_ && !second_) AfterAnimation();
}

// Removing the beams with cleanup stops the actions that hold this effect, so it holds itself
// until the message is sent.
void LineSweepEffect::AfterAnimation() {
  engine::Ref<LineSweepEffect> self(this);
  for (engine::Ref<engine::Node>* beam : {&first_, &second_}) {
    if (*beam) (*beam)->removeFromParentAndCleanup(true);
    beam->reset();
  }
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(kSweepRelation), "relationId");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, this,
                                                              getFunctionalComponent(), data);
}

}  // namespace kz
