/*
 * Hides the covered tile while the item holds it and runs the item's special function at most
 * once. Holding and releasing are mirror steps on the covered tile's state and visibility. The
 * special function reads the effect number from the item's row, announces the effect on the
 * message bus, then passes the relation id to sendExecFunction.
 */
#include "Classes/Entities/ItemTile.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr int kSoundItem = 75;
}  // namespace

void ItemTile::setup() { Entity::setup(); }

void ItemTile::setupComponents() {}

void ItemTile::activeFunctional() {}

void ItemTile::retainInner(Tile* tile) {
  inner_ = tile;
  if (!tile) return;
  tile->state = kEntityStateNew;
  tile->setVisible(false);
}

engine::Ref<Tile> ItemTile::releaseInner() {
  // The move empties the member, so a second release returns null and changes no tile.
  engine::Ref<Tile> inner = std::move(inner_);
  if (inner) {
    inner->state = kEntityStateSettled;
    inner->setVisible(true);
  }
  return inner;
}

void ItemTile::runSpecialFunction(unsigned relationId) {
  if (!ENGINE_ASSERT(!specialRun, "runSpecialFunction function is runed")) return;
  specialRun = true;
  // Keeps the item alive to the end of the call, even if a receiver of the message drops it.
  engine::Ref<ItemTile> self(this);
  board::playSound(kSoundItem);
  state = kEntityStateHit;
  const DictionaryData* item = board::entities() ? board::entities()->getItemData(entityId) : nullptr;
  auto* bus = CCMessageManager::defaultManager();
  auto* data = engine::Dictionary::create();
  // Without a row the type sent is 0.
  data->setObject(engine::Integer::create(item ? item->getInt("Effect") : 0), "type");
  data->setObject(CCPointValue::create(cellCentre()), "position");
  data->setObject(engine::Integer::create(static_cast<int>(relationId)), "relationId");
  if (FunctionalComponent* functional = getFunctionalComponent()) {
    data->setObject(functional, "functionalComponent");
  }
  bus->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus->getBusObject(), data);
  sendExecFunction(relationId);
}

}  // namespace kz
