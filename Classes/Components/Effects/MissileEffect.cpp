/*
 * Flies a missile on a carrier node to the target, swaps it for a landing animation and then runs
 * the functional. The steps are chained by completions: the carrier's move calls arrive, and the
 * landing's end calls landed. What differs between the missile skills comes from the Look, which
 * names its tuning values by member pointers that are read at start.
 */
#include "Classes/Components/Effects/MissileEffect.h"

#include <cmath>
#include <numbers>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Config/KZConfig.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Engine/Scene/Node.h"

namespace kz {

namespace {

constexpr float kCell = 75;
constexpr float kPetHeightsAbove = 4;
// Without an opponent's pet the missile starts a cell above the board's top.
constexpr float kBoardTop = 600;

}  // namespace

// Only a reference is kept, so the Look must outlive the effect.
MissileEffect::MissileEffect(const Look& look) : look_(look) {}

MissileEffect::~MissileEffect() = default;

// A pet counts as present when its height or its y is above zero. At y 700 with height 100 the
// start is 700 + 4 * 100 = 1100; without a pet it is 600 + 75 = 675.
engine::Point MissileEffect::startPointFor(const engine::Point& target) const {
  const PetSpot pet = oppPet();
  const float above = pet.height > 0 || pet.position.y > 0 ? pet.position.y + kPetHeightsAbove * pet.height
                                                           : kBoardTop + kCell;
  return {target.x, above};
}

void MissileEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  target_ = position;
  const engine::Point from = startPointFor(target_);
  const GameConfig& tuning = KZConfig::gameConfig;
  carrier_ = engine::Ref<engine::Node>(engine::Node::create());
  carrier_->setPosition(from);
  if (engine::Node* missile = play(look_.missileFile, look_.missileTimeline, {0, 0}, look_.missileScale,
                                   nullptr, 0, carrier_.get())) {
    // The angle is measured from the vertical, so a start straight above the target gives atan2(0,
    // positive) = 0 and no turn.
    missile->setRotation(std::atan2(from.x - target_.x, from.y - target_.y) * 180 /
                         std::numbers::pi_v<float>);
  }
  if (GameWorld* layer = boardLayer()) layer->addChild(carrier_.get(), kEffectZ);
  // The fly time is the time per cell of 75 units, which keeps the speed equal over any distance:
  // 600 units at 0.1 s take 0.8 s.
  const float seconds = from.distance(target_) * (tuning.*look_.flyTime) / kCell;
  carrier_->setScale(tuning.*look_.startScale);
  // Scaling and moving share one duration, so the missile reaches its end scale just as it
  // arrives.
  carrier_->runAction(engine::Spawn::create(
      {engine::ScaleTo::create(seconds, tuning.*look_.endScale),
       engine::Sequence::create({engine::MoveTo::create(seconds, target_),
                                 engine::CallFunc::create(this, &MissileEffect::arrive)})}));
}

// Removing the carrier ends the actions that hold this effect; the local reference bridges the gap
// until the landing's completion holds it.
void MissileEffect::arrive() {
  engine::Ref<MissileEffect> self(this);
  removeNode(carrier_);
  if (look_.landingSound != 0) board::playSound(look_.landingSound);
  landing_ = engine::Ref<engine::Node>(
      play(look_.landingFile, look_.landingTimeline, target_, look_.landingScale, &MissileEffect::landed));
  // With no landing there is no end to wait for, and the functional must still run.
  if (!landing_) landed();
}

void MissileEffect::landed() {
  engine::Ref<MissileEffect> self(this);
  removeNode(landing_);
  sendMessageTodo();
}

}  // namespace kz
