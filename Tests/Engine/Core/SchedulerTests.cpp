// The scheduler's contract: timers keyed by (target, handler), what they are passed, renewal, re-entrant
// callbacks, per-frame updates in priority order, pausing, and holding the targets alive.

#include <functional>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Scheduler.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace engine {
namespace {

// The frame counts below rest on 60 of these making a second: a timer of 1 s is silent after 59
// frames and fires on the 60th.
constexpr float kFrame = test::EngineTest::kFrame;

// A plain counted object (no node) with a timer handler and an update that run whatever the test sets.
class Client : public Object {
 public:
  explicit Client(bool* destroyed = nullptr) : destroyed_(destroyed) {}
  ~Client() override {
    if (destroyed_) *destroyed_ = true;
  }
  // The time is recorded before the callback runs, so a callback that unschedules or fails an
  // expectation still leaves its firing counted.
  void fire(float dt) {
    firings.push_back(dt);
    if (onFire) onFire(dt);
  }
  void other(float dt) { others.push_back(dt); }
  // Reached in two ways: as the per-frame update, and as an ordinary timer handler when
  // `&Client::update` is scheduled.
  void update(float dt) override {
    updates.push_back(dt);
    if (onUpdate) onUpdate(dt);
  }

  std::vector<float> firings, others, updates;
  std::function<void(float)> onFire, onUpdate;

 private:
  // May be null. Otherwise it must outlive the client, which the scheduler can keep alive after
  // the test has released it.
  bool* destroyed_;
};

// A second class whose handler has the same shape, to check that handlers of different classes stay apart.
class OtherClient : public Object {
 public:
  // Same name and parameters as `Client::fire`, so that only the class tells the two handlers
  // apart.
  virtual void fire(float) { ++calls; }
  int calls = 0;
};

// Gives each test a scheduler and a client of its own, with time passing only through `run`.
// Callbacks set on the client often refer to locals of the test body; they are not called once the
// body is over, because nothing ticks after it.
class SchedulerTest : public testing::Test {
 protected:
  void run(int frames, float dt = kFrame) {
    for (int frame = 0; frame < frames; ++frame) scheduler->tick(dt);
  }
  Ref<Scheduler> scheduler = Ref<Scheduler>::adopt(new Scheduler());
  Ref<Client> client = Ref<Client>::adopt(new Client());
};

float sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

TEST_F(SchedulerTest, TimerFiresOneIntervalAfterSchedulingWithTheTimeSinceItLastFired) {
  scheduler->schedule(client, &Client::fire, 1.0f);
  run(59);
  EXPECT_TRUE(client->firings.empty());
  run(1);
  ASSERT_EQ(client->firings.size(), 1u);
  // Two more seconds bring two more firings, 3 in all.
  run(120);
  ASSERT_EQ(client->firings.size(), 3u);
  // A handler is given the time that really passed, which may exceed the interval by part of a
  // frame but does not fall short of it.
  for (float dt : client->firings) EXPECT_GE(dt, 1.0f);
  EXPECT_GE(sum(client->firings), 3.0f);
}

TEST_F(SchedulerTest, LongFrameFiresOnceWithTheWholeTime) {
  scheduler->schedule(client, &Client::fire, 1.0f);
  // Five whole intervals fit into 5.5 s, yet there is one call, with all of the time.
  run(1, 5.5f);
  EXPECT_EQ(client->firings, std::vector<float>{5.5f});
  // The excess is not carried over. If the 0.5 s beyond the fifth interval had been kept, this
  // half second would complete another and fire.
  run(1, 0.5f);
  EXPECT_EQ(client->firings.size(), 1u);
}

TEST_F(SchedulerTest, IntervalZeroFiresEveryFrameWithTheFrameTime) {
  scheduler->schedule(client, &Client::fire, 0);
  run(3);
  // Compared exactly, since the frame time is passed through as it is and not summed up.
  EXPECT_EQ(client->firings, std::vector<float>(3, kFrame));
}

struct RenewalCase {
  // Becomes part of the test's name, so it must be unique among the cases and made of letters and
  // digits.
  const char* name;
  float renewedInterval;
  bool unscheduleFirst;
  int expectedFiringFrame;  // after a first interval of 1 s renewed at frame 30
};

class RenewalTest : public SchedulerTest, public testing::WithParamInterface<RenewalCase> {};

TEST_P(RenewalTest, SchedulingAgainRenewsTheIntervalAndKeepsTheTimeUnlessUnscheduled) {
  const RenewalCase& c = GetParam();
  scheduler->schedule(client, &Client::fire, 1.0f);
  run(30);
  // Dropping the timer forgets the 30 frames already waited.
  if (c.unscheduleFirst) scheduler->unschedule(client, &Client::fire);
  scheduler->schedule(client, &Client::fire, c.renewedInterval);
  // With 30 frames behind it, this stops one frame before the expected one. For "shorter" that is
  // 45 - 31 = 14 more, up to frame 44, and the single frame after it must fire.
  run(c.expectedFiringFrame - 31);
  EXPECT_TRUE(client->firings.empty());
  run(1);
  EXPECT_EQ(client->firings.size(), 1u);
}

// "shorter" fires at 45 (0.75 s from the start) and not at 75, because the 30 frames waited still
// count. "longer" and "restarted" both end at 90 for different reasons: 1.5 s counted from the
// start, and 1 s counted anew from frame 30.
INSTANTIATE_TEST_SUITE_P(Cases, RenewalTest,
                         testing::Values(RenewalCase{"same", 1.0f, false, 60},
                                         RenewalCase{"shorter", 0.75f, false, 45},
                                         RenewalCase{"longer", 1.5f, false, 90},
                                         RenewalCase{"restarted", 1.0f, true, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, WarningRescheduledEverySecondStillFires) {
  // A timer renewed every frame, as a countdown's warning is from a one-second tick, must still come due.
  scheduler->schedule(client, &Client::fire, 1.0f);
  for (int frame = 0; frame < 60; ++frame) {
    // If renewal set the time back to 0, the timer would never get past one frame and would not
    // fire at all.
    scheduler->schedule(client, &Client::fire, 1.0f);
    run(1);
  }
  EXPECT_EQ(client->firings.size(), 1u);
  run(60);  // one timer all along: a second one would fire in this second too
  EXPECT_EQ(client->firings.size(), 2u);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleOrRestartItselfAndScheduleOthers) {
  int round = 0;
  // The first firing replaces its own timer while that timer is being called; the second removes
  // it for good.
  client->onFire = [&](float) {
    ++round;
    if (round == 1) {
      scheduler->unschedule(client, &Client::fire);
      scheduler->schedule(client, &Client::fire, 0.5f);  // starts again from 0
      scheduler->schedule(client, &Client::other, 0);    // starts with the next frame
      // Even with interval 0, scheduling does not call the handler on the spot.
      EXPECT_TRUE(client->others.empty());
    } else {
      scheduler->unschedule(client, &Client::fire);
      scheduler->unschedule(client, &Client::fire);  // absent by now: harmless
    }
  };
  scheduler->schedule(client, &Client::fire, 0.25f);
  // 0.25 s is 15 frames, so the first firing falls on the last of these.
  run(15);
  EXPECT_EQ(client->firings.size(), 1u);
  EXPECT_TRUE(client->others.empty());
  // The new 0.5 s timer needs 30 frames from its restart, so 29 are one short, while `other` has
  // run in each of them.
  run(29);
  EXPECT_EQ(client->firings.size(), 1u);
  EXPECT_EQ(client->others.size(), 29u);
  run(1);
  EXPECT_EQ(client->firings.size(), 2u);
  EXPECT_FALSE(scheduler->isScheduled(client, &Client::fire));
  EXPECT_TRUE(scheduler->isScheduled(client, &Client::other));
  // `fire` was removed in its second call, so another second adds nothing.
  run(60);
  EXPECT_EQ(client->firings.size(), 2u);
}

TEST_F(SchedulerTest, TargetIsHeldWhileScheduledAndThroughItsOwnCall) {
  bool destroyed = false;
  auto* self = new Client(&destroyed);
  scheduler->schedule(self, &Client::fire, 0);
  // From here on `self` is valid only as long as the scheduler holds it, and must not be used
  // after the tick below.
  self->release();  // the scheduler's reference is the only one left
  EXPECT_FALSE(destroyed);
  self->onFire = [&](float) {
    // This drops the scheduler's entry while the callback is running. The callback is itself a
    // member of the client, so destroying the client now would destroy the function being
    // executed.
    scheduler->unscheduleAllForTarget(self);
    EXPECT_FALSE(destroyed);  // still held until the call returns
    // Writes to a member after the entry is gone, which needs the client to be still alive.
    self->firings.push_back(-1);
  };
  run(1);
  EXPECT_TRUE(destroyed);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAndMayRescheduleThemselves) {
  std::vector<std::string> order;
  Ref<Client> early = Ref<Client>::adopt(new Client()), late = Ref<Client>::adopt(new Client()),
              system = Ref<Client>::adopt(new Client()), added = Ref<Client>::adopt(new Client());
  early->onUpdate = [&](float) { order.push_back("early"); };
  late->onUpdate = [&](float) { order.push_back("late"); };
  system->onUpdate = [&](float) { order.push_back("system"); };
  added->onUpdate = [&](float) { order.push_back("added"); };
  client->onUpdate = [&](float) {
    order.push_back("client");
    // Closing and reopening from inside its own update, as a connection does from a handler.
    scheduler->unscheduleAllForTarget(client);
    // Neither this new entry nor `added` runs in the frame that made it: the first order has
    // "client" once and no "added", although -5 comes before 0.
    scheduler->scheduleUpdate(client, 0);
    scheduler->scheduleUpdate(added, -5);
  };
  // Scheduled out of order on purpose, so that the order of calls can come only from the
  // priorities, lowest first.
  scheduler->scheduleUpdate(late, 3);
  scheduler->scheduleUpdate(client, 0);
  scheduler->scheduleUpdate(early, -1);
  scheduler->scheduleUpdate(system, Scheduler::kPrioritySystem);
  run(1);
  EXPECT_EQ(order, (std::vector<std::string>{"system", "early", "client", "late"}));
  order.clear();
  run(1);
  // In the second frame `added` (-5) takes its place between the system update and `early` (-1).
  EXPECT_EQ(order, (std::vector<std::string>{"system", "added", "early", "client", "late"}));
  EXPECT_EQ(client->updates, std::vector<float>(2, kFrame));
}

TEST_F(SchedulerTest, PausedTargetKeepsItsTimeAndIsNotCalled) {
  scheduler->schedule(client, &Client::fire, 1.0f);
  scheduler->scheduleUpdate(client, 0);
  run(30);
  // Half of the interval, 30 of 60 frames, has passed by now.
  scheduler->pauseTarget(client);
  EXPECT_TRUE(scheduler->isTargetPaused(client));
  run(100);
  EXPECT_TRUE(client->firings.empty());
  EXPECT_EQ(client->updates.size(), 30u);
  scheduler->resumeTarget(client);
  // The 100 paused frames count for nothing: 30 + 29 is one frame short of the second, and the
  // next one completes it.
  run(29);
  EXPECT_TRUE(client->firings.empty());
  run(1);
  EXPECT_EQ(client->firings.size(), 1u);
}

TEST_F(SchedulerTest, TimerMadePausedWaitsForResume) {
  // The arguments after the interval are the repeat count, the delay and whether the timer starts
  // paused. With interval 0 it would otherwise fire in the first frame.
  scheduler->schedule(client, &Client::fire, 0, Scheduler::kRepeatForever, 0, true);
  run(10);
  EXPECT_TRUE(client->firings.empty());
  scheduler->resumeTarget(client);
  run(1);
  EXPECT_EQ(client->firings.size(), 1u);
}

TEST_F(SchedulerTest, DelayAndRepeatCountTheFirings) {
  // A repeat count of 2 means two firings after the first, so 3 in all: at about 1.0 s, 1.5 s and
  // 2.0 s. The 4 s run leaves time for a fourth to show itself.
  scheduler->schedule(client, &Client::fire, 0.5f, 2, 1.0f);
  scheduler->scheduleOnce(client, &Client::other, 0.25f);
  run(60 * 4);
  ASSERT_EQ(client->firings.size(), 3u);
  // The first wait is the delay, not the interval. A firing falls on a whole frame, hence the
  // tolerance of one.
  EXPECT_NEAR(client->firings[0], 1.0f, kFrame);
  EXPECT_NEAR(client->firings[1], 0.5f, kFrame);
  EXPECT_EQ(client->others.size(), 1u);
  // Timers that have used up their firings remove themselves.
  EXPECT_FALSE(scheduler->isScheduled(client, &Client::fire));
  EXPECT_FALSE(scheduler->isScheduled(client, &Client::other));
}

TEST_F(SchedulerTest, HandlersOfDifferentClassesAreDifferentKeys) {
  Ref<OtherClient> stranger = Ref<OtherClient>::adopt(new OtherClient());
  scheduler->schedule(client, &Client::fire, 0);
  scheduler->schedule(client, &Client::other, 0);
  scheduler->schedule(stranger, &OtherClient::fire, 0);
  scheduler->unschedule(client, &OtherClient::fire);  // not what the client has: removes nothing
  scheduler->unschedule(client, &Client::fire);
  // Only `fire` of the client is gone; its other handler and the stranger's `fire` run as before.
  run(1);
  EXPECT_TRUE(client->firings.empty());
  EXPECT_EQ(client->others.size(), 1u);
  EXPECT_EQ(stranger->calls, 1);
}

TEST_F(SchedulerTest, UnscheduleAllKeepsOnlyTheSystemUpdates) {
  Ref<Client> system = Ref<Client>::adopt(new Client());
  scheduler->scheduleUpdate(system, Scheduler::kPrioritySystem);
  scheduler->scheduleUpdate(client, 0);
  scheduler->schedule(client, &Client::fire, 0);
  scheduler->unscheduleAll();
  // Both the timer and the update have let go of the client at once, without waiting for a tick;
  // only the fixture's reference is left.
  EXPECT_EQ(client->retainCount(), 1u);
  run(1);
  EXPECT_TRUE(client->updates.empty());
  EXPECT_TRUE(client->firings.empty());
  EXPECT_EQ(system->updates.size(), 1u);
}

TEST_F(SchedulerTest, TimeScaleScalesWhatTargetsSee) {
  scheduler->setTimeScale(0.5f);
  scheduler->schedule(client, &Client::fire, 1.0f);
  scheduler->scheduleUpdate(client, 0);
  // At half speed a second takes 120 frames, so 119 are one short.
  run(119);
  EXPECT_TRUE(client->firings.empty());
  run(1);
  EXPECT_EQ(client->firings.size(), 1u);
  // Updates are given the scaled time as well, not just the timers.
  EXPECT_FLOAT_EQ(client->updates.front(), kFrame / 2);
}

// The director's scheduler: plain objects keep their timers and updates across scene changes, as the skill
// models' 0.1 s `update` timer and the network object's per-frame update do.
class DirectorSchedulerTest : public test::EngineTest {};

TEST_F(DirectorSchedulerTest, PlainObjectsKeepTheirTimersAcrossSceneChanges) {
  Scheduler* scheduler = director().getScheduler();
  Ref<Client> model = Ref<Client>::adopt(new Client());
  // 0.1 s is 6 frames, so each run of 0.5 s (30 frames) brings 5 calls, and the two runs around
  // the scene change bring 10. The per-frame update gets 30 + 30 = 60.
  scheduler->schedule(model, &Client::update, 0.1f);
  Ref<Client> network = Ref<Client>::adopt(new Client());
  scheduler->scheduleUpdate(network, 0);
  runFor(0.5f);
  director().replaceScene(Scene::create());
  runFor(0.5f);
  EXPECT_EQ(model->updates.size(), 10u);
  EXPECT_EQ(network->updates.size(), 60u);
  // This scheduler belongs to the director, not to the test. While the clients are scheduled it
  // holds them and goes on calling them, so they are taken off here.
  scheduler->unscheduleAllForTarget(model);
  scheduler->unscheduleAllForTarget(network);
}

}  // namespace
}  // namespace engine
