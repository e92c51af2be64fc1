// The functionals' links, filed as the library loads: wrapping reports and skill uses go to the game
// server's battle requests or to the local relay.

#include "Classes/Components/Functionals/FunctionalLinks.h"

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
  return true;
}();

}  // namespace

}  // namespace kz
