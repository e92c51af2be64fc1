/*
 * Takes a covered tile out of play by marking it new and invisible, and brings it back as settled
 * when the release message comes. The tile stays held after a release, until another retain or
 * `setInnerTile` replaces it.
 */
#include "Classes/Components/Entities/OverWrapComponent.h"

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

OverWrapComponent::OverWrapComponent() { setName(kName); }

OverWrapComponent::~OverWrapComponent() = default;

bool OverWrapComponent::registerMessages() {
  registerOwnerMessage(kMsgWrapReleaseInner, &OverWrapComponent::onReleaseInner);
  registerOwnerMessage(kMsgWrapRetainInner, &OverWrapComponent::onRetainInner);
  return true;
}

void OverWrapComponent::retainInner(GameEntity* entity) {
  inner_ = entity;
  if (!entity) return;
  entity->state = kEntityStateNew;
  entity->setVisible(false);
}

void OverWrapComponent::releaseInner(bool check) {
  if (!inner_) return;
  inner_->state = kEntityStateSettled;
  inner_->setVisible(true);
  // Comes after the state and visibility are restored, so the group search meets a settled tile;
  // with no board set the search is left out.
  if (check && board_) board_->checkActiveStatusAroundCell(inner_->column, inner_->row);
}

void OverWrapComponent::setInnerTile(GameEntity* entity) { inner_ = entity; }

void OverWrapComponent::onReleaseInner(CCMessage* message) {
  // A null or non-Bool payload leaves `check` null, and the release then looks for groups.
  auto* check = dynamic_cast<engine::Bool*>(message->getData());
  releaseInner(check ? check->getValue() : true);
}

void OverWrapComponent::onRetainInner(CCMessage* message) {
  retainInner(dynamic_cast<GameEntity*>(message->getData()));
}

}  // namespace kz
