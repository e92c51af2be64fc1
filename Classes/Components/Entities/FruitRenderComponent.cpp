#include "Classes/Components/Entities/FruitRenderComponent.h"

#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"

namespace kz {

void FruitRenderComponent::createBody() {
  RenderComponent::createBody();
  if (eyeId_ == 0) return;
  entity()->removeChildByTag(kEyeTag);
  const engine::String* path = engine::String::createWithFormat(kEyePicture, static_cast<unsigned>(eyeId_));
  if (engine::Sprite* eyes = engine::Sprite::create(path->getValue())) {
    eyes->setPosition(kBodyCentre, kBodyCentre);
    entity()->addChild(eyes, 0, kEyeTag);
  }
}

}  // namespace kz
