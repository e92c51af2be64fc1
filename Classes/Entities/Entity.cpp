/*
 * Builds a sprite's picture from its resource text and keeps its components by name. init makes
 * the component dictionary; the resource must be set before setup, which asks RenderComponent what
 * kind of source the text names and builds the body from a frame, a picture file or a layout. The
 * destructor has the filed components cleaned up.
 */
#include "Classes/Entities/Entity.h"

#include "Classes/Components/Component.h"
#include "Classes/Components/Entities/RenderComponent.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"

namespace kz {

namespace {

const engine::Point kCentre(0.5f, 0.5f);

}  // namespace

Entity::Entity() = default;

Entity::~Entity() {
  engine::log("Entity destroy");
  cleanupComponents();
}

bool Entity::init(unsigned id) {
  if (!Sprite::init()) return false;
  components_ = engine::Dictionary::create();
  entityId = id;
  return true;
}

void Entity::setup() {
  engine::log("Entity::setup");
  switch (RenderComponent::bodySourceOf(resource)) {
    case RenderComponent::BodySource::kNone:
      // Without a body the method ends here, so scale and anchor keep the values they had.
      return;
    case RenderComponent::BodySource::kFrame:
      setDisplayFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(resource));
      break;
    case RenderComponent::BodySource::kFile:
      createBodyFromFile();
      break;
    case RenderComponent::BodySource::kLayout:
      createBodyFromCCB();
      break;
  }
  setScale(1.0f);
  setAnchorPoint(kCentre);
}

void Entity::setupComponents() { engine::log("Entity::setupComponents"); }

void Entity::cleanupComponents() { Component::cleanupEach(components_); }

void Entity::createBodyFromFile() {
  engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kPictureFolder + resource);
  if (!texture) return;
  setTexture(texture);
  // The rectangle starts at the origin and spans the full texture, so the whole picture is shown.
  setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
}

void Entity::createBodyFromCCB() {
  engine::Node* node =
      AnimationHelper::createEffectNodeFromCCBI(resource, this, AnimationHelper::kDefaultTimeline);
  if (!node) return;
  addChild(node);
  // The layout is only a child, so its size is copied for the entity's centre anchor to refer to.
  setContentSize(node->getContentSize());
}

void Entity::addComponent(Component* component, const std::string& name) {
  // The dictionary exists only after init; before that a component is not filed.
  if (components_) components_->setObject(component, name);
}

Component* Entity::getComponent(const std::string& name) const {
  return components_ ? static_cast<Component*>(components_->objectForKey(name)) : nullptr;
}

}  // namespace kz
