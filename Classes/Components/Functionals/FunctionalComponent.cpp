/*
 * Connects one functional to the message bus. A change request goes through idOf and buildOwn,
 * which makes and wires the functional that functional_ then retains; an execution request passes
 * its message on to it, and an effect-complete message has it remove its result. With no
 * functional held, execution and completion do nothing.
 */
#include "Classes/Components/Functionals/FunctionalComponent.h"

#include <algorithm>

#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Entities/Entity.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr int kBuilt[] = {kFunctionalExplode,         kFunctionalFire,      kFunctionalFruitComp,
                          kFunctionalCross,           kFunctionalCross3,    kFunctionalDetonate,
                          kFunctionalChangeNextFruit, kFunctionalRemoveRow, kFunctionalRemoveColumn,
                          kFunctionalFrostbolt,       kFunctionalPyroblast, kFunctionalRebirth};
constexpr unsigned kEffectCompleteTypes[] = {kMsgPlayGlobalEffectComplete, kMsgPlaySpecialEffectComplete};
}  // namespace

FunctionalComponent::FunctionalComponent() { engine::log("FunctionalComponent create"); }

FunctionalComponent::~FunctionalComponent() { engine::log("FunctionalComponent destroy"); }

bool FunctionalComponent::init() {
  engine::log("FunctionalComponent init");
  return Component::init();
}

bool FunctionalComponent::registerMessages() {
  engine::log("FunctionalComponent::registerMessages");
  auto* bus = CCMessageManager::defaultManager();
  bus->registerReceiver(this, kMsgExecFunction, getOwner(), &FunctionalComponent::onExecFunction, this);
  bus->registerReceiver(this, kMsgChangeFunction, getOwner(), &FunctionalComponent::onChangeFunction, this);
  // Both completion types share one handler and are registered with null where the two requests
  // above give the owner.
  for (unsigned type : kEffectCompleteTypes)
    bus->registerReceiver(this, type, nullptr, &FunctionalComponent::onPlayGlobalEffectComplete, this);
  return true;
}

void FunctionalComponent::handleMessage(CCMessage*) {}

// Takes the functional as it is, without the wiring buildOwn does.
void FunctionalComponent::setFunctional(FunctionalBase* functional) { functional_ = functional; }

void FunctionalComponent::onExecFunction(CCMessage* message) {
  if (functional_) functional_->exec(message);
}

void FunctionalComponent::onChangeFunction(CCMessage* message) {
  // An id outside kBuilt gives null, which also drops the functional held before, so later
  // execution requests do nothing until another one is set.
  functional_ = buildOwn(idOf(message), kBuilt, "FunctionalComponent::onChangeFunction unknow function %d");
}

void FunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  engine::log("FunctionalComponent::onPlayGlobalEffectComplete");
  // Removing the result may lead to this component being released, and the extra reference keeps
  // it alive until the call returns.
  engine::Ref<FunctionalComponent> keep(this);
  if (functional_) functional_->removeResult();
}

int FunctionalComponent::idOf(CCMessage* message) {
  auto* box = message ? dynamic_cast<engine::Integer*>(message->getData()) : nullptr;
  return box ? box->getValue() : 0;
}

FunctionalBase* FunctionalComponent::buildOwn(int id, std::span<const int> built, const char* unknownLog) {
  // The factory knows more ids than a given component accepts, so the list is checked first:
  // kFunctionalMagnet, for example, is refused with kBuilt although the factory could make it.
  if (std::find(built.begin(), built.end(), id) == built.end()) {
    engine::log(unknownLog, id);
    return nullptr;
  }
  FunctionalBase* made = FunctionalFactory::sharedFunctionalFactory()->createFunctional(id);
  if (!made) return nullptr;
  // The factory's object is autoreleased, so the caller has to retain it, as onChangeFunction does
  // by assigning it to functional_.
  made->setOwnerComponent(this);
  // The older tiles own these components; a board piece may too.
  if (auto* tile = dynamic_cast<Entity*>(getOwner())) {
    made->setTileEntityId(static_cast<int>(tile->entityId));
  } else if (auto* piece = dynamic_cast<GameEntity*>(getOwner())) {
    made->setTileEntityId(static_cast<int>(piece->entityId));
  }
  if (gameWorld_) made->setBoard(gameWorld_->getGameWorldContent());
  return made;
}

}  // namespace kz
