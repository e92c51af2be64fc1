/*
 * Describes the data tables: the name of each, the shape its rows come in, and its columns with
 * the kind of value each holds. The list is built once, on the first call of tableSchemas, and
 * stays unchanged until the program ends. schemaOf searches that list by name, and isListTable
 * answers from the entry schemaOf finds.
 */
#include "Tests/Data/Checker/Schema.h"

#include <stdexcept>
#include <string>

namespace datacheck {
namespace {

// Shorthand for the kinds, used throughout the table below: {"Res", T} is a text column named Res.
constexpr Kind I = Kind::kInteger;
constexpr Kind R = Kind::kReal;
constexpr Kind T = Kind::kText;

// Makes an integer column of each name, in the order given. Columns of other kinds are joined on
// with the operator below.
std::vector<Column> integers(std::initializer_list<std::string_view> names) {
  std::vector<Column> columns;
  for (std::string_view name : names) columns.push_back({name, I});
  return columns;
}

// Appends b to a copy of a, keeping the order and any repeated name. Both operands are standard
// types, so the operator is found only by ordinary lookup from this namespace, not through its
// arguments. A bare braced list cannot be an operand of +, which is why the calls spell out
// std::vector<Column>.
std::vector<Column> operator+(std::vector<Column> a, const std::vector<Column>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A column's kind belongs to its table, not to its name: RewardExp is a text in Tower but an
// integer in Task and DailyLogin. Nearly all of Pet is declared real, even Id and Name, with
// Talent the one integer. Row::integer can still read a column holding a real, since it falls back
// on realOf.
std::vector<TableSchema> makeSchemas() {
  // The shape settles how the rules reach the rows. Settings tables such as Global and Race are
  // read as one row with front(). In a kRowList table Row::id is the position from 1, which the
  // UseCount rule for Power builds on, while in a kRowsById table it is the row's key, as LevelExp
  // needs. GuideSteps and GuideOperates hold a list of rows per id. GuideOperates names only Step
  // and Type here; further columns such as TipContent and HoleType depend on Type and are read by
  // checkMenuGuides.
  return {
      {"Fruit", Shape::kRowsById,
       integers({"Id", "UnlockLevel", "R", "G", "B"}) +
           std::vector<Column>{{"Res", T}, {"ExplodeEffect", T}}},
      {"Wrap", Shape::kRowsById,
       integers({"Id", "HP", "Effect", "RandCreate", "InsideElem", "Priority", "SoundId"}) +
           std::vector<Column>{{"Res", T}, {"ExplodeEffect", T}}},
      {"Skill", Shape::kRowsById,
       integers({"Id",
                 "Trigger",
                 "Neutralize",
                 "Sequence",
                 "WrapId",
                 "Param1",
                 "Param2",
                 "Param3",
                 "Param4",
                 "Param5",
                 "Param6",
                 "Param7",
                 "Param8",
                 "Param9",
                 "Time",
                 "PCD",
                 "ICD",
                 "Effect",
                 "Target",
                 "Functional",
                 "Functional1",
                 "Functional2",
                 "Functional3",
                 "Level",
                 "RequireLevel",
                 "NeedSkillBookCount",
                 "NeedSkillBookId",
                 "NeedMoney",
                 "NeedMoneyType",
                 "Sound",
                 "GroupId",
                 "Probability",
                 "AIIgnore",
                 "ExecuteType",
                 "Neutralizeable"}) +
           std::vector<Column>{{"Name", T}, {"Desc", T}, {"Res", T}, {"TowerRes", T}, {"Frame", T}}},
      {"Effect", Shape::kRowsById, {{"Id", I}, {"Name", T}}},
      {"Pet",
       Shape::kRowsById,
       {{"Id", R},
        {"Name", R},
        {"Type", R},
        {"Res", R},
        {"MoneyType", R},
        {"Money", R},
        {"CanbeUnlock", R},
        {"UnlockNeedLevel", R},
        {"CanBeChoose", R},
        {"Avatar", R},
        {"Weight", R},
        {"Height", R},
        {"Talent", I}}},
      {"Fuse", Shape::kRowList, integers({"FruitCount", "SpecialShape", "Become", "Functional", "Effect"})},
      {"Item", Shape::kRowsById,
       integers({"Id", "Effect", "Functional1", "Functional2", "Functional3", "NeedTarget", "BuyCount",
                 "UseCount", "Gold", "LevelLimit", "UnlockMoney", "AITriggerCondition1",
                 "AITriggerConditionParam1", "AITriggerCondition2", "AITriggerConditionParam2"}) +
           std::vector<Column>{{"Name", T}, {"Desc", T}, {"Res", T}}},
      {"Race", Shape::kSettings,
       integers({"Ticket", "ServicePercent", "PlayerCount", "FirstWinnerPercent", "SecondWinnerPercent",
                 "RaceCountLimit"})},
      {"SkillBook", Shape::kRowsById,
       integers({"Money", "MoneyType"}) + std::vector<Column>{{"Name", T}, {"Res", T}}},
      {"Tower", Shape::kRowList,
       integers({"Floor", "FirstPlayRewardSkillId", "PlayerLevelLimit", "RewardSkillBookId1",
                 "RewardSkillBookId2", "RewardSkillBookId3"}) +
           std::vector<Column>{{"RewardExp", T}, {"RewardMoney", T}}},
      {"Pve", Shape::kSettings, integers({"PveFreeGameCount", "RestoreNeedTime", "PvePayMoney"})},
      {"TowerMonster", Shape::kRowList,
       integers({"AI", "PetId", "UnlockLv"}) + std::vector<Column>{{"Name", T}, {"Desc", T}, {"Icon", T}}},
      {"AI", Shape::kRowsById,
       integers({"Skill1", "Skill2", "Skill3", "Item1", "Item2", "Item3", "SkillTriggerCondition"}) +
           std::vector<Column>{{"JudgeFail", R}, {"Agility", R}, {"UpSoilDuration", R}}},
      {"Sound", Shape::kRowsById,
       std::vector<Column>{{"Name", T}, {"Text", T}, {"Path", T}} + integers({"Loop", "Back"})},
      {"TaskCommon", Shape::kSettings,
       integers({"MaxCompleteDailyTaskCount", "RefreshInterval", "RefreshDailyTaskMoney"})},
      {"Task", Shape::kRowsById,
       integers({"TaskType", "ReachConnCount", "RewardExp", "RewardMoneyType1", "RewardMoney1",
                 "RewardMoneyType2", "RewardMoney2", "RewardSkillBookId", "RewardSkillBookCount"}) +
           std::vector<Column>{{"Desc", T}}},
      {"DailyLogin", Shape::kRowsById,
       integers({"RewardExp", "RewardMoneyType1", "RewardMoney1", "RewardMoneyType2", "RewardMoney2",
                 "RewardSkillBookId", "RewardSkillBookCount"})},
      {"LevelFruitStoreLimit", Shape::kRowsById, integers({"Level", "FruitCountLimit"})},
      {"FruitStoreParam", Shape::kRowsById, integers({"InitFruitCount", "InitTime", "Param1", "Param2"})},
      {"GuideMapData", Shape::kGridsById, {}},
      {"TileCreateQueue", Shape::kRowsById, {{"queue", Kind::kTextList}, {"loop", I}}},
      {"Guide", Shape::kRowsById, integers({"Id", "Floor", "MapId", "TileCreateQueueId"})},
      {"GuideTips",
       Shape::kRowListsById,
       {{"Type", I}, {"Content", T}, {"Duration", R}, {"HoleType", I}, {"HoleColumn", I}}},
      {"Power", Shape::kRowList, integers({"UseCount", "Second"})},
      {"LevelExp", Shape::kRowsById, integers({"Level", "Exp"})},
      {"Global", Shape::kSettings,
       integers({"UnlockPvpReqFloor", "UnlockPvpReqLevel", "UnlockRaceReqFloor", "UnlockRaceReqLevel",
                 "OneJewelToGold", "BuyPowerMoney", "OneRMBToJewel", "StartTaskGuideLevel"}) +
           std::vector<Column>{{"PvpRobotAppearTime", R}}},
      {"PetAnimation",
       Shape::kRowsById,
       {{"Stay", T},
        {"Talk", T},
        {"Attack", T},
        {"BeAttack", T},
        {"Crit", T},
        {"Becrited", T},
        {"Hold", T},
        {"Lose", T},
        {"Victory", T},
        {"SelfAttack", T},
        {"SelfBeAttack", T},
        {"SelfCrit", T},
        {"SelfBecrited", T}}},
      {"Talent", Shape::kRowsById,
       integers({"Func1Type", "Func1ValueType", "Func1Value", "Func2Type", "Func2ValueType", "Func2Value"}) +
           std::vector<Column>{{"Desc", T}}},
      {"Time", Shape::kRowsById, integers({"Start", "End"})},
      {"PvpRobot", Shape::kRowList, {{"ScoreMin", R}, {"ScoreMax", R}, {"RobotIds", T}}},
      {"AppConfig", Shape::kSettings, {{"URL", T}, {"WeiboTips1", T}, {"WeiboTips2", T}, {"WeiboTips3", T}}},
      {"GuideSteps", Shape::kRowListsById, integers({"Step", "NextStep"})},
      {"GuideOperates", Shape::kRowListsById, integers({"Step", "Type"})},
      {"ZhaoDaiHaoReward", Shape::kRowsById,
       integers({"RewardExp", "RewardMoney1", "RewardMoney2", "RewardSkillBookId", "RewardSkillBookCount",
                 "RewardPower"})},
  };
}

}  // namespace

const std::vector<TableSchema>& tableSchemas() {
  // A local static is initialised on the first call, even if that comes from another file's static
  // initialiser, and only once when threads race for it. As the vector is const, references handed
  // out by schemaOf stay valid.
  static const std::vector<TableSchema> schemas = makeSchemas();
  return schemas;
}

// Compares names exactly, including case, and returns the first match. The result refers into the
// shared list, so it need not be copied.
const TableSchema& schemaOf(std::string_view table) {
  for (const TableSchema& schema : tableSchemas()) {
    if (schema.name == table) return schema;
  }
  // Table names are written in the checker's own code, so an unknown one is a programming mistake:
  // it throws instead of adding a finding about the data.
  throw std::logic_error("no table named " + std::string(table));
}

// True only for one plain list, such as Power or Tower. GuideSteps gives false, because its lists
// are grouped by id. An unknown name throws, as in schemaOf.
bool isListTable(std::string_view table) { return schemaOf(table).shape == Shape::kRowList; }

}  // namespace datacheck
