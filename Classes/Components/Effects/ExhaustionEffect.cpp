/*
 * Shows a gust over the player's pet as up to three clips played in turn: the end of the gathering
 * clip starts the lasting one, and finish puts the closing clip in its place. All three share the
 * spot that start works out once, so a pet that moves later does not take the gust along.
 */
#include "Classes/Components/Effects/ExhaustionEffect.h"

#include "Classes/Components/BoardModles.h"
#include "Engine/Scene/Node.h"

namespace kz {

namespace {

constexpr float kGustScale = 0.8f;
constexpr int kSoundGust = 73;

void centre(engine::Node* node) {
  if (node) node->setAnchorPoint({0.5f, 0.5f});
}

}  // namespace

ExhaustionEffect* ExhaustionEffect::create() { return engine::createAutoreleased<ExhaustionEffect>(); }

void ExhaustionEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  startClock();
  registerMessages();
  const PetSpot pet = ownPet();
  // The pet's top edge: a pet at y 100 with height 80 puts the gust at y 180.
  spot_ = {pet.position.x, pet.position.y + pet.height};
  gathering_ = engine::Ref<engine::Node>(
      play("PKZ_Effect_17_1.ccbi", "Default Timeline", spot_, kGustScale, &ExhaustionEffect::gathered));
  centre(gathering_.get());
  sendMessageTodo();
  board::playSound(kSoundGust);
  // With no clip there is no completion to wait for, so the next stage is entered directly.
  if (!gathering_) gathered();
}

void ExhaustionEffect::gathered() {
  engine::Ref<ExhaustionEffect> self(this);
  removeNode(gathering_);
  // When finish ran during the gathering, the closing clip is already placed and no lasting one
  // may follow.
  if (finished_) return;
  lasting_ = engine::Ref<engine::Node>(play("PKZ_Effect_17_2.ccbi", "Default Timeline", spot_, kGustScale));
  centre(lasting_.get());
}

void ExhaustionEffect::finish() {
  finished_ = true;
  removeNode(lasting_);
  removeNode(ending_);
  ending_ = engine::Ref<engine::Node>(
      play("PKZ_Effect_17_4.ccbi", "Default Timeline", spot_, kGustScale, &ExhaustionEffect::blownAway));
  centre(ending_.get());
}

void ExhaustionEffect::blownAway() {
  engine::Ref<ExhaustionEffect> self(this);
  removeNode(ending_);
}

void ExhaustionEffect::onGameOver(CCMessage* message) {
  engine::Ref<ExhaustionEffect> self(this);
  GlobalEffectBase::onGameOver(message);
  stopClock();
  finish();
}

}  // namespace kz
