#pragma once
// The base of the skill functionals. Execution only computes the result (no hits, no chain); `removeResult`
// starts the skill's effect on the board or the battle state and `removeEffect` ends it. Lasting effects run
// on a one-second timer until the skill's "Time" has passed.
// Ownership: held by the skill's component; while its timer runs the scheduler holds it too. The owner
// component and the skill delegate are not retained.

#include <array>

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalSkillDelegate {
 public:
  virtual ~FunctionalSkillDelegate() = default;
  virtual void notifyRemoveResult(int wrapId, engine::Array* innerData) = 0;
  virtual void notifyRemvoeEffect(engine::Array* innerData) = 0;
};

class FunctionalSkill : public FunctionalBase {
 public:
  static constexpr float kContinueInterval = 1.0f;

  FunctionalSkill();
  ~FunctionalSkill() override;

  void execWithData(engine::Dictionary* data) override;
  void parseResult(engine::Set* result, unsigned relationId) override;
  using FunctionalBase::removeResult;
  // The base wraps the result (the wrapping skills).
  void removeResult() override;
  virtual void removeEffect();

  // Shows on `to` every effect look that `from` shows now (kMsgAddEffect to `to`).
  void copyTileEffects(GameEntity* from, GameEntity* to);

  void startContinueSchedule();
  void stopContinueSchedule();
  void update(float dt) override;
  bool isRunning() const { return running_; }

  float getParam1() const { return params_[0]; }
  float getParam2() const { return params_[1]; }
  float getParam3() const { return params_[2]; }
  void setParams(float p1, float p2, float p3) { params_ = {p1, p2, p3}; }
  int getSkillId() const { return skillId_; }
  void setSkillId(int skillId) { skillId_ = skillId; }
  bool isSelf() const { return self_; }
  FunctionalSkillDelegate* getSkillDelegate() const { return skillDelegate_; }
  void setSkillDelegate(FunctionalSkillDelegate* delegate) { skillDelegate_ = delegate; }
  float getContinueTime() const { return continueTime_; }
  float getElapsed() const { return elapsed_; }

 protected:
  float skillContinueTime() const;
  engine::Array* getWraps() const { return wraps_.get(); }
  // Whether the wrap still sits in its own cell of the board.
  bool inOwnCell(GameEntity* entity) const;
  // The tile a wrap's WrapComponent holds, or null.
  static GameEntity* innerTileOf(GameEntity* wrap);

 private:
  // What a wrap of this skill will hold in place of the entity: a copy of a fruit, with the fruit's looks on
  // the player's boards, or the tile a wrap holds (taken off that wrap); null for anything else.
  GameEntity* innerFor(GameEntity* entity);
  // Takes the entity off the board and puts a settled wrap of the id holding the inner tile in its cell.
  GameEntity* wrapInPlace(GameEntity* entity, int wrapId, GameEntity* inner);

  std::array<float, 3> params_{};
  float elapsed_ = 0;
  float continueTime_ = 0;
  bool running_ = false;
  int skillId_ = 0;
  bool self_ = false;
  FunctionalSkillDelegate* skillDelegate_ = nullptr;
  engine::Ref<engine::Array> wraps_;
};

}  // namespace kz
