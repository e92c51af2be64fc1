/*
 * Builds the pet's animation component in a fixed order: owner first, then messages and
 * animations, with filing last.
 */
#include "Classes/Entities/Pet.h"

#include "Classes/Components/Entities/PetAnimationComponent.h"

namespace kz {

void Pet::setupComponents() {
  auto component = engine::Ref<PetAnimationComponent>::adopt(new PetAnimationComponent());
  component->init();
  component->setOwner(this);
  component->registerMessages();
  component->loadAnimations();
  addComponent(component, kAnimationComponent);
}

}  // namespace kz
