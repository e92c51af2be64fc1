#pragma once
// The game's 34 data tables, in the order in which they are loaded. Each is a property list under
// "Document/Datas/" named as `getDataTableName` says; rows of dictionary tables are keyed by their id in
// decimal.

namespace kz {

enum class DataTable : int {
  kFruit,
  kWrap,
  kSkill,
  kEffect,
  kPet,
  kFuse,  // list
  kItem,
  kRace,
  kSkillBook,
  kTower,  // list: floor n is row n - 1
  kPve,
  kTowerMonster,  // list: floor n is row n - 1
  kAI,
  kSound,
  kTaskCommon,
  kTask,
  kDailyLogin,
  kLevelFruitStoreLimit,
  kFruitStoreParam,
  kGuideMapData,
  kTileCreateQueue,
  kGuide,
  kGuideTips,
  kPower,  // list
  kLevelExp,
  kGlobal,
  kPetAnimation,
  kTalent,
  kTime,
  kPvpRobot,  // list
  kAppConfig,
  kGuideSteps,
  kGuideOperates,
  kZhaoDaiHaoReward,
  kCount
};

// The file name less ".plist" ("Fruit"), and whether the file's root is a list rather than a dictionary.
const char* getDataTableName(DataTable table);
bool isListTable(DataTable table);

}  // namespace kz
