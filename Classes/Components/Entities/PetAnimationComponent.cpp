/*
 * Builds the pet's animations from its table row and swaps them in as the pet's content. `init`
 * makes the dictionary, so it has to run before `loadAnimations`, which also needs the pet's id
 * and side to be set and stores one manager per key. After that, a kMsgPetAnimation message leads
 * through `onChangeMessage` to `playAnimation`, which looks the manager up and puts its root on
 * the pet.
 */
#include "Classes/Components/Entities/PetAnimationComponent.h"

#include <array>
#include <utility>

#include "Classes/Components/BoardModles.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Modles/PetModle.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/AnimationManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

using Column = std::pair<PetAnimationComponent::Key, const char*>;

// The same for both sides.
constexpr std::array<Column, 4> kShared{{{PetAnimationComponent::kStay, "Stay"},
                                         {PetAnimationComponent::kVictory, "Victory"},
                                         {PetAnimationComponent::kLose, "Lose"},
                                         {PetAnimationComponent::kHold, "Hold"}}};
// Matches kOpponentSide key for key: kAttack reads SelfAttack for the player's pet and Attack for
// the opponent's, so callers play the same key for both.
constexpr std::array<Column, 4> kOwnSide{{{PetAnimationComponent::kAttack, "SelfAttack"},
                                          {PetAnimationComponent::kBeAttacked, "SelfBeAttack"},
                                          {PetAnimationComponent::kCrit, "SelfCrit"},
                                          {PetAnimationComponent::kBecrited, "SelfBecrited"}}};
constexpr std::array<Column, 4> kOpponentSide{{{PetAnimationComponent::kAttack, "Attack"},
                                               {PetAnimationComponent::kBeAttacked, "BeAttack"},
                                               {PetAnimationComponent::kCrit, "Crit"},
                                               {PetAnimationComponent::kBecrited, "Becrited"}}};
constexpr const char* kTalkColumn = "Talk";
constexpr int kFirstSequence = 0;
constexpr float kNoTween = 0;

}  // namespace

bool PetAnimationComponent::init() {
  engine::log("PetAnimationComponent init");
  return AnimationComponent::init();
}

bool PetAnimationComponent::registerMessages() {
  registerOwnerMessage(kMsgPetAnimation, &PetAnimationComponent::onChangeMessage);
  return true;
}

void PetAnimationComponent::setupAnimations() {}

void PetAnimationComponent::load(int key, const std::string& file) {
  auto* pet = static_cast<Pet*>(getOwner());
  engine::AnimationManager* manager = AnimationHelper::createPetAnimationManagerFromCCBI(file, pet);
  // A layout that yields no manager or no root is skipped, so its key stays unset and playing it
  // does nothing.
  if (!manager || !manager->getRootNode()) return;
  // Playing another key takes this root off the pet; the reference kept here lets it be added
  // again later.
  roots_.emplace_back(manager->getRootNode());
  animations_->setObject(manager, key);
}

void PetAnimationComponent::loadAnimations() {
  auto* pet = static_cast<Pet*>(getOwner());
  const PetModle* pets = board::modle<PetModle>();
  // The opponent's pet id comes from the server and may have no row: that pet stays without animations.
  DictionaryData* row = pets ? pets->getPetAnimationData(static_cast<int>(pet->entityId)) : nullptr;
  if (!row) return;
  for (const auto& [key, column] : kShared) load(key, row->getStdString(column));
  if (pet->side == Pet::kSideOwn) {
    for (const auto& [key, column] : kOwnSide) load(key, row->getStdString(column));
  } else if (pet->side == Pet::kSideOpponent) {
    for (const auto& [key, column] : kOpponentSide) load(key, row->getStdString(column));
  } else {
    ENGINE_ASSERT(false, "PetAnimationComponent::loadAnimations unkwnow pet side");
  }
  const std::string talk = row->getStdString(kTalkColumn);
  // Talk is optional: without this check an empty column would reach the layout loader as a file
  // name.
  if (!talk.empty()) load(kTalk, talk);
}

void PetAnimationComponent::playAnimation(int key) {
  engine::log("Now the pet animationName is %u", static_cast<unsigned>(key));
  auto* manager = static_cast<engine::AnimationManager*>(animations_->objectForKey(key));
  if (!manager) return;
  auto* pet = static_cast<Pet*>(getOwner());
  // Held before the children are cleared: the root may be the pet's present child, as when the
  // same key is played twice in a row.
  engine::Ref<engine::Node> root = manager->getRootNode();
  pet->removeAllChildren();
  pet->addChild(root, 0, kAnimationTag);
  manager->runAnimationsForSequenceIdTweenDuration(kFirstSequence, kNoTween);
}

void PetAnimationComponent::onChangeMessage(CCMessage* message) {
  auto* data = engine::castTo<engine::Dictionary>(message->getData());
  // The field is called name but holds the integer key; a payload without it is ignored.
  auto* key = data ? engine::castTo<engine::Integer>(data->objectForKey("name")) : nullptr;
  if (key) playAnimation(key->getValue());
}

}  // namespace kz
