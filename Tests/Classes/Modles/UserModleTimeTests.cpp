// The player record's clocks: the energy restore timer on the engine's scheduler and the free tower games
// restored by wall-clock time.

#include <gtest/gtest.h>

#include "Classes/Modles/UserModle.h"
#include "Engine/Core/Clock.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

using test::row;

// Two fixtures write small balance tables, build a UserModle on request and then move time by
// hand. The energy cases either let runFor advance the scheduler or hand updateEnergyRestore an
// elapsed time, then read the energy, the seconds left and the timer flag. The tower cases pin the
// wall clock with at() and call getPveFreeTimes, which writes the restored count, delay and stamp
// back into the record as it answers. A test that swaps a table does so before record(), and
// TearDown undoes the schedule or the pinned clock.
constexpr int64_t kMicros = 1'000'000;

class EnergyTimer : public engine::test::EngineTest {
 protected:
  // Tables a test may replace before it first asks for the record.
  EnergyTimer() {
    // The interval steps with the energy used today: 60 s at none used, 10 s from one used on, so
    // the result shows which row was taken.
    files.writeTable(DataTable::kPower, test::array({row({{"UseCount", "0"}, {"Second", "60"}}),
                                                     row({{"UseCount", "1"}, {"Second", "10"}})}));
  }
  // Built on the first call, which leaves the test body time to rewrite kPower. The fixture keeps
  // the reference and callers only borrow the pointer.
  UserModle* record() {
    if (!made_) {
      made_ = engine::Ref<UserModle>::adopt(new UserModle());
      made_->init();
    }
    return made_.get();
  }
  void TearDown() override {
    // made_ is still null when a test has not called record().
    if (made_) made_->stopEnergyRestoreSchedule();
    EngineTest::TearDown();
  }

  test::GameFiles files;

 private:
  engine::Ref<UserModle> made_;
};

TEST_F(EnergyTimer, IntervalFollowsTheEnergyUsedToday) {
  UserModle* user = record();
  EXPECT_EQ(user->getEnergyRestoreTimes(), 60);
  user->energyUsedToday = 1;
  EXPECT_EQ(user->getEnergyRestoreTimes(), 10);
  user->energyUsedToday = 7;  // past the rows: the last one
  EXPECT_EQ(user->getEnergyRestoreTimes(), 10);
}

TEST_F(EnergyTimer, RestoresOnePointPerIntervalUpToFull) {
  UserModle* user = record();
  auto changes = test::BusRecorder::listen({kMsgUserInfoChanged});
  user->energy = 4;
  user->useEnergy();  // 3 left, one used today: points come every 10 s from now on
  EXPECT_TRUE(user->energyTimerOn);
  EXPECT_EQ(user->energyRestoreSeconds, 10);
  runFor(9.9f);
  EXPECT_EQ(user->energy, 3);
  // About 0.1 s of the 10 is left, and it is reported as 1 rather than 0.
  EXPECT_EQ(user->getEnergyUpdateLeftTime(), 1);
  runFor(0.2f);
  EXPECT_EQ(user->energy, 4);
  EXPECT_TRUE(user->energyTimerOn);
  runFor(10);
  EXPECT_EQ(user->energy, 5);
  EXPECT_FALSE(user->energyTimerOn);
  EXPECT_EQ(user->energyRestoreSeconds, 0);
  runFor(30);
  EXPECT_EQ(user->energy, 5);
  // Energy changed three times, one point spent and two restored; the 30 s at full add no message.
  EXPECT_EQ(changes->count(kMsgUserInfoChanged), 3);
  changes->stop();
}

TEST_F(EnergyTimer, LateTicksCatchUpButNeverPastFull) {
  UserModle* user = record();
  user->energyUsedToday = 1;
  user->energy = 4;
  user->energyRestoreSeconds = 10;
  // 4 + 3 would be 7, but the points stop at the full count of 5.
  user->updateEnergyRestore(35);  // three intervals' worth
  EXPECT_EQ(user->energy, 5);
  EXPECT_FALSE(user->energyTimerOn);

  user->energy = 1;
  user->energyRestoreSeconds = 10;
  user->updateEnergyRestore(35);
  EXPECT_EQ(user->energy, 4);
  EXPECT_TRUE(user->energyTimerOn);
  // 35 s is three intervals and 5 s over; those 5 s are not carried on, and the next point waits a
  // whole interval.
  EXPECT_EQ(user->energyRestoreSeconds, 10);
}

TEST_F(EnergyTimer, FullEnergyStopsTheTimerAndKeepsTheServerDelay) {
  UserModle* user = record();
  user->energy = 2;
  user->setNextRestoreEnergyTime(42);
  user->checkEnergyRestoreUpdate();
  EXPECT_TRUE(user->energyTimerOn);
  // The server's 42 s stand in place of the table's 60 s.
  EXPECT_EQ(user->energyRestoreSeconds, 42);
  user->addEnergy(5);  // rewards may go past full
  user->checkEnergyRestoreUpdate();
  EXPECT_EQ(user->energy, 7);
  EXPECT_FALSE(user->energyTimerOn);
  user->setNextRestoreEnergyTime(30);  // ignored while full
  EXPECT_EQ(user->energyRestoreSeconds, 0);
}

TEST_F(EnergyTimer, NoPowerRowsNoTimer) {
  files.writeTable(DataTable::kPower, "<array/>");
  UserModle* user = record();
  user->energy = 3;
  user->checkEnergyRestoreUpdate();
  EXPECT_EQ(user->getEnergyRestoreTimes(), 0);
  EXPECT_FALSE(user->energyTimerOn);
  user->energyRestoreSeconds = 5;  // the server's delay still runs out, once
  // The delay alone arms the timer. After its one point there is no interval to arm it again, so
  // energy stays at 4 although full is 5.
  user->checkEnergyRestoreUpdate();
  runFor(5.1f);
  EXPECT_EQ(user->energy, 4);
  EXPECT_FALSE(user->energyTimerOn);
  runFor(60);
  EXPECT_EQ(user->energy, 4);
}

TEST_F(EnergyTimer, ConnectionLossStopsTheTimerAndTheLevelUpDisplay) {
  UserModle* user = record();
  user->energy = 1;
  user->levelUpState = 2;
  user->gold = 77;
  user->checkEnergyRestoreUpdate();
  user->resetAccountData();
  EXPECT_FALSE(user->energyTimerOn);
  EXPECT_EQ(user->levelUpState, 0);
  EXPECT_EQ(user->gold, 77);
  // Longer than the 60 s interval, so a timer still running would have added a point.
  runFor(61);
  EXPECT_EQ(user->energy, 1);
}

class FreeTowerGames : public ::testing::Test {
 protected:
  void SetUp() override {
    files.writeTable(DataTable::kPve, row({{"PveFreeGameCount", "5"}, {"RestoreNeedTime", "600"}}));
  }
  void at(int64_t seconds) { engine::Clock::useSteppedClock(seconds * kMicros); }
  // Starts at 3 of 5 games with 100 s to wait from second 1000: the next game is due at 1100 and
  // the one after at 1700.
  UserModle* record() {
    user = engine::Ref<UserModle>::adopt(new UserModle());
    user->init();
    user->pveFreeTimes = 3;
    user->pveRestoreDelay = 100;
    user->pveRestoreStamp = 1000;
    return user;
  }
  // The clock is set through static calls, so a pinned time would carry over into later tests.
  void TearDown() override { engine::Clock::useRealClock(); }

  test::GameFiles files;
  engine::Ref<UserModle> user;
};

TEST_F(FreeTowerGames, RestoredByTheElapsedTime) {
  UserModle* user = record();
  at(1750);  // two restores reach the full count: delay and stamp stay
  EXPECT_EQ(user->getPveFreeTimes(), 5);
  EXPECT_EQ(user->pveRestoreDelay, 100);
  EXPECT_EQ(user->pveRestoreStamp, 1000);
  EXPECT_TRUE(user->isPveFreeTimesFull());

  user->pveFreeTimes = 3;
  // 200 s have passed: 100 finish the first wait and 100 count towards the next, leaving 600 - 100
  // = 500.
  at(1200);  // one restore: the next counts from now
  EXPECT_EQ(user->getPveFreeTimes(), 4);
  EXPECT_EQ(user->pveRestoreDelay, 500);
  EXPECT_EQ(user->pveRestoreStamp, 1200);
  EXPECT_EQ(user->getPveFreeTimesRestoreTimeBetweenNow(), 500);

  user->pveFreeTimes = 1;
  at(1200 + 5000);  // far past full: capped, nothing left to wait for
  EXPECT_EQ(user->getPveFreeTimes(), 5);
  EXPECT_EQ(user->pveRestoreDelay, 0);
}

TEST_F(FreeTowerGames, UsingAFullCountStartsTheClock) {
  UserModle* user = record();
  at(4000);
  user->pveFreeTimes = 5;
  user->decreasePveBattleTimes();
  EXPECT_EQ(user->pveFreeTimes, 4);
  // Leaving the full count starts a whole 600 s wait, stamped with the current second.
  EXPECT_EQ(user->pveRestoreDelay, 600);
  EXPECT_EQ(user->pveRestoreStamp, 4000);
  user->decreasePveBattleTimes();
  EXPECT_EQ(user->pveRestoreStamp, 4000);
  user->pveFreeTimes = 0;
  user->decreasePveBattleTimes();
  EXPECT_EQ(user->pveFreeTimes, 0);
}

TEST_F(FreeTowerGames, NoRestoreTimeRestoresNothing) {
  files.writeTable(DataTable::kPve, row({{"PveFreeGameCount", "5"}}));
  UserModle* user = record();
  at(999999);
  // Without RestoreNeedTime even a very late clock adds no game and leaves the stamp alone.
  EXPECT_EQ(user->getPveFreeTimes(), 3);
  EXPECT_EQ(user->pveRestoreStamp, 1000);
}

}  // namespace
}  // namespace kz
