/*
 * Shows a devil in three stages beside the pet: popping up, lurking and popping away. The start
 * fixes the spot and depth that the later stages reuse, and the completion of the first pop brings
 * the lurking picture. The finished flag keeps that completion from adding a lurker once the skill
 * or the game is over.
 */
#include "Classes/Components/Effects/BeelzebubEffect.h"

#include "Classes/Components/BoardModles.h"
#include "Engine/Scene/Node.h"

namespace kz {

namespace {

constexpr float kRightOfPet = 0.5f;
constexpr float kUpThePet = 0.75f;
constexpr int kBehindPet = 10;
constexpr int kSoundDevil = 72;
constexpr const char* kPopLayout = "PKZ_devil_skill_effect_1.ccbi";

}  // namespace

BeelzebubEffect* BeelzebubEffect::create() { return engine::createAutoreleased<BeelzebubEffect>(); }

// Used for both the way in and the way out, which differ only in their completion. Null when the
// layout can't be played, and then the completion isn't called.
engine::Node* BeelzebubEffect::pop(void (BeelzebubEffect::*done)()) {
  engine::Node* node = play(kPopLayout, "Default Timeline", spot_, 1.0f, done);
  if (node) node->setAnchorPoint({0, 0});
  return node;
}

void BeelzebubEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  registerMessages();
  startClock();
  sendMessageTodo();
  // The sideways offset is cut to a whole number and the upward one isn't: weight 85 gives 42,
  // height 80 gives 60.
  const PetSpot pet = ownPet();
  // The pet's scale is already in its weight and height.
  spot_ = {pet.position.x + static_cast<float>(static_cast<int>(kRightOfPet * pet.weight)),
           pet.position.y + kUpThePet * pet.height};
  petZ_ = pet.z;
  popping_ = engine::Ref<engine::Node>(pop(&BeelzebubEffect::poppedUp));
  board::playSound(kSoundDevil);
  if (!popping_) poppedUp();
}

void BeelzebubEffect::poppedUp() {
  engine::Ref<BeelzebubEffect> self(this);
  if (!finished_) {
    lurking_ = engine::Ref<engine::Node>(
        play("PKZ_devil_skill_effect_2.ccbi", "Default Timeline", spot_, 1.0f, nullptr, petZ_ - kBehindPet));
    if (lurking_) lurking_->setAnchorPoint({0, 0});
  }
  removeNode(popping_);
}

void BeelzebubEffect::finish() {
  // Set before the pictures are touched, so a pop-up ending late finds the skill already over.
  finished_ = true;
  removeNode(popping_);
  popping_ = engine::Ref<engine::Node>(pop(&BeelzebubEffect::poppedAway));
  removeNode(lurking_);
}

void BeelzebubEffect::poppedAway() {
  engine::Ref<BeelzebubEffect> self(this);
  removeNode(popping_);
}

void BeelzebubEffect::onGameOver(CCMessage* message) {
  engine::Ref<BeelzebubEffect> self(this);
  GlobalEffectBase::onGameOver(message);
  stopClock();
  finished_ = true;
  removeNode(popping_);
  removeNode(lurking_);
}

}  // namespace kz
