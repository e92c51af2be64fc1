#include "Classes/Components/Entities/RenderComponent.h"

#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"

namespace kz {

namespace {

constexpr const char* kLayoutSuffix = ".ccbi";

}  // namespace

RenderComponent::RenderComponent() { setName(kName); }

RenderComponent::~RenderComponent() = default;

GameEntity* RenderComponent::entity() const { return static_cast<GameEntity*>(getOwner()); }

RenderComponent::BodySource RenderComponent::bodySourceOf(const std::string& resource) {
  if (resource.empty()) return BodySource::kNone;
  if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(resource)) return BodySource::kFrame;
  return resource.find(kLayoutSuffix) == std::string::npos ? BodySource::kFile : BodySource::kLayout;
}

void RenderComponent::createBody() {
  switch (bodySourceOf(resource_)) {
    case BodySource::kFrame:
      createBodyFromFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(resource_));
      break;
    case BodySource::kFile:
      createBodyFromFile();
      break;
    case BodySource::kLayout:
      createBodyFromCCB();
      break;
    case BodySource::kNone:
      break;
  }
}

void RenderComponent::createBodyFromFrame(engine::SpriteFrame* frame) {
  showBody(engine::Sprite::createWithSpriteFrame(frame));
}

void RenderComponent::createBodyFromFile() { showBody(engine::Sprite::create(kPictureFolder + resource_)); }

void RenderComponent::showBody(engine::Sprite* sprite) {
  if (!sprite) return;
  sprite->setPosition(kBodyCentre, kBodyCentre);
  entity()->addChild(sprite);
  body_ = sprite;
}

void RenderComponent::createBodyFromCCB() {
  engine::Node* node =
      AnimationHelper::createEffectNodeFromCCBI(resource_, entity(), AnimationHelper::kDefaultTimeline);
  if (!node) return;
  entity()->addChild(node);
  entity()->setContentSize(node->getContentSize());
}

}  // namespace kz
