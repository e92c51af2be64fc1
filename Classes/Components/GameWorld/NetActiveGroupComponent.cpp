#include "Classes/Components/GameWorld/NetActiveGroupComponent.h"

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// A skill tile's lower left corner from its centre: the tile is drawn centred on its slot.
constexpr float kSkillTileOffset = -37.5f;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
BoardHooks::Server& server() { return BoardHooks::shared().server; }

}  // namespace

void NetActiveGroupComponent::startActive() {
  board::playSound(kSoundShake);
  ActiveGroupComponent::startActive();
}

void NetActiveGroupComponent::startCloseDisappear() {
  board::playSound(kSoundFuse);
  ActiveGroupComponent::startCloseDisappear();
}

void NetActiveGroupComponent::doEnd() {
  GameWorld* world = getWorld();
  board::playSound(world && world->isInFever() ? kSoundFeverClear : kSoundClear);
  ActiveGroupComponent::doEnd();
}

void NetActiveGroupComponent::notifyCreateSpecialTile(GameEntity* tile, int column, int row, int category,
                                                      int functionalId) {
  GameObjectFactory::sharedGameObjectFactory()->setupFruitComponents(tile, getBoard());
  if (board::isOnlineAgainstPlayer()) {
    BoardHooks::tell(server().sendAddEntity, static_cast<int>(tile->entityId), column, row, category,
                     functionalId, kAddKindFused, tile->drawKinds);
  }
  GameWorld* world = getWorld();
  if (world && world->isCurse()) {
    bus()->dispatchMessageWithType(kMsgAddEffect, this, tile, engine::Integer::create(kEffectCurse));
  }
}

void NetActiveGroupComponent::notifyCreateSkill(GameEntity* tile, int, int, int) {
  GameObjectFactory::sharedGameObjectFactory()->setupSkillComponents(tile, getBoard());
  const int slot = board::battle()->getEmptySkillSlot();
  const int skillId = static_cast<int>(tile->entityId);
  if (GameWorld* world = getWorld()) {
    world->addSkillTileAt(tile, slot);
    engine::Node* slotNode = world->getTheSkillSlot(slot);
    world->changeSkillSprite(slot, skillId);
    // A slot's children stand on its lower left corner; the tile goes over the slot's centre, as its picture.
    const engine::Size slotSize = slotNode ? slotNode->getContentSize() : engine::Size();
    tile->setPosition(slotSize.width / 2 + kSkillTileOffset, slotSize.height / 2 + kSkillTileOffset);
    if (slotNode) slotNode->addChild(tile);
  }
  bus()->dispatchMessageWithType(kMsgShowCreateSkillEffect, this, tile);
  board::skills(true)->addSkillCreateMap(skillId);
  if (board::isOnlineAgainstPlayer()) BoardHooks::tell(server().sendcreateSKill, getGroupEntityId(), skillId);
  board::playSound(kSoundSkillCreated);
  bus()->dispatchMessageWithType(kMsgShowSkillCD, this, tile);
}

void NetActiveGroupComponent::notifyRemoveTiles(engine::Array* pieces, int kind) {
  if (board::isOnlineAgainstPlayer()) BoardHooks::tell(server().sendRemoveEntities, cellsOf(pieces), kind);
}

void NetActiveGroupComponent::notifyUnWrap(engine::Array* unwraps) {
  if (board::isOnlineAgainstPlayer()) BoardHooks::tell(server().sendUnPackEntities, unwraps);
}

void NetActiveGroupComponent::notifyEnd(int entityId, int attack) {
  ActiveGroupComponent::notifyEnd(entityId, attack);
  if (board::isOnlineAgainstPlayer()) {
    BoardHooks::tell(server().sendBattleAttack, entityId, attack, false);
  } else {
    BoardHooks::tell(BoardHooks::shared().local.sendBattleAttack, entityId, attack, false);
  }
}

}  // namespace kz
