/*
 * Adapts the matched group to the computer's side by giving new tiles the computer's components
 * and passing changes to the local relay. Skill tiles are the exception: they are recorded in the
 * world and counted in the battle model, with no relay call here.
 */
#include "Classes/Components/GameWorld/AIActiveGroupComponent.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"

namespace kz {

namespace {

LocalBattleRequest* relay() { return LocalBattleRequest::getInstance(); }

}  // namespace

bool AIActiveGroupComponent::hasSkillRoom() const { return board::battle()->isAISkillCreateable(); }

void AIActiveGroupComponent::notifyCreateSpecialTile(GameEntity* tile, int column, int row, int,
                                                     int functionalId) {
  // The tile is set up before the relay hears of it, so it is complete when the addition is
  // announced.
  GameObjectFactory::sharedGameObjectFactory()->setupAIFruitComponents(tile, getBoard());
  relay()->sendAddEntity(static_cast<int>(tile->entityId), column, row, kCategoryFruit, functionalId);
}

void AIActiveGroupComponent::notifyCreateSkill(GameEntity* tile, int, int, int) {
  GameObjectFactory::sharedGameObjectFactory()->setupAISkillComponents(tile, getBoard());
  // Without a world the tile goes unlisted but is still counted.
  if (GameWorld* world = getWorld()) world->getSkillTiles()->addObject(tile);
  board::battle()->increaseAISkillCount();
}

void AIActiveGroupComponent::notifyRemoveTiles(engine::Array* pieces, int) {
  // The relay is given the cells of the pieces, not the tiles themselves.
  relay()->sendRemoveEntities(cellsOf(pieces));
}

void AIActiveGroupComponent::notifyUnWrap(engine::Array* unwraps) { relay()->sendUnPackEntities(unwraps); }

void AIActiveGroupComponent::notifyEnd(int entityId, int attack) {
  relay()->sendAIBattleAttack(entityId, attack, false);
}

}  // namespace kz
