/*
 * Turns the messages posted to a piece into plain writes of its state, shaking flag and
 * visibility, with no animation in between. Settling and vanishing end with a report on the bus,
 * sent in the same call, so a sender may get the answer before its own dispatch returns. Both
 * disappear messages share one path.
 */
#include "Classes/Components/Effects/AITileEffectComponent.h"

#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

AITileEffectComponent::AITileEffectComponent() {
  setName(kName);
  engine::log("AITileEffectComponent create");
}

AITileEffectComponent::~AITileEffectComponent() { engine::log("AITileEffectComponent destroy"); }

GameEntity* AITileEffectComponent::tile() const { return static_cast<GameEntity*>(getOwner()); }

bool AITileEffectComponent::registerMessages() {
  registerOwnerMessages({
      {kMsgTileDisappear, &AITileEffectComponent::onDisappear},
      {kMsgTileDisappearTo, &AITileEffectComponent::onDisappear},
      {kMsgTileAppear, &AITileEffectComponent::onAppear},
      {kMsgTileActive, &AITileEffectComponent::onActive},
      {kMsgTileStopActive, &AITileEffectComponent::onStopActive},
  });
  return true;
}

void AITileEffectComponent::appear() {
  tile()->state = kEntityStateSettled;
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgTileAppeared, this, tile());
}

void AITileEffectComponent::active() { tile()->shaking = true; }
void AITileEffectComponent::stopActive() { tile()->shaking = false; }

void AITileEffectComponent::disappear() {
  // The piece owns this component, and a listener to the report may let go of the piece, so a
  // local reference holds it until the dispatch returns. The state, shaking and visibility are
  // written first, so listeners find the piece already hit and hidden.
  engine::Ref<GameEntity> piece(tile());
  piece->state = kEntityStateHit;
  piece->shaking = false;
  piece->setVisible(false);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgTileDisappeared, piece.get(), nullptr);
}

// Toward a cell or in place: the computer's board draws neither.
void AITileEffectComponent::onDisappear(CCMessage*) { disappear(); }
void AITileEffectComponent::onAppear(CCMessage*) { appear(); }
void AITileEffectComponent::onActive(CCMessage*) { active(); }
void AITileEffectComponent::onStopActive(CCMessage*) { stopActive(); }

}  // namespace kz
