// Player levels, energy, money settings, tasks, daily and invitation rewards, the ladder, and the number of
// fruit kinds by level.

#include <set>

#include "Tests/Data/Checker/Rules.h"

namespace datacheck {
namespace {

constexpr long kLevels = 30;        // the game's levels: 1 to 30
constexpr long kLadderPlayers = 8;  // the ladder screens draw a bracket of eight
constexpr long kDays = 7;           // the daily-login series
// Key of the ZhaoDaiHaoReward row for entering an invitation code, the one row of that table
// checkTasks asks for.
constexpr long kInvitationReward = 3;
constexpr double kRobotWait = 5.0;  // a robot must not come before the server can answer match-making

// Checks the single-record tables Global, Race and AppConfig and the opening windows in Time.
// front() needs a settings table to yield its row. A missing column reads as 0, so it also fails
// wherever the lower bound is above 0.
void checkSettings(Context& context) {
  const DataSet& data = context.data;
  const Row global = data.rows("Global").front();
  const long floors = static_cast<long>(data.rows("Tower").size());
  for (const char* column : {"OneJewelToGold", "BuyPowerMoney"}) {
    if (global.integer(column) < 1) context.fail(at(global, column), "must be above 0 (a divisor)");
  }
  // Zero passes here, unlike the two divisors above.
  if (global.integer("OneRMBToJewel") < 0) context.fail(at(global, "OneRMBToJewel"), "must not be negative");
  // With 40 tower rows, 1 to 39 pass; 40 fails because no floor follows it whose unlocking could
  // open the mode.
  for (const char* column : {"UnlockPvpReqFloor", "UnlockRaceReqFloor"}) {
    // A mode opens once the floor after this one is unlocked.
    if (global.integer(column) < 1 || global.integer(column) >= floors)
      context.fail(at(global, column), "must be a tower floor below the top one");
  }
  for (const char* column : {"UnlockPvpReqLevel", "UnlockRaceReqLevel", "StartTaskGuideLevel"}) {
    if (!data.row("LevelExp", global.integer(column)))
      context.fail(at(global, column), "must be a player level");
  }
  // One shared value is enough to fail: floors 5 and 8 with level 10 for both modes is reported.
  if (global.integer("UnlockPvpReqFloor") == global.integer("UnlockRaceReqFloor") ||
      global.integer("UnlockPvpReqLevel") == global.integer("UnlockRaceReqLevel"))
    context.fail("Global",
                 "versus and ladder must unlock at different floors and levels (one splash hides the other)");
  if (global.real("PvpRobotAppearTime") < kRobotWait)
    context.fail(at(global, "PvpRobotAppearTime"), "must give match-making at least 5 s");

  const Row race = data.rows("Race").front();
  if (race.integer("PlayerCount") != kLadderPlayers) context.fail(at(race, "PlayerCount"), "must be 8");
  if (race.integer("Ticket") < 1) context.fail(at(race, "Ticket"), "must be above 0");
  if (race.integer("RaceCountLimit") < 1) context.fail(at(race, "RaceCountLimit"), "must be at least 1");
  for (const char* column : {"ServicePercent", "FirstWinnerPercent", "SecondWinnerPercent"}) {
    if (race.integer(column) < 0 || race.integer(column) > 100)
      context.fail(at(race, column), "must be 0 to 100");
  }
  // Each share may be within 0 to 100 and the pair still too large: 60 and 40 pass, 60 and 41 do
  // not.
  if (race.integer("FirstWinnerPercent") + race.integer("SecondWinnerPercent") > 100)
    context.fail("Race", "the prizes give out more than the fees");

  const std::vector<Row> windows = data.rows("Time");
  if (windows.empty()) context.fail("Time", "needs at least one opening window (0 to 24 for always)");
  // Start must be below End, so opening hours across midnight take two rows, such as 22 to 24 and
  // 0 to 2.
  for (const Row& window : windows) {
    const long start = window.integer("Start");
    const long end = window.integer("End");
    if (start < 0 || start >= end || end > 24) context.fail(window.place(), "needs 0 <= Start < End <= 24");
  }

  const Row app = data.rows("AppConfig").front();
  // Empty: share texts end without an address unless the program is given its store page.
  const std::string url = app.text("URL");
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  if (!url.empty() && url.rfind("https://", 0) != 0)
    context.fail(at(app, "URL"), "must be empty or the store page's https address");
  // The keys named here are noted for checkStrings, which has to run after this check.
  for (const char* column : {"WeiboTips1", "WeiboTips2", "WeiboTips3"}) context.needKey(app, column);
}

// Checks the tables counted by level or by use. InitFruitCount is read before the level limits
// because it is their lower bound.
void checkLevels(Context& context) {
  const DataSet& data = context.data;
  long expected = 1;
  for (const Row& level : data.rows("LevelExp")) {
    if (level.id() != expected) context.fail(level.place(), "levels must run 1, 2, ... without a gap");
    // Continuing from the row's own id reports a gap once: 1, 2, 4, 5 fails at 4 and not again at
    // 5.
    expected = level.id() + 1;
    if (level.integer("Level") != level.id()) context.fail(at(level, "Level"), "must equal the row's key");
    // Level 1 is exempt, as there is no level before it to gain experience from.
    if (level.id() >= 2 && level.integer("Exp") < 1)
      context.fail(at(level, "Exp"), "the experience from the level before must be above 0");
  }
  // expected - 1 is the id of the last row, or 0 for an empty table. Levels beyond 30 are
  // accepted.
  if (expected - 1 < kLevels) context.fail("LevelExp", "needs the levels 1 to 30");

  const std::vector<Row> power = data.rows("Power");
  if (power.empty()) context.fail("Power", "needs at least one row");
  for (const Row& row : power) {
    // Power is a list, so its ids are positions from 1: the first row must hold 0, the second 1.
    if (row.integer("UseCount") != row.id() - 1)
      context.fail(at(row, "UseCount"),
                   "must be " + std::to_string(row.id() - 1) + " (counts from 0 in order)");
    if (row.integer("Second") < 1) context.fail(at(row, "Second"), "must be above 0 (a divisor)");
  }

  const std::vector<Row> limits = data.rows("LevelFruitStoreLimit");
  const std::vector<Row> params = data.rows("FruitStoreParam");
  const long fruits = static_cast<long>(data.rows("Fruit").size());
  if (params.size() != 1) context.fail("FruitStoreParam", "needs exactly one row");
  // Without a parameter row the lower bound becomes 0, and the limits below can still be checked.
  const long initial = params.empty() ? 0 : params.front().integer("InitFruitCount");
  if (!params.empty()) {
    const Row& param = params.front();
    if (initial < 1 || initial > fruits)
      context.fail(at(param, "InitFruitCount"), "must be 1 to the number of fruits");
    // With Param1 2, InitFruitCount 4 and Param2 6 the sum adds 2 x (4 - 6) = -4 to InitTime: an
    // InitTime of 10 leaves 6 and passes, 4 leaves 0 and fails.
    if (param.integer("InitTime") + param.integer("Param1") * (initial - param.integer("Param2")) <= 0)
      context.fail(param.place(), "InitTime + Param1 x (InitFruitCount - Param2) must be above 0");
  }
  // If the first threshold were 3, fruitsInPlay would find no limit for levels 1 and 2 and return
  // no fruits. Only the first row is looked at, since the loop below demands rising ids.
  if (limits.empty() || limits.front().id() > 1)
    context.fail("LevelFruitStoreLimit", "needs a row for level 1 or below");
  long previous = -1;
  for (const Row& limit : limits) {
    if (limit.integer("Level") != limit.id()) context.fail(at(limit, "Level"), "must equal the row's key");
    if (limit.id() <= previous) context.fail(limit.place(), "levels must rise from row to row");
    previous = limit.id();
    const long kinds = limit.integer("FruitCountLimit");
    // With an InitFruitCount of 3 and 8 fruits, limits from 3 to 8 pass.
    if (kinds < initial || kinds > fruits)
      context.fail(at(limit, "FruitCountLimit"), "must be InitFruitCount to the number of fruits");
  }
}

// Takes the names of the two columns, so tasks, daily logins and the invitation reward share it.
// Book 0 means no book, and the count is then not looked at; any other id must be a SkillBook row
// with a count of 1 or more.
void checkRewards(Context& context, const Row& row, const char* book, const char* count) {
  if (row.integer(book) == 0) return;
  context.needRow(row, book, "SkillBook");
  if (row.integer(count) < 1) context.fail(at(row, count), "must be at least 1 with a book");
}

// Checks tasks, their common settings, the daily-login series and the invitation reward. The task
// types seen are collected on the way, because whether both kinds exist is known only after the
// last row.
void checkTasks(Context& context) {
  const DataSet& data = context.data;
  std::set<long> types;
  for (const Row& task : data.rows("Task")) {
    const long type = task.integer("TaskType");
    types.insert(type);
    if (type != 1 && type != 2) context.fail(at(task, "TaskType"), "must be 1 (daily) or 2 (guide)");
    if (task.integer("ReachConnCount") < 1) context.fail(at(task, "ReachConnCount"), "must be at least 1");
    for (const char* column : {"RewardMoneyType1", "RewardMoneyType2"}) {
      if (task.integer(column) != 0 && task.integer(column) != 1)
        context.fail(at(task, column), "must be 0 or 1");
    }
    int rewards = 0;
    for (const char* column : {"RewardExp", "RewardMoney1", "RewardMoney2", "RewardSkillBookId"}) {
      if (task.integer(column) < 0) context.fail(at(task, column), "must not be negative");
      // Counts the kinds of reward, not their amounts: 50 experience with 100 of the first money
      // makes 2, and a book on top makes 3, which fails.
      rewards += task.integer(column) > 0;
    }
    if (rewards < 1 || rewards > 2) context.fail(task.place(), "the task list shows one or two rewards");
    checkRewards(context, task, "RewardSkillBookId", "RewardSkillBookCount");
    context.needKey(task, "Desc");
  }
  if (!types.count(1) || !types.count(2)) context.fail("Task", "needs daily (1) and guide (2) tasks");
  const Row common = data.rows("TaskCommon").front();
  for (const char* column : {"MaxCompleteDailyTaskCount", "RefreshInterval", "RefreshDailyTaskMoney"}) {
    if (common.integer(column) < 1) context.fail(at(common, column), "must be above 0");
  }

  // This loop finds missing days and the next one finds days outside the series; together they
  // hold the table to exactly 1 to 7.
  for (long day = 1; day <= kDays; ++day) {
    if (!data.row("DailyLogin", day)) context.fail("DailyLogin", "needs day " + std::to_string(day));
  }
  for (const Row& day : data.rows("DailyLogin")) {
    if (day.id() < 1 || day.id() > kDays) context.fail(day.place(), "the series has days 1 to 7");
    // The popup's icons are fixed: gold first, crystal second.
    if (day.integer("RewardMoneyType1") != 0) context.fail(at(day, "RewardMoneyType1"), "must be 0 (gold)");
    if (day.integer("RewardMoneyType2") != 1)
      context.fail(at(day, "RewardMoneyType2"), "must be 1 (crystal)");
    checkRewards(context, day, "RewardSkillBookId", "RewardSkillBookCount");
  }
  const std::optional<Row> invitation = data.row("ZhaoDaiHaoReward", kInvitationReward);
  // The row is optional, so it is tested before it is dereferenced for the reward check.
  if (!invitation)
    context.fail("ZhaoDaiHaoReward", "needs row 3 (the reward for entering an invitation code)");
  else
    checkRewards(context, *invitation, "RewardSkillBookId", "RewardSkillBookCount");
}

}  // namespace

// The three checks share nothing but the context, so their order decides only the order of the
// findings.
void checkProgress(Context& context) {
  checkSettings(context);
  checkLevels(context);
  checkTasks(context);
}

}  // namespace datacheck
