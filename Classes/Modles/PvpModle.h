#pragma once
// The robot opponent of player-versus-player match-making: which computer opponent to field for a player's
// score ("PvpRobot"), and after how many seconds of searching ("Global"). Owned by the model registry.

#include <string>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Modles/PvpRobotProperty.h"

namespace kz {

class PvpModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kPvp;

  bool init() override;
  void setupPvpRobotData();
  // Appends the decimal value of every comma-separated piece (0 for a piece that is no number).
  static void createIdsFromStr(const std::string& text, std::vector<int>& ids);

  // An "AI" id of the first row whose score range holds the score, drawn at random among several (stream 9
  // of the main random system); 0 when no row holds it.
  int getAIIDByScore(float score) const;
  float getPvpRobotAppearDuration() const;
  const std::vector<PvpRobotProperty>& getRobots() const { return robots_; }

 private:
  std::vector<PvpRobotProperty> robots_;
};

}  // namespace kz
