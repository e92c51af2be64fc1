#pragma once
// One group of three or more orthogonally connected equal fruits found by the board. It shakes its fruits for
// the tuning record's ActiveShakeDuration, then clears them: a group under four simply disappears, a group of
// four or more pulls its fruits into one cell where a fused special tile appears. Clearing damages the wraps
// around it (or, in fever, takes every settled neighbour), may create a skill tile, lets the pieces above
// fall and turns into an attack on the opponent. This base reports to nobody; the player's and the computer's
// boards use their variants.
//
// Ownership: a board-wide component whose owner is its board; the board's group list holds it, and while it
// clears, its registrations for its fruits' kMsgTileDisappeared. It holds its fruits.
//
// A fruit that no longer sits in its own cell when the shake ends (taken off the board meanwhile) counts as
// reported and its recorded cell is left alone: it is neither removed, nor fused into, nor fired again.

#include <vector>

#include "Classes/Components/Component.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Geometry.h"

namespace kz {

class GameEntity;
class GameWorld;
class GameWorldContentComponent;

class ActiveGroupComponent : public Component {
 public:
  static constexpr int kSpecialThreshold = 4;
  enum ActiveState : int { kActiveNew = 0, kActiveShaking = 1, kActiveStopped = 2 };

  // Takes the next group id (shared by every board, from 1) and makes the empty fruit list.
  bool init() override;
  // Also unschedules the shake timer.
  void cleanup() override;

  void addTile(GameEntity* tile);
  // The fruits of a merge, in path order.
  void replaceTiles(engine::Array* tiles);

  // Shakes the fruits and starts the shake timer.
  virtual void startActive();
  // The shake starts over (a merge).
  void resetActive();
  // Ends the shake; a group stopped so never clears.
  void stopActive();
  // The shake timer: the fruits disappear (under four) or close into the fused cell, then the specials among
  // them fire.
  void onActiveStop(float dt);
  void startDisappear();
  virtual void startCloseDisappear();
  void runFunctional();
  void onTileDisappeared(CCMessage* message);
  // Every fruit has gone: the board changes, the fused and skill tiles appear, the pieces fall, the attack.
  virtual void doEnd();
  // Takes the fruits and what goes with them off the board; returns every removed piece.
  engine::Array* removeGroupTiles();
  void createSpecialTile(int fruitId);
  void createSpecialTile(int fruitId, int column, int row);
  void createSkillTile(int column, int row);

  // The variants' reports.
  virtual void notifyCreateSpecialTile(GameEntity* tile, int column, int row, int category, int functionalId);
  virtual void notifyCreateSkill(GameEntity* tile, int column, int row, int category);
  void notifyRemoveTiles(engine::Array* pieces);
  virtual void notifyRemoveTiles(engine::Array* pieces, int kind);
  virtual void notifyUnWrap(engine::Array* unwraps);
  // The base posts kMsgActiveGroupDisappearComplete and kMsgBattleAttack and tells the battle state.
  virtual void notifyEnd(int entityId, int attack);

  bool containsPoint(const engine::Point& cell) const;
  // One CCPointValue (column, row) per fruit, in order.
  void getTilePath(engine::Array* out) const;
  // The group's fruit id: the first fruit's.
  int getGroupEntityId() const;
  // The fruit with the greatest column + 7 x row (the highest row, in it the rightmost); -1 when none.
  int getIndexForCreateSpecial() const;
  int getIndexForCreateSpecialIgnore(int column, int row) const;
  engine::Point getCreateSpecialCell() const;
  // One centre per attack unit, from the fruits in order; never more than there are fruits.
  void getAttackResultPosition(int count, engine::Array* out) const;

  int getGroupId() const { return groupId_; }
  engine::Array* getTiles() const { return tiles_.get(); }
  int getDisappearedCount() const { return disappearedCount_; }
  int getSpecialThreshold() const { return specialThreshold_; }
  int getActiveState() const { return activeState_; }
  GameWorldContentComponent* getBoard() const;
  // The board's layer, when it has one.
  GameWorld* getWorld() const;

 protected:
  // The player's side (the player's skills and attack strength), or the computer's.
  virtual bool isPlayerSide() const { return true; }
  // Whether a skill tile may be made now: there is room for one on this side.
  virtual bool hasSkillRoom() const;
  // The CCPointValue cells of the pieces, in order.
  static engine::Array* cellsOf(engine::Array* pieces);

 private:
  // Marks the fruits that have left their cells, which count as reported.
  void markLostTiles();
  bool isLost(const GameEntity* tile) const;
  // Registers for each remaining fruit's kMsgTileDisappeared and posts it the disappear message; ends the
  // group at once when no fruit remains.
  template <typename Post>
  void disappearEach(Post post);

  int groupId_ = 0;
  engine::Ref<engine::Array> tiles_;
  int disappearedCount_ = 0;
  int specialThreshold_ = kSpecialThreshold;
  int activeState_ = kActiveNew;
  std::vector<const GameEntity*> lostTiles_;
};

}  // namespace kz
