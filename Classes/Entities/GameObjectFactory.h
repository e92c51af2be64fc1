#pragma once
// Makes the board pieces and gives each the components its kind needs on each of the three kinds of board:
// the player's own board (also the tutorial board), the computer opponent's hidden board, and the small
// mirror of the opponent's board. One instance, made on first use and never freed.
//
// Attaching a component always runs in this order, since a component registers and draws before it is filed:
// construct and `init`; `setOwner` (the piece); what it needs (board, ids, the held tile);
// `registerMessages`; for a render component its body; then the piece files it and owns it (`attach`).
// Components of other sources are attached through the factory's piece kit (`standardPieceKit`).

#include <string>
#include <utility>

#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/PieceKit.h"
#include "Engine/Core/Object.h"

namespace kz {

class FunctionalSkillDelegate;
class GameWorldContentComponent;
class MultiFunctionalComponent;

class GameObjectFactory : public engine::Object {
 public:
  static GameObjectFactory* sharedGameObjectFactory();

  // The makers of the components of other sources; a test may replace its entries.
  PieceKit& pieceKit() { return kit_; }

  // A new piece of the data-table id and category, autoreleased.
  GameEntity* createTile(unsigned id, int category);
  GameEntity* createFruit(int fruitId);
  // A non-zero functional id is kept, with the effect of its fuse row.
  GameEntity* createFruit(int fruitId, int functionalId);
  GameEntity* createWrap(int wrapId, int hp);
  // Hit points, effect and "RandCreate" from the wrap's row.
  GameEntity* createWrap(int wrapId);
  GameEntity* createSkill(int skillId);
  GameEntity* createItem(int itemId);

  // The player's board.
  void setupFruitComponents(GameEntity* fruit, GameWorldContentComponent* board);
  // With the wrap's inner fruit, or null.
  void setupWrapComponents(GameEntity* wrap, GameEntity* inner, GameWorldContentComponent* board);
  void setupSkillComponents(GameEntity* tile, GameWorldContentComponent* board);
  // With the tile the item covers, or null.
  void setupItemComponents(GameEntity* item, GameEntity* covered, GameWorldContentComponent* board);
  // The computer's board.
  void setupAIFruitComponents(GameEntity* fruit, GameWorldContentComponent* board);
  void setupAIWrapComponents(GameEntity* wrap, GameEntity* inner, GameWorldContentComponent* board);
  void setupAISkillComponents(GameEntity* tile, GameWorldContentComponent* board);
  void setupAIItemComponents(GameEntity* item, GameEntity* covered, GameWorldContentComponent* board);
  // The opponent's mirror: display only.
  void setupSimpleFruitComponents(GameEntity* fruit, GameWorldContentComponent* board);
  void setupSimpleWrapComponents(GameEntity* wrap, GameEntity* inner, GameWorldContentComponent* board);
  void setupSimpleSkillComponents(GameEntity* tile);
  void setupSimpleItemComponents(GameEntity* item);

  // One component each.
  void addRenderComponent(GameEntity* entity, const std::string& resource);
  void addFruitRenderComponent(GameEntity* entity, const std::string& resource, int eyeId);
  void addMoveComponent(GameEntity* entity);
  void addMoveInstantComponent(GameEntity* entity);
  void addOverWrapComponent(GameEntity* item, GameEntity* covered, GameWorldContentComponent* board);
  void addTileEffectComponent(GameEntity* entity, GameWorldContentComponent* board);
  void addAITileEffectComponent(GameEntity* entity);
  void addTransferEffectComponent(GameEntity* entity);
  void addWrapComponent(GameEntity* wrap, GameEntity* inner, GameWorldContentComponent* board);
  void addSkillEffectComponent(GameEntity* entity, GameWorldContentComponent* board);
  void addSingleFunctionalComponent(GameEntity* entity, GameWorldContentComponent* board, int functionalId);
  void addAISingleFunctionalComponent(GameEntity* entity, GameWorldContentComponent* board, int functionalId);
  void addMultiFunctionalComponent(GameEntity* entity, GameWorldContentComponent* board);
  void addSkillMultiFunctionalComponent(GameEntity* entity, GameWorldContentComponent* board);
  void addAISkillMultiFunctionalComponent(GameEntity* entity, GameWorldContentComponent* board);
  void addItemMultiFunctionalComponent(GameEntity* item, GameWorldContentComponent* board);
  void addAIItemMultiFunctionalComponent(GameEntity* item, GameWorldContentComponent* board);

  // Fill a multi-functional component: the item row's functionals (each flagged for the computer's board as
  // asked) and its "Effect", which is returned; the skill's functionals in ascending id with their
  // parameters, skill id and delegate, then the skill row's "Effect".
  int createItemFunctionals(int itemId, MultiFunctionalComponent* component, bool computerBoard);
  void createSkillFunctionals(int skillId, MultiFunctionalComponent* component,
                              FunctionalSkillDelegate* delegate, bool computerBoard = false);

  // The fixed order of attaching: made, `init`, owner, `prepare` (what the component needs before it
  // registers), `registerMessages`, `registered` (a body to draw), then filed on the entity, which owns it.
  // Returns the component.
  template <typename T, typename Prepare, typename Registered>
  static T* attach(GameEntity* entity, Prepare&& prepare, Registered&& registered) {
    auto component = engine::Ref<T>::adopt(new T());
    component->init();
    component->setOwner(entity);
    std::forward<Prepare>(prepare)(component.get());
    component->registerMessages();
    std::forward<Registered>(registered)(component.get());
    entity->addComponent(component.get());
    return component.get();
  }
  template <typename T, typename Prepare>
  static T* attach(GameEntity* entity, Prepare&& prepare) {
    return attach<T>(entity, std::forward<Prepare>(prepare), [](T*) {});
  }
  template <typename T>
  static T* attach(GameEntity* entity) {
    return attach<T>(entity, [](T*) {});
  }

  // The eye picture of a fruit kind (1 to 3); 0 for a kind without one.
  static int eyeIdOf(int fruitId);
  // The "Res" column of the piece's row.
  static std::string fruitResource(int fruitId);
  static std::string wrapResource(int wrapId);
  static std::string skillResource(int skillId);
  static std::string itemResource(int itemId);

 private:
  GameObjectFactory();

  PieceKit kit_;
};

}  // namespace kz
