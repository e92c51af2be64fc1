#pragma once
// The computer opponent: between `start` and `stop` it drops the computer's current fruit into the column
// its search chooses every interval, and once a second fires the computer's skill tiles and uses the items
// on its board whose trigger conditions hold. Owned by the computer's board layer for one battle; it holds
// its search, and points at the layer, which outlives it.

#include "Classes/AI/AIGameWorld.h"
#include "Classes/AI/AISearch.h"
#include "Engine/Scene/Node.h"

namespace kz {

class AILogic : public engine::Node {
 public:
  static constexpr float kDefaultInterval = 1.5f;
  static constexpr float kSkillAndItemPeriod = 1.0f;

  static AILogic* create();
  bool init() override { return true; }

  virtual void start();
  virtual void stop();

  void putEntityUpdate(float dt);
  void update(float dt) override;
  void useSkill();
  void useItem();
  bool checkItemTriggerCondition(int condition, int parameter) const;

  // Probes of the computer's board.
  int getTileCount() const;
  bool isColumnFull() const;
  int getFullColumn() const;
  bool isBootomRowFull() const;
  int getSpecialTileCount() const;

  void setInterval(float seconds) { interval_ = seconds; }
  float getInterval() const { return interval_; }
  void setSearch(AISearch* search) { search_ = search; }
  AISearch* getSearch() const { return search_.get(); }
  void setGameWorld(AIGameWorld* world) { world_ = world; }
  void setSkillThreshold(int count) { skillThreshold_ = count; }
  int getSkillThreshold() const { return skillThreshold_; }

 private:
  const AIBoard* board() const { return world_ ? world_->getAIBoard() : nullptr; }
  // Counts the cells for which the test holds.
  template <typename Test>
  int countCells(Test test) const;

  float interval_ = kDefaultInterval;
  engine::Ref<AISearch> search_;
  AIGameWorld* world_ = nullptr;
  int skillThreshold_ = 1;
};

}  // namespace kz
