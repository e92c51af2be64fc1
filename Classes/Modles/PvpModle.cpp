/*
 * Copies the robot rows into robots_ at init and later matches a player's score against them.
 * Table order matters, because the first row whose range holds the score decides which ids can be
 * drawn.
 */
#include "Classes/Modles/PvpModle.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/Modles/TableRows.h"
#include "Classes/Systems/RandomSystem.h"

namespace kz {

namespace {

constexpr int kOneOffStream = 9;

}  // namespace

bool PvpModle::init() {
  if (!BaseModle::init()) return false;
  setupPvpRobotData();
  return true;
}

void PvpModle::setupPvpRobotData() {
  // Clearing first lets the setup run again without doubling the rows.
  robots_.clear();
  forEachRow(DataTable::kPvpRobot, [this](DictionaryData& row) {
    PvpRobotProperty robot;
    robot.scoreMin = row.getFloat("ScoreMin");
    robot.scoreMax = row.getFloat("ScoreMax");
    createIdsFromStr(row.getStdString("RobotIds"), robot.robotIds);
    robots_.push_back(std::move(robot));
  });
}

void PvpModle::createIdsFromStr(const std::string& text, std::vector<int>& ids) {
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // For the last piece comma is npos, and substr cuts the oversized length at the end of the
    // text. "3,,7" gives 3, 0, 7, and an empty text gives a single 0.
    ids.push_back(std::atoi(text.substr(start, comma - start).c_str()));
    if (comma == std::string::npos) return;
    start = comma + 1;
  }
}

int PvpModle::getAIIDByScore(float score) const {
  const auto robot = std::find_if(robots_.begin(), robots_.end(), [score](const PvpRobotProperty& robot) {
    // Both ends count: with ranges 0 to 100 and 100 to 200, a score of 100 takes the earlier row.
    return robot.scoreMin <= score && score <= robot.scoreMax;
  });
  if (robot == robots_.end() || robot->robotIds.empty()) return 0;
  const int count = static_cast<int>(robot->robotIds.size());
  // A single id is taken without a draw.
  return robot->robotIds[RandomSystem::sharedRandomSystem()->randoms[kOneOffStream]->generateIndex(count)];
}

float PvpModle::getPvpRobotAppearDuration() const {
  return settingFloat(DataTable::kGlobal, "PvpRobotAppearTime");
}

}  // namespace kz
