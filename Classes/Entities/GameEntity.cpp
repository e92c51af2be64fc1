#include "Classes/Entities/GameEntity.h"

#include <algorithm>
#include <array>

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
  components_.reserve(kUsualComponents);
  entityId = id;
  return true;
}

GameEntity::Filed* GameEntity::find(const std::string& name) {
  for (Filed& filed : components_) {
    if (*filed.name == name) return &filed;
  }
  return nullptr;
}

const GameEntity::Filed* GameEntity::find(const std::string& name) const {
  return const_cast<GameEntity*>(this)->find(name);
}

void GameEntity::addComponent(Component* component) {
  if (!component) return;
  // The name is the component's interned copy, unless a subclass answers with a text of its own.
  const std::string& name = component->getName();
  file(component, &name == component->nameKey() ? &name : Component::internedName(name));
}

void GameEntity::addComponent(Component* component, const std::string& name) {
  file(component, Component::internedName(name));
}

void GameEntity::file(Component* component, const std::string* name) {
  // Interned names are equal exactly when they are the same copy.
  auto filed = std::find_if(components_.begin(), components_.end(),
                            [name](const Filed& entry) { return entry.name == name; });
  if (!component) {
    // As a null value in a keyed table: the name is let go of, its component not cleaned up.
    if (filed != components_.end()) components_.erase(filed);
    return;
  }
  if (filed != components_.end()) {
    // Keeps its place.
    filed->component = component;
    return;
  }
  components_.push_back({name, engine::Ref<Component>(component)});
}

Component* GameEntity::getComponent(const std::string& name) const {
  const Filed* filed = find(name);
  return filed ? filed->component.get() : nullptr;
}

void GameEntity::removeComponent(const std::string& name) {
  Filed* filed = find(name);
  if (!filed) return;
  engine::Ref<Component> component = filed->component;
  component->cleanup();
  // The cleanup may have filed or removed others: looked for again.
  if (Filed* still = find(name)) components_.erase(components_.begin() + (still - components_.data()));
}

void GameEntity::cleanupComponents() {
  // Held through the walk: a cleanup may let go of its piece's last hold on another component.
  std::array<engine::Ref<Component>, kUsualComponents> inPlace;
  std::vector<engine::Ref<Component>> more;
  const size_t count = components_.size();
  for (size_t at = 0; at < count; ++at) {
    if (at < kUsualComponents) {
      inPlace[at] = components_[at].component;
    } else {
      more.push_back(components_[at].component);
    }
  }
  for (size_t at = 0; at < count; ++at) {
    (at < kUsualComponents ? inPlace[at] : more[at - kUsualComponents])->cleanup();
  }
  // Let go of first to last, as the components were filed.
  for (size_t at = 0; at < std::min(count, kUsualComponents); ++at) inPlace[at].reset();
}

void GameEntity::cleanup() {
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgEntityCleanup, this, this);
  Node::cleanup();
}

bool GameEntity::isTakeable() const {
  return state == kEntityStateSettled && !moving && !shaking && !targeted;
}

}  // namespace kz
