#pragma once
// What the two battle components of a battle share: an incoming attack drops fruits into random columns of
// the own board and shortens the soil countdown, and skills run on the own board. `WorldBattleComponent` on
// the player's board layer and `AIWorldBattleComponent` on the computer's fill in where the two boards
// differ. Owned by its board layer, which it points at unretained and which cleans it up when torn down.

#include <vector>

#include "Classes/Components/Component.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

class GameEntity;
class GameWorld;
class GameWorldContentComponent;

class BaseWorldBattleComponent : public Component {
 public:
  static constexpr float kCellSize = 75.0f;
  static constexpr int kColumns = 7;
  static constexpr int kTopRow = 7;
  // The jolt of the player's soil bar when an attack brings the soil sooner.
  static constexpr const char* kBarAttackFile = "3_a.ccbi";

  ~BaseWorldBattleComponent() override;
  bool init() override;

  // An attack arrives (bus 76, 114 or 117).
  virtual void onOppBattleAttack(CCMessage* message) = 0;
  // Drops the fruits of the attack dictionary after the side's talent; see the twins for the result.
  virtual int addAttackResult(engine::Dictionary* data) = 0;
  // False, with nothing dropped, when the count or the entity id is 0.
  bool addRandomColumn(int count, int entityId);
  // Drops the fruits and lists one {"column", "row", "entityId"} per fruit placed; false when the board had
  // or got no room for all of them.
  bool createAttackResult(int count, engine::Array* results);
  // The columns, ascending, whose top cell is empty.
  void getEmptyColumns(std::vector<int>& columns, int& count) const;
  int getRandomAttackEntityId();
  void ProgressDecrease(CCMessage* message);
  // A random fruit on the own board; false when there is none.
  bool getSkillAttackPosition(int& column, int& row);
  void useSkill(engine::Dictionary* data, bool self);
  void onSelfSkillUse(CCMessage* message);
  void onOppBattleSkillAttack(CCMessage* message);
  void onUseSkill(CCMessage* message);
  void onSkillEffectStart(CCMessage* message);
  void onSkillEffectFinish(CCMessage* message);
  void showProcessBarAttackEffect();
  engine::Object* cloneMapData(engine::Object* data) { return data; }

  // The owner as a board layer (null for any other owner), told once when the owner is set.
  void setOwner(engine::Object* owner) override;
  GameWorld* getLayer() const { return layer_; }
  GameWorldContentComponent* getBoard() const;

 protected:
  // The player's side reads the player's talents and shows the exchange; the computer's reads its own.
  virtual bool isPlayerSide() const = 0;
  // Puts one attack fruit onto the own board.
  virtual void placeAttackFruit(int fruitId, int column, int row) = 0;
  virtual void reportAttackResult(engine::Array* results) = 0;
  // The soil countdown's change for one attack of soil decrease e.
  virtual void applySoilDecrease(double decrease) = 0;
  // Starts the made skill component on the own board: the player's through its board-wide effect, the
  // computer's at once.
  virtual void runSkill(Component* skill, int skillId, int column, int row, bool self) = 0;
  // The attack dictionary's "entityId" and "count" with the side's incoming-attack talent.
  void readAttack(engine::Dictionary* data, int& entityId, int& count) const;
  // Ends the lasting effects still running, at teardown, and lets go of the skills' registrations.
  void runningEffectsCleanup();
  // A used skill's component for this side's board, owned by this component and registered, with the
  // board, the skill's "Effect" and its functionals; the player's also waits for its effects. Null when none
  // can be made.
  virtual engine::Ref<Component> makeSkill(int skillId);
  // Ends a skill's lasting effect that still runs when the battle is torn down.
  virtual void endSkill(Component* skill);

  engine::Ref<engine::Dictionary> neutralizables_;
  engine::Ref<engine::Array> runningEffects_;
  // Skills made and not yet finished: their bus-44 and bus-45 registrations hold this component.
  engine::Ref<engine::Array> waitingEffects_;

 private:
  GameWorld* layer_ = nullptr;
};

}  // namespace kz
