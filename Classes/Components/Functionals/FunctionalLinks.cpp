// The functionals' links, filed as the library loads: wrapping reports and skill uses go to the game
// server's battle requests or to the local relay, and a barrier's attack fruit comes from the tile factory of
// the layer that owns the board.

#include "Classes/Components/Functionals/FunctionalLinks.h"

#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/LocalBattleRequest.h"

namespace kz {

namespace {

BattleRequest* server() { return BattleRequest::getInstance(); }
LocalBattleRequest* relay() { return LocalBattleRequest::getInstance(); }

[[maybe_unused]] const bool kLinked = [] {
  FunctionalLinks& links = FunctionalLinks::shared();
  links.sendPackEntities = [](int wrapId, engine::Array* inners) {
    server()->sendPackEntities(wrapId, inners);
  };
  links.sendLocalPackEntities = [](int wrapId, engine::Array* inners) {
    relay()->sendPackEntities(wrapId, inners);
  };
  links.sendLocalUnPackEntities = [](engine::Array* inners) { relay()->sendUnPackEntities(inners); };
  links.sendSkillAttack = [](int skillId, int column, int row) {
    server()->sendSkillAttack(skillId, column, row);
  };
  links.sendSkillAttackAI = [](int skillId, int column, int row) {
    relay()->sendSkillAttackAI(skillId, column, row);
  };
  links.sendAISkillAttack = [](int skillId, int column, int row) {
    relay()->sendAISkillAttack(skillId, column, row);
  };
  links.attackEntityId = [](GameWorldContentComponent* board) {
    auto* layer = board ? dynamic_cast<GameWorld*>(board->getWorldLayer()) : nullptr;
    TileFactoryComponent* factory = layer ? layer->getTileFactory() : nullptr;
    return factory ? factory->getAttackEntityId() : 0;
  };
  return true;
}();

}  // namespace

}  // namespace kz
