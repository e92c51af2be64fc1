/*
 * Makes the empty animation dictionary for subclasses to fill; loading, set-up and playing are
 * empty hooks for them to override.
 */
#include "Classes/Components/Entities/AnimationComponent.h"

namespace kz {

bool AnimationComponent::init() {
  if (!Component::init()) return false;
  animations_ = engine::Dictionary::create();
  return true;
}

void AnimationComponent::loadAnimations() {}

void AnimationComponent::setupAnimations() {}

void AnimationComponent::playAnimation(const std::string&) {}

}  // namespace kz
