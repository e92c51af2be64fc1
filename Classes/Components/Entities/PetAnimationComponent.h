#pragma once
// A pet's animations, read from its row of the PetAnimation table: the player's own pet takes the columns
// that begin with Self where there are two forms, the opponent's the plain ones. A pet without a row has
// none, and playing a key then does nothing. Each play replaces the pet's children with that animation's root
// and runs its first timeline. Filed on the pet under "animation"; it holds the animations' roots.

#include <vector>

#include "Classes/Components/Entities/AnimationComponent.h"
#include "Engine/Scene/Node.h"

namespace kz {

class PetAnimationComponent : public AnimationComponent {
 public:
  enum Key : int {
    kStay = 0,
    kAttack = 1,
    kBeAttacked = 2,
    kVictory = 3,
    kLose = 4,
    kCrit = 5,
    kBecrited = 6,
    kHold = 7,
    kTalk = 8,
  };
  static constexpr int kAnimationTag = 111;

  bool init() override;
  // kMsgPetAnimation with {"name": key}, addressed to the pet.
  bool registerMessages() override;
  void loadAnimations() override;
  void setupAnimations() override;
  using AnimationComponent::playAnimation;
  void playAnimation(int key);
  void onChangeMessage(CCMessage* message);

 private:
  void load(int key, const std::string& file);

  std::vector<engine::Ref<engine::Node>> roots_;
};

}  // namespace kz
