#include "Classes/Components/GameWorld/AIActiveGroupComponent.h"

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"

namespace kz {

namespace {

BoardHooks::Local& relay() { return BoardHooks::shared().local; }

}  // namespace

bool AIActiveGroupComponent::hasSkillRoom() const { return board::battle()->isAISkillCreateable(); }

void AIActiveGroupComponent::notifyCreateSpecialTile(GameEntity* tile, int column, int row, int,
                                                     int functionalId) {
  GameObjectFactory::sharedGameObjectFactory()->setupAIFruitComponents(tile, getBoard());
  BoardHooks::tell(relay().sendAddEntity, static_cast<int>(tile->entityId), column, row, kCategoryFruit,
                   functionalId);
}

void AIActiveGroupComponent::notifyCreateSkill(GameEntity* tile, int, int, int) {
  GameObjectFactory::sharedGameObjectFactory()->setupAISkillComponents(tile, getBoard());
  if (GameWorld* world = getWorld()) world->getSkillTiles()->addObject(tile);
  board::battle()->increaseAISkillCount();
}

void AIActiveGroupComponent::notifyRemoveTiles(engine::Array* pieces, int) {
  BoardHooks::tell(relay().sendRemoveEntities, cellsOf(pieces));
}

void AIActiveGroupComponent::notifyUnWrap(engine::Array* unwraps) {
  BoardHooks::tell(relay().sendUnPackEntities, unwraps);
}

void AIActiveGroupComponent::notifyEnd(int entityId, int attack) {
  BoardHooks::tell(relay().sendAIBattleAttack, entityId, attack, false);
}

}  // namespace kz
