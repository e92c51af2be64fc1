#pragma once
// The older kind of board piece: a sprite of one 75-point cell that moves, shakes, disappears and asks for
// its special function itself, through the same bus messages as the live pieces. Subclasses are the fruit,
// wrap, soil, item and skill tiles, all made by EntityFactory. The live boards hold GameEntity pieces; the
// fruit-dish effect explodes its targets through `FruitExplode`.
//
// Ownership: its parent node holds it. It retains its effect component and its functional component, which
// are also filed among its components; both go with it.

#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Entities/Entity.h"
#include "Classes/Entities/EntityCategory.h"

class CCMessage;

namespace kz {

class EffectComponent;
class FunctionalComponent;

class Tile : public Entity {
 public:
  static constexpr float kCell = 75;
  static constexpr int kMoveTag = 1;
  static constexpr int kShakeTag = 5;
  // FunctionalId of an item tile.
  static constexpr int kItemFunctional = 9999;
  // The children hidden when the tile goes: the eye, and the looks its effect component adds.
  static constexpr int kEyeTag = 12345;
  static constexpr int kLookTags[] = {kEyeTag, 54321, 53124};

  Tile();
  ~Tile() override;

  // Only an effect component, owned by the tile.
  void setupComponents() override;
  void cleanupComponents() override;
  // A move still pending reports its end (kMsgMoveToCellComplete) when the tile leaves the scene.
  void onExit() override;

  virtual void Curshchange();
  virtual void FinishCruse();
  virtual void ChangeToFire(float duration);
  virtual void FireTimeStart();
  virtual void onTouch();
  virtual void runSpecialFunction();
  virtual void runSpecialFunction(unsigned relationId);
  virtual void activeFunctional();

  // The point of a cell for this tile's anchor.
  engine::Point cellPoint(int column, int row) const;

  // Moves, each ending in `moveActionCallback` (action tag 1).
  void moveToPrepare(const engine::Point& point);
  void moveToGameWorld(int column, int row);
  void moveToCell(int column, int row);
  void moveToCellFast(int column, int row);
  void moveDownScale();
  void moveActionCallback();

  void active();
  void stopActive();
  virtual void disappear();
  void disappearTo(int column, int row);
  void attackAppear();
  // Posts the fruit's explosion (bus 33, type 12), hides the tile and reports bus 10.
  void explode();
  // The same with the fruit-dish type 13, which the dispatcher draws nothing for.
  void FruitExplode();

  void setFunctionalType(int type);
  void setFunctionalType(int type, int effectId);
  void effectBy(int effect);
  void fire();
  void setSelfUnvisable(CCMessage* message);
  void lock() {}

  EffectComponent* getEffectComponent() const { return effectComponent_.get(); }
  void setEffectComponent(EffectComponent* component);
  FunctionalComponent* getFunctionalComponent() const { return functionalComponent_.get(); }
  void setFunctionalComponent(FunctionalComponent* component);

  int row = -1;
  int column = -1;
  int state = kEntityStateNew;
  bool movePending = false;
  bool shaking = false;
  bool specialRun = false;
  // Touched only by the fruit-dish effect: set while the tile is a target, and the number of dishes aiming
  // at it.
  bool fruitCompTarget = false;
  int fruitCompCount = 0;
  int functionalType = 0;
  int effectId = 0;
  int category = kCategoryNone;

 protected:
  // Hides the tagged children, turns transparent and explodes: the end of both disappearances.
  void disappearCallback();
  void attackAppearCallback();
  // Bus 33 from the tile to every receiver with the explosion of the given type at the cell centre.
  void sendNormalGlobalEffect(GlobalEffectType effectType);
  engine::Point cellCentre() const;
  // Bus 40 to the functional component with the cell and the relation id.
  void sendExecFunction(unsigned relationId);

 private:
  void moveTo(float duration, const engine::Point& point);

  engine::Ref<EffectComponent> effectComponent_;
  engine::Ref<FunctionalComponent> functionalComponent_;
};

}  // namespace kz
