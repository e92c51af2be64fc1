#include "Classes/Entities/GameEntity.h"

#include "Classes/Components/Component.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

GameEntity::GameEntity() = default;

GameEntity::~GameEntity() {
  engine::log("GameEntity destroy:%u,pos:%d,%d", id(), column, row);
  cleanupComponents();
}

bool GameEntity::init() { return init(0); }

bool GameEntity::init(unsigned id) {
  if (!Node::init()) return false;
  components_ = engine::Dictionary::create();
  entityId = id;
  return true;
}

void GameEntity::addComponent(Component* component) {
  if (component) addComponent(component, component->getName());
}

void GameEntity::addComponent(Component* component, const std::string& name) {
  if (components_) components_->setObject(component, name);
}

Component* GameEntity::getComponent(const std::string& name) const {
  return components_ ? static_cast<Component*>(components_->objectForKey(name)) : nullptr;
}

void GameEntity::removeComponent(const std::string& name) {
  engine::Ref<Component> component = getComponent(name);
  if (!component) return;
  component->cleanup();
  components_->removeObjectForKey(name);
}

void GameEntity::cleanupComponents() { Component::cleanupEach(components_); }

void GameEntity::cleanup() {
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgEntityCleanup, this, this);
  Node::cleanup();
}

bool GameEntity::isTakeable() const {
  return state == kEntityStateSettled && !moving && !shaking && !targeted;
}

}  // namespace kz
