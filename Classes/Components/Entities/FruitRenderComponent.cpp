#include "Classes/Components/Entities/FruitRenderComponent.h"

#include <map>
#include <string>

#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"

namespace kz {

namespace {

// Every fruit drawn asks for the picture of its kind's eyes: each path is written once.
RenderComponent::Picture& eyePicture(int eyeId) {
  static auto* pictures = new std::map<int, RenderComponent::Picture>();
  auto [picture, made] = pictures->try_emplace(eyeId);
  if (made) {
    picture->second.path =
        engine::String::createWithFormat(FruitRenderComponent::kEyePicture, static_cast<unsigned>(eyeId))
            ->getValue();
  }
  return picture->second;
}

}  // namespace

void FruitRenderComponent::createBody() {
  RenderComponent::createBody();
  if (eyeId_ == 0) return;
  entity()->removeChildByTag(kEyeTag);
  if (engine::Sprite* eyes = spriteOf(eyePicture(eyeId_))) {
    eyes->setPosition(kBodyCentre, kBodyCentre);
    entity()->addChild(eyes, 0, kEyeTag);
  }
}

}  // namespace kz
