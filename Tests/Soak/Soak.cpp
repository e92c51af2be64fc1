/*
 * Plays battles of the offline game one after another with random taps and prints what went wrong
 * in them. For each battle number run() has prepare() set the items, skills, floor, clock and
 * random streams, taps the button that opens the battle, and hands over to play(), which taps and
 * steps frame by frame while a BoardWatch checks the boards. These choices derive from the seed
 * and the battle number, which is what lets one battle be repeated alone. Log lines arrive through
 * onLog() under a mutex, and run() moves the logged assertions into the battle's outcome before
 * report() prints it.
 */
#include "Tests/Soak/Soak.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Classes/Config/DataTable.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/RandomMT.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/ObjectCensus.h"
#include "Engine/Core/Random.h"
#include "Tests/Soak/BoardWatch.h"
#include "Tests/Soak/SeedMix.h"
#include "Tests/Support/Journey/OfflineGame.h"

namespace kz::test {

namespace {

using engine::test::GameDriver;

constexpr int kCarriedSkills = 3;
constexpr int kItemSlots = UserModle::kItemSlotCount;
// One tap in so many frames on average: a hurried player, who drops fast and uses what comes.
constexpr int kMinFramesBetweenTaps = 6;
// Exclusive: the gap drawn in play() is 6 + draw % 44, so 6 to 49 frames.
constexpr int kMaxFramesBetweenTaps = 50;
// Out of 100 taps: columns, then item slots, then skill slots.
constexpr int kColumnShare = 70;
constexpr int kItemShare = 15;
constexpr int kTapShares = 100;
// An item lies over row 0 of its column; its tap lands in the middle of that cell.
constexpr float kItemTapRow = 0.5f;
constexpr int64_t kMicrosPerSecond = 1'000'000;
// The wall time given to each battle: an hour, more than a battle and the way to the next one take.
constexpr int64_t kBattleSlotMicros = 3600 * kMicrosPerSecond;
// The slot must exceed a battle's longest run with room for the way to the next, or prepare()
// would find the clock already past a battle's start and leave it there.
static_assert(kBattleSlotMicros > 2 * int64_t(OfflineGame::kBattleTimeout) * kMicrosPerSecond);
// The problems printed of one battle; the rest are counted.
constexpr size_t kProblemsShown = 5;
// The live objects after so many battles are kept and compared: what grows between them is a leak, unless it
// is a pool or a cache that stops growing.
constexpr int kCensusEarly = 20;
// takeCensus() keeps the counts at these two marks for good, and reportCensus() compares the early
// one with the last one taken.
constexpr int kCensusLate = 200;
constexpr size_t kCensusKindsShown = 30;

// The third argument of mix(): it separates the streams of one battle, so that drawing more taps
// does not shift the numbers the game sees.
enum Purpose : uint64_t { kTapStream = 1, kEngineRandom = 2, kGameStreams = 3 };

// Sorted, so that the rotation in prepare() depends on the ids alone and not on the order in which
// the table is walked.
std::vector<int> idsOf(DataTable table) {
  std::vector<int> ids;
  forEachRow(table, [&](DictionaryData& row) { ids.push_back(row.getInt("Id")); });
  std::sort(ids.begin(), ids.end());
  return ids;
}

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}

}  // namespace

std::atomic<int> Soak::current_{-1};

// The census starts before run() creates the game, so that the game's objects are counted from the
// first. The sink holds this object's address, so the object must stay in place until the
// destructor removes the sink.
Soak::Soak(Options options) : options_(options) {
  engine::ObjectCensus::start();
  engine::setLogToStderr(false);
  engine::setLogSink([this](engine::LogLevel level, std::string_view line) { onLog(level, line); });
}

// The game goes first, while the sink still works, so that lines logged during its teardown have
// somewhere to go. The sink is removed before the mutex and the lists it writes to are destroyed.
Soak::~Soak() {
  game_.reset();
  engine::setLogSink(nullptr);
}

std::string Soak::reproduction(uint64_t seed, int battle) {
  return "scripts/soak --seed " + std::to_string(seed) + " --first " + std::to_string(battle) +
         " --battles 1";
}

// Assertions count against the battle being played and are cleared for the next one; missing
// resources gather over the whole run and are only listed at its end.
void Soak::onLog(engine::LogLevel level, std::string_view line) {
  std::lock_guard lock(logMutex_);
  if (level == engine::LogLevel::kAssertion) assertions_.emplace_back(line);
  if (level == engine::LogLevel::kMissingResource) missing_.emplace(line);
}

void Soak::prepare(int battle) {
  UserModle& user = modle<UserModle>();
  user.cleanItemSlot();
  for (int slot = 0; slot < kItemSlots && !itemIds_.empty(); ++slot) {
    // The items rotate by one per battle: with 5 ids, battle 4 puts index 4 in slot 0 and index 0
    // in slot 1.
    user.setSlotItem(slot, itemIds_[size_t(battle + slot) % itemIds_.size()]);
  }
  // The carried skills lie a third of the table apart (its rows come in levels of one skill side by side), so
  // that a battle carries different skills and every row is carried once in a turn of the rotation.
  user.clearCarrySkillId();
  // A third of the table, rounded up: with 10 ids the stride is 4, so battle 0 carries indices 0,
  // 4 and 8, and battle 2 carries 2, 6 and, wrapped round, 0.
  const size_t stride = (skillIds_.size() + kCarriedSkills - 1) / kCarriedSkills;
  for (size_t skill = 0; skill < size_t(kCarriedSkills) && !skillIds_.empty(); ++skill) {
    user.setCarrySkillID(skillIds_[(size_t(battle) + skill * stride) % skillIds_.size()]);
  }
  // Floors count from 1: with 30 floors, battle 29 plays floor 30 and battle 30 floor 1 again.
  if (floors_ > 0) user.currentFloor = 1 + battle % floors_;

  // Every battle starts at a wall time of its own, later than any earlier battle can end: the game seeds the
  // computer's streams from the wall clock's seconds.
  const int64_t now = engine::Clock::wallTime().tv_sec * kMicrosPerSecond + engine::Clock::wallTime().tv_usec;
  // Counted from the driver's fixed start and not from the present time, so that battle 5 begins
  // six hours after that start whether it is played alone or after five others. The clock is only
  // ever moved forward.
  const int64_t start = GameDriver::Options().startWallMicros + int64_t(battle + 1) * kBattleSlotMicros;
  if (start > now) engine::Clock::advance(start - now);

  engine::Random::seed(mix(options_.seed, battle, kEngineRandom));
  uint32_t word = uint32_t(mix(options_.seed, battle, kGameStreams));
  for (RandomSystem* system : {RandomSystem::sharedRandomSystem(), RandomSystem::sharedAIRandomSystem()}) {
    // Each stream gets the next word, and the count runs on from the player's system into the
    // computer's, so that no two start from the same seed.
    for (auto& stream : system->randoms) stream->initSeed(word++);
  }
}

// Fills the trigger map from the skills that prepare() stored in the user model, so it must run
// after prepare(); run() calls it before the boards start. The map is cleared first, or skills of
// the battle before would stay in it.
void Soak::carrySkills() {
  SkillModle& skills = modle<SkillModle>();
  skills.clearSkillTriggerMap();
  for (int skill : modle<UserModle>().getCarrySkillID()) skills.setSkillTriggerMap(skill);
}

// Needs a player board and a battle screen, which play() ensures for the board by not tapping
// while there is none. Each call takes two draws, the kind of tap and its target, whichever branch
// is chosen.
void Soak::tapSomewhere(std::mt19937_64& taps) {
  GameDriver& driver = *game_->driver;
  const int share = int(taps() % kTapShares);
  // Shares 0 to 69 tap a column, 70 to 84 an item slot and 85 to 99 a skill slot.
  if (share < kColumnShare) {
    game_->tapColumn(int(taps() % OfflineGame::kColumns));
  } else if (share < kColumnShare + kItemShare) {
    const int column = BattleModle::getSlotColumn(int(taps() % kItemSlots));
    GameWorldLayer* board = game_->playerBoard();
    // Asked before the tap, since the tap may use the item up. The tap is sent even when there is
    // nothing to use; the count only shows in the report how many could have had an effect.
    taps_.items += board->canTriggerItemUse(column, 0);
    const engine::Point origin = board->getWorldOrigin();
    driver.tapAt(
        {origin.x + (column + 0.5f) * OfflineGame::kCell, origin.y + kItemTapRow * OfflineGame::kCell});
  } else {
    const int slot = int(taps() % BattleMain::kSkillSlots);
    taps_.skills += modle<BattleModle>().isHaveSkill(slot);
    driver.tap(game_->battleScreen()->getTheSkillSlot(slot));
  }
}

Soak::Outcome Soak::play(std::mt19937_64& taps) {
  Outcome outcome;
  GameDriver& driver = *game_->driver;
  BoardWatch watch;
  const uint64_t start = driver.framesRun();
  // Time is counted in frames and not by the wall clock, so a slow machine gives a battle the same
  // limit as a fast one.
  const auto seconds = [&] { return float(driver.framesRun() - start) / GameDriver::kFramesPerSecond; };
  uint64_t nextTap = start;
  int framesOver = 0;
  while (seconds() < OfflineGame::kBattleTimeout) {
    if (GameEndDialogLayer* dialog = game_->endDialog()) {
      outcome.ended = true;
      outcome.won = dialog->isWin();
      break;
    }
    GameWorldLayer* player = game_->playerBoard();
    // A missing board counts as stopped: no tap is tried on it, and the wait for the end dialog
    // runs.
    const int state = player ? player->getState() : kGameWorldStateStopped;
    if (state == kGameWorldStateStopped || state == kGameWorldStateEnded) {
      if (++framesOver > OfflineGame::kDialogWait * GameDriver::kFramesPerSecond) {
        outcome.problems.push_back("the battle is over but no end dialog opened");
        break;
      }
    } else if (driver.framesRun() >= nextTap) {
      tapSomewhere(taps);
      nextTap = driver.framesRun() + kMinFramesBetweenTaps +
                taps() % (kMaxFramesBetweenTaps - kMinFramesBetweenTaps);
    }
    driver.step();
    BattleMain* screen = game_->battleScreen();
    // The screen is looked up again after the step, because the frame may have closed it; without
    // one there are no boards to compare.
    if (!screen) continue;
    for (std::string& problem : watch.check(screen->getGameWorldLayer(), screen->getAIGameWorldLayer(),
                                            screen->getSmallGameWorldLayer(), seconds())) {
      // A problem found by the watch does not stop the battle, which must reach its end dialog for
      // the next one to start.
      outcome.problems.push_back(std::move(problem));
    }
  }
  outcome.seconds = seconds();
  outcome.comparisons = watch.comparisons();
  // Only when nothing else was found: leaving the loop for want of a dialog has already given its
  // own problem.
  if (!outcome.ended && outcome.problems.empty()) {
    std::ostringstream out;
    out << "the battle did not end within " << OfflineGame::kBattleTimeout << " s:\n" << boardsOf(*game_);
    outcome.problems.push_back(out.str());
  }
  return outcome;
}

void Soak::report(int battle, const Outcome& outcome) {
  std::printf("battle %d: floor %d, skills", battle, modle<UserModle>().currentFloor);
  for (int skill : modle<UserModle>().getCarrySkillID()) std::printf(" %d", skill);
  std::printf(
      ", %s after %.1f s (%.1f s of wall time); taps on held items %d, on held skills %d; mirror "
      "compared %d times\n",
      !outcome.ended ? "not ended"
      : outcome.won  ? "won"
                     : "lost",
      outcome.seconds, outcome.wallSeconds, taps_.items, taps_.skills, outcome.comparisons);
  if (!census_.empty()) std::printf("  live objects at its start %zu\n", census_.back().live);
  if (outcome.problems.empty()) return;
  std::printf("FAILED: battle %d of seed %llu; alone: %s\n", battle,
              static_cast<unsigned long long>(options_.seed), reproduction(options_.seed, battle).c_str());
  for (size_t i = 0; i < outcome.problems.size() && i < kProblemsShown; ++i) {
    std::printf("  %s\n", outcome.problems[i].c_str());
  }
  if (outcome.problems.size() > kProblemsShown) {
    std::printf("  and %zu more\n", outcome.problems.size() - kProblemsShown);
  }
  // Flushed so that the failure is already written out if a later battle stops the process.
  std::fflush(stdout);
}

// Replaces the last census unless it is one of the two marks. After 250 battles begun, the list
// holds those for 20, 200 and 249 battles played, so it never grows past three.
void Soak::takeCensus(int played) {
  if (!census_.empty() && census_.back().played != kCensusEarly && census_.back().played != kCensusLate) {
    census_.pop_back();
  }
  census_.push_back({played, engine::ObjectCensus::live(), engine::ObjectCensus::byKind()});
}

void Soak::reportCensus() const {
  for (const Census& census : census_) {
    std::printf("live objects after %d battles: %zu\n", census.played, census.live);
  }
  const auto early = std::find_if(census_.begin(), census_.end(),
                                  [](const Census& census) { return census.played == kCensusEarly; });
  // Nothing to compare when the early mark was not reached or is itself the last census. The first
  // test also covers an empty list, for which end() - 1 and back() would be invalid.
  if (early == census_.end() || early == census_.end() - 1) return;
  const Census& late = census_.back();
  std::vector<std::pair<long, std::string>> changes;
  std::map<std::string, size_t> kinds = early->kinds;
  // Adds the kinds that exist only in the late census with a count of 0, leaving early counts as
  // they are, so that new kinds show up as growth.
  for (const auto& [kind, count] : late.kinds) kinds.try_emplace(kind, 0);
  for (const auto& [kind, before] : kinds) {
    const auto after = late.kinds.find(kind);
    // Converted to long before subtracting, since unsigned counts would wrap when a kind shrinks:
    // 5 before and none after gives -5.
    const long change = long(after == late.kinds.end() ? 0 : after->second) - long(before);
    if (change != 0) changes.emplace_back(change, kind);
  }
  // Largest change first, in either direction; equal sizes put the decrease before the increase
  // and then go by name, which keeps the order fixed.
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) {
    return std::abs(a.first) != std::abs(b.first) ? std::abs(a.first) > std::abs(b.first) : a < b;
  });
  std::printf("kinds that changed from %d to %d battles: %zu\n", early->played, late.played, changes.size());
  for (size_t i = 0; i < changes.size() && i < kCensusKindsShown; ++i) {
    std::printf("  %+ld %s\n", changes[i].first, changes[i].second.c_str());
  }
}

int Soak::run() {
  const auto began = std::chrono::steady_clock::now();
  game_ = std::make_unique<OfflineGame>(false);
  if (!game_->reachTitle()) {
    std::printf("FAILED: the title screen was not reached\n");
    return 1;
  }
  skillIds_ = idsOf(DataTable::kSkill);
  itemIds_ = idsOf(DataTable::kItem);
  // The smaller of the two counts, so that prepare() picks no floor beyond either.
  floors_ = std::min(modle<PveModle>().getTowerFloorCount(), int(tableSize(DataTable::kTowerMonster)));

  int failed = 0, won = 0, played = 0, comparisons = 0;
  for (int battle = options_.first; battle < options_.first + options_.battles; ++battle) {
    current_ = battle;
    const auto battleBegan = std::chrono::steady_clock::now();
    taps_ = {};
    prepare(battle);
    {
      std::lock_guard lock(logMutex_);
      assertions_.clear();
    }
    Outcome outcome;
    // The first battle of the run starts from the title screen, whatever its number; later ones
    // start from the end dialog of the battle before.
    const char* button = battle == options_.first ? kOfflineButton : kAgainButton;
    if (!game_->tapButton(button)) {
      outcome.problems.push_back(std::string("no \"") + button + "\" button to start the battle");
    } else {
      carrySkills();
      if (!game_->reachRunningBattle()) {
        outcome.problems.push_back("the battle's boards did not start");
      } else {
        // Taken once the boards run, so every census sees the game at the same point of a battle;
        // played still counts only the battles before this one.
        takeCensus(played);
        std::mt19937_64 taps(mix(options_.seed, battle, kTapStream));
        outcome = play(taps);
      }
    }
    {
      // Assertions first: a later problem is often their consequence.
      std::lock_guard lock(logMutex_);
      std::vector<std::string> logged;
      for (const std::string& line : assertions_) logged.push_back("logged assertion: " + line);
      // In front also because report() prints only the first few problems.
      outcome.problems.insert(outcome.problems.begin(), logged.begin(), logged.end());
    }
    outcome.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - battleBegan).count();
    ++played;
    won += outcome.won;
    comparisons += outcome.comparisons;
    report(battle, outcome);
    if (!outcome.problems.empty()) ++failed;
    // Without an end dialog there is no way to the next battle.
    if (!outcome.ended) break;
  }
  current_ = -1;

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("soak: seed %llu, %d of %d battles played from %d: %d won, %d lost, %d failed, in %.0f s\n",
              static_cast<unsigned long long>(options_.seed), played, options_.battles, options_.first, won,
              played - won, failed, wall);
  // A short and hurried battle may never let both boards rest; a whole run that never did checked nothing.
  const bool compared = comparisons > 0;
  if (!compared) std::printf("FAILED: the boards never rested together, so the mirror was never compared\n");
  reportCensus();
  if (!missing_.empty()) {
    std::printf("missing resources (not counted as failures):\n");
    for (const std::string& line : missing_) std::printf("  %s\n", line.c_str());
  }
  // Missing resources do not affect the result, but a run of no battles fails, since nothing was
  // compared.
  return failed == 0 && compared && played == options_.battles ? 0 : 1;
}

}  // namespace kz::test
