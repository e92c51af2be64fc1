#include "Classes/Components/Entities/RenderComponent.h"

#include <functional>
#include <unordered_map>

#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/TextHash.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"

namespace kz {

namespace {

constexpr const char* kLayoutSuffix = ".ccbi";

// Every piece drawn from a file names its picture in the pieces' folder: each path is written once, kept
// for the process (a board has a few dozen kinds of piece) with the texture it was last found as.
RenderComponent::Picture& pictureOf(const std::string& resource) {
  static auto* pictures =
      new std::unordered_map<std::string, RenderComponent::Picture, engine::TextHash, std::equal_to<>>();
  if (const auto found = pictures->find(resource); found != pictures->end()) return found->second;
  return pictures->emplace(resource, RenderComponent::Picture{RenderComponent::kPictureFolder + resource, {}})
      .first->second;
}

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
  // As `bodySourceOf` tells, with the frame looked up once.
  if (resource_.empty()) return;
  if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(resource_)) {
    createBodyFromFrame(frame);
  } else if (resource_.find(kLayoutSuffix) == std::string::npos) {
    createBodyFromFile();
  } else {
    createBodyFromCCB();
  }
}

void RenderComponent::createBodyFromFrame(engine::SpriteFrame* frame) {
  showBody(engine::Sprite::createWithSpriteFrame(frame));
}

void RenderComponent::createBodyFromFile() { showBody(spriteOf(pictureOf(resource_))); }

engine::Sprite* RenderComponent::spriteOf(Picture& picture) {
  return engine::Sprite::createWithTexture(
      engine::TextureCache::getInstance()->addImage(picture.path, picture.ticket));
}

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
