/*
 * Extends the steps of a matched group with sounds, set-up of the new tile and reports to the
 * battle link. The start and end steps pick a sound and then run the base's step, while the notify
 * methods pass on what the group has just made, removed or unwrapped. Each report goes through the
 * link obtained from the group's world, so this code does not need to know which kind of opponent
 * is listening. A created skill tile takes a longer path, from the board into a slot of the battle
 * screen.
 */
#include "Classes/Components/GameWorld/NetActiveGroupComponent.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/BattleLink.h"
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

}  // namespace

void NetActiveGroupComponent::startActive() {
  board::playSound(kSoundShake);
  ActiveGroupComponent::startActive();
}

void NetActiveGroupComponent::startCloseDisappear() {
  board::playSound(kSoundFuse);
  ActiveGroupComponent::startCloseDisappear();
}

// The sound is chosen before the base's step runs, so it reflects the fever state at the moment
// the group ends. Without a world the plain clear sound plays.
void NetActiveGroupComponent::doEnd() {
  GameWorld* world = getWorld();
  board::playSound(world && world->isInFever() ? kSoundFeverClear : kSoundClear);
  ActiveGroupComponent::doEnd();
}

// The tile gets its components before it is reported or given an effect. Its drawKinds goes along
// with the report, and under a curse the new tile gets the curse look at once.
void NetActiveGroupComponent::notifyCreateSpecialTile(GameEntity* tile, int column, int row, int category,
                                                      int functionalId) {
  GameObjectFactory::sharedGameObjectFactory()->setupFruitComponents(tile, getBoard());
  GameWorld* world = getWorld();
  GameWorld::battleLinkOf(world).sendAddEntity(static_cast<int>(tile->entityId), column, row, category,
                                               functionalId, kAddKindFused, tile->drawKinds);
  if (world && world->isCurse()) {
    bus()->dispatchMessageWithType(kMsgAddEffect, this, tile, engine::Integer::create(kEffectCurse));
  }
}

// The cell and category are ignored because the tile leaves the board for a skill slot. Its
// entityId serves as the skill id.
void NetActiveGroupComponent::notifyCreateSkill(GameEntity* tile, int, int, int) {
  GameObjectFactory::sharedGameObjectFactory()->setupSkillComponents(tile, getBoard());
  // The empty slot is looked up before the tile is added, and the same number is then used for the
  // tile, the slot node and the sprite.
  const int slot = board::battle()->getEmptySkillSlot();
  const int skillId = static_cast<int>(tile->entityId);
  if (GameWorld* world = getWorld()) {
    world->addSkillTileAt(tile, slot);
    engine::Node* slotNode = world->getTheSkillSlot(slot);
    world->changeSkillSprite(slot, skillId);
    // A slot's children stand on its lower left corner; the tile goes over the slot's centre, as its picture.
    const engine::Size slotSize = slotNode ? slotNode->getContentSize() : engine::Size();
    // A slot 100 wide puts the tile at x = 50 - 37.5 = 12.5.
    tile->setPosition(slotSize.width / 2 + kSkillTileOffset, slotSize.height / 2 + kSkillTileOffset);
    if (slotNode) slotNode->addChild(tile);
  }
  bus()->dispatchMessageWithType(kMsgShowCreateSkillEffect, this, tile);
  board::skills(true)->addSkillCreateMap(skillId);
  // The report pairs the fruit id of the group with the id of the skill it produced.
  GameWorld::battleLinkOf(getWorld()).sendcreateSKill(getGroupEntityId(), skillId);
  board::playSound(kSoundSkillCreated);
  bus()->dispatchMessageWithType(kMsgShowSkillCD, this, tile);
}

// The link takes cells rather than pieces, so the list is converted first; the removal kind passes
// through unchanged.
void NetActiveGroupComponent::notifyRemoveTiles(engine::Array* pieces, int kind) {
  GameWorld::battleLinkOf(getWorld()).sendRemoveEntities(cellsOf(pieces), kind);
}

void NetActiveGroupComponent::notifyUnWrap(engine::Array* unwraps) {
  GameWorld::battleLinkOf(getWorld()).sendUnPackEntities(unwraps);
}

// The base finishes its own handling before the attack is sent. Attacks from a group are never
// marked critical.
void NetActiveGroupComponent::notifyEnd(int entityId, int attack) {
  ActiveGroupComponent::notifyEnd(entityId, attack);
  GameWorld::battleLinkOf(getWorld()).sendBattleAttack(entityId, attack, false);
}

}  // namespace kz
