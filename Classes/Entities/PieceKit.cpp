/*
 * Fills a table of callables, each of which attaches one kind of component to a piece through
 * GameObjectFactory::attach. What a component needs before it registers goes into the prepare
 * step; work that needs the filed component follows on the returned pointer. The callables capture
 * nothing, so a copied kit works like the first, and everything they use comes from their
 * arguments or the shared singletons.
 */
#include "Classes/Entities/PieceKit.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/AITileEffectComponent.h"
#include "Classes/Components/Effects/SkillEffectComponent.h"
#include "Classes/Components/Effects/TileEffectComponent.h"
#include "Classes/Components/Effects/TransferEffectComponent.h"
#include "Classes/Components/Effects/WrapComponent.h"
#include "Classes/Components/Functionals/AIItemMultiFunctionalComponent.h"
#include "Classes/Components/Functionals/AISingleFunctionalComponent.h"
#include "Classes/Components/Functionals/AISkillMultiFunctionalComponent.h"
#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Components/Functionals/TargetMultiFunctionalComponent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

namespace {

// Attaches the component first and makes its functional afterwards, because the functional takes
// the finished component as its delegate. Both lambdas may capture by reference, since attach
// calls them before it returns.
template <typename T>
void attachSingle(GameEntity* entity, GameWorldContentComponent* board, int functionalId,
                  bool computerBoard) {
  auto* component = GameObjectFactory::attach<T>(
      entity, [&](T* made) { made->setEffectId(entity->effectId); },
      [&](T* made) { made->setEntityId(static_cast<int>(entity->entityId)); });
  FunctionalBase* functional = FunctionalFactory::sharedFunctionalFactory()->createFunctional(functionalId);
  // An id without a functional leaves the component without one: a run or a completion then does nothing.
  if (!functional) return;
  functional->setTileEntityId(static_cast<int>(entity->entityId));
  functional->setBoard(board);
  functional->setDelegate(component);
  functional->setComputerBoard(computerBoard);
  // Handed over last, so the component receives a functional that already knows its piece, board,
  // delegate and side.
  component->setFunctional(functional);
}

// Returns the filed component so that the item makers can go on to fill it; the other makers
// ignore the result and leave it without functionals here.
template <typename T>
T* attachMulti(GameEntity* entity, GameWorldContentComponent* board) {
  return GameObjectFactory::attach<T>(entity, [&](T* made) { made->setBoard(board); });
}

// Looked up when an item maker runs, not when the kit is built, so building a kit does not need
// the shared factory to exist yet.
GameObjectFactory* factory() { return GameObjectFactory::sharedGameObjectFactory(); }

}  // namespace

PieceKit standardPieceKit() {
  PieceKit kit;
  kit.tileEffect = [](GameEntity* entity, GameWorldContentComponent* board) {
    auto* component =
        GameObjectFactory::attach<TileEffectComponent>(entity, [board](TileEffectComponent* made) {
          // With a null board no pool is set, but the component is still attached.
          if (board) made->setEffectPool(GameWorld::effectPoolOf(board->getWorldLayer()));
        });
    // An effectId of 0 means no effect, so nothing is created for it.
    if (entity->effectId != 0) component->createEffect(entity->effectId);
  };
  kit.aiTileEffect = [](GameEntity* entity) { GameObjectFactory::attach<AITileEffectComponent>(entity); };
  kit.transferEffect = [](GameEntity* entity) { GameObjectFactory::attach<TransferEffectComponent>(entity); };
  kit.wrap = [](GameEntity* wrap, GameEntity* inner, GameWorldContentComponent* board) {
    GameObjectFactory::attach<WrapComponent>(wrap, [&](WrapComponent* component) {
      component->setBoard(board);
      component->setInnerTile(inner);
      // The body is made after the board and inner tile are set, since it draws from them.
      component->createBody();
    });
  };
  kit.skillEffect = [](GameEntity* entity, GameWorldContentComponent* board) {
    GameObjectFactory::attach<SkillEffectComponent>(
        entity, [board](SkillEffectComponent* component) { component->setBoard(board); });
  };
  kit.singleFunctional = [](GameEntity* entity, GameWorldContentComponent* board, int functionalId) {
    attachSingle<SingleFunctionalComponent>(entity, board, functionalId, false);
  };
  kit.aiSingleFunctional = [](GameEntity* entity, GameWorldContentComponent* board, int functionalId) {
    attachSingle<AISingleFunctionalComponent>(entity, board, functionalId, true);
  };
  kit.multiFunctional = [](GameEntity* entity, GameWorldContentComponent* board) {
    attachMulti<MultiFunctionalComponent>(entity, board);
  };
  kit.skillMultiFunctional = [](GameEntity* entity, GameWorldContentComponent* board) {
    attachMulti<SkillMultiFunctionalComponent>(entity, board);
  };
  kit.aiSkillMultiFunctional = [](GameEntity* entity, GameWorldContentComponent* board) {
    attachMulti<AISkillMultiFunctionalComponent>(entity, board);
  };
  kit.itemMultiFunctional = [](GameEntity* item, GameWorldContentComponent* board) {
    auto* component = attachMulti<TargetMultiFunctionalComponent>(item, board);
    const int itemId = static_cast<int>(item->entityId);
    // Needs the component that attachMulti returned, so the functionals are added only once it is
    // filed; false marks them as the player's.
    factory()->createItemFunctionals(itemId, component, false);
    DictionaryData* row = board::entities() ? board::entities()->getItemData(itemId) : nullptr;
    // A missing row leaves the component's own default. Otherwise 0 gives false and another
    // number, such as 2, gives true.
    if (row) component->setNeedTarget(row->getInt("NeedTarget") != 0);
  };
  kit.aiItemMultiFunctional = [](GameEntity* item, GameWorldContentComponent* board) {
    auto* component = attachMulti<AIItemMultiFunctionalComponent>(item, board);
    factory()->createItemFunctionals(static_cast<int>(item->entityId), component, true);
  };
  return kit;
}

}  // namespace kz
