/*
 * Answers a table's file name and kind by using the enum's value as an index into one constant
 * array.
 */
#include "Classes/Config/DataTable.h"

#include <array>
#include <cstddef>

namespace kz {

namespace {

struct TableKind {
  const char* name;
  bool list;
};

// The order must match DataTable: kFuse has the value 5, so entry 5 must be "Fuse". An entry too
// few still compiles and leaves a null name at the end, while one too many does not compile.
constexpr std::array<TableKind, static_cast<size_t>(DataTable::kCount)> kTables = {{
    {"Fruit", false},
    {"Wrap", false},
    {"Skill", false},
    {"Effect", false},
    {"Pet", false},
    {"Fuse", true},
    {"Item", false},
    {"Race", false},
    {"SkillBook", false},
    {"Tower", true},
    {"Pve", false},
    {"TowerMonster", true},
    {"AI", false},
    {"Sound", false},
    {"TaskCommon", false},
    {"Task", false},
    {"DailyLogin", false},
    {"LevelFruitStoreLimit", false},
    {"FruitStoreParam", false},
    {"GuideMapData", false},
    {"TileCreateQueue", false},
    {"Guide", false},
    {"GuideTips", false},
    {"Power", true},
    {"LevelExp", false},
    {"Global", false},
    {"PetAnimation", false},
    {"Talent", false},
    {"Time", false},
    {"PvpRobot", true},
    {"AppConfig", false},
    {"GuideSteps", false},
    {"GuideOperates", false},
    {"ZhaoDaiHaoReward", false},
}};

}  // namespace

// The table must be below kCount, which is one past the last entry.
const char* getDataTableName(DataTable table) { return kTables[static_cast<size_t>(table)].name; }

bool isListTable(DataTable table) { return kTables[static_cast<size_t>(table)].list; }

}  // namespace kz
