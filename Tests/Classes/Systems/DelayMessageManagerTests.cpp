// Delayed bus messages: order, next-frame delivery, stop and start, cancelling, and changes made by handlers.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Systems/ScheduleMessage.h"
#include "Libs/Message/CCMessageManager.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

using engine::Ref;

// Messages posted with a delay go into the shared manager's queue and come out on the message bus
// as the stepped engine time passes. A recorder registered for three types notes each delivery in
// order, so a test posts, runs the clock and compares the list. An optional hook on the recorder
// lets a test change the queue from inside a delivery. The recorder is registered after the engine
// is set up and removed before it is torn down.
constexpr unsigned kTypeA = 141;
constexpr unsigned kTypeB = 142;
constexpr unsigned kTypeC = 143;

class Recorder : public engine::Object {
 public:
  // The type is noted before the hook runs, so whatever the hook posts or cancels comes after this
  // entry in the list.
  void onMessage(CCMessage* message) {
    received.push_back(message->getType());
    if (onReceive) onReceive(message->getType());
  }
  std::vector<unsigned> received;
  std::function<void(unsigned)> onReceive;
};

class DelayMessageManagerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    recorder = Ref<Recorder>::adopt(new Recorder());
    for (unsigned type : {kTypeA, kTypeB, kTypeC}) {
      CCMessageManager::defaultManager()->registerReceiver(recorder, type, nullptr, &Recorder::onMessage);
    }
  }
  void TearDown() override {
    CCMessageManager::defaultManager()->removeReceiver(recorder);
    EngineTest::TearDown();
  }
  // Returns the id that removeDelayMessageById takes. The local reference ends here, so a message
  // still waiting lives only through the queue.
  int post(unsigned type, float delay) {
    auto message = Ref<CCMessage>::adopt(new CCMessage());
    message->initWithType(type, nullptr, nullptr);
    return manager()->dispatchMessage(message, delay);
  }
  DelayMessageManager* manager() { return DelayMessageManager::sharedDelayMessageManager(); }
  Ref<Recorder> recorder;
};

TEST_F(DelayMessageManagerTest, DeliversByDueTimeThenQueueOrder) {
  post(kTypeA, 0.5f);
  post(kTypeB, 0.2f);
  post(kTypeC, 0.2f);
  // The runs add up to 0.19, 0.24 and 0.54 seconds: nothing is due, then B and C in posting order,
  // then A, though A was posted first.
  runFor(0.19f);
  EXPECT_TRUE(recorder->received.empty());
  runFor(0.05f);
  EXPECT_EQ(recorder->received, (std::vector<unsigned>{kTypeB, kTypeC}));
  runFor(0.3f);
  EXPECT_EQ(recorder->received, (std::vector<unsigned>{kTypeB, kTypeC, kTypeA}));
  EXPECT_EQ(manager()->getPendingCount(), 0u);
}

TEST_F(DelayMessageManagerTest, ZeroDelayWaitsForTheNextFrame) {
  step();  // the countdown runs from the frame after the manager is made
  post(kTypeA, 0);
  // A negative delay counts as zero and does not overtake A, which was posted before it.
  post(kTypeB, -1);
  EXPECT_TRUE(recorder->received.empty());
  step();
  EXPECT_EQ(recorder->received, (std::vector<unsigned>{kTypeA, kTypeB}));
}

TEST_F(DelayMessageManagerTest, StopFreezesAndStartResumes) {
  step();
  post(kTypeA, 0.1f);
  // Half of the 0.1 seconds is used up here. The stopped second does not count, so the later runs
  // bring the age to 0.09, still waiting, and then 0.12, delivered.
  runFor(0.05f);
  manager()->stop();
  EXPECT_FALSE(manager()->isRunning());
  runFor(1.0f);
  EXPECT_TRUE(recorder->received.empty());
  manager()->start();
  manager()->start();  // a second start does nothing
  runFor(0.04f);
  EXPECT_TRUE(recorder->received.empty());
  runFor(0.03f);
  EXPECT_EQ(recorder->received, std::vector<unsigned>{kTypeA});
}

TEST_F(DelayMessageManagerTest, CancelAndCleanupDropMessages) {
  const int a = post(kTypeA, 0.1f);
  const int b = post(kTypeB, 0.2f);
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  manager()->removeDelayMessageById(a);
  manager()->removeDelayMessageById(a);  // no longer queued: nothing
  // Both delays have passed by 0.25 seconds, so A is missing because of its cancelling and not for
  // lack of time.
  runFor(0.25f);
  EXPECT_EQ(recorder->received, std::vector<unsigned>{kTypeB});

  post(kTypeC, 0.1f);
  manager()->cleanup();
  runFor(0.5f);
  EXPECT_EQ(recorder->received, std::vector<unsigned>{kTypeB});
}

TEST_F(DelayMessageManagerTest, HandlersCannotStopThisFramesDeliveries) {
  step();
  int cancelled = 0;
  // Captures by reference, because B's id is known only after the hook is set.
  recorder->onReceive = [&](unsigned type) {
    if (type != kTypeA) return;
    manager()->removeDelayMessageById(cancelled);  // due in this frame already
    manager()->cleanup();
    post(kTypeC, 0);  // ages from the next frame
  };
  post(kTypeA, 0.1f);
  cancelled = post(kTypeB, 0.1f);
  runFor(0.11f);
  // B still arrives after its removal and the cleanup, while C, posted after that cleanup, stays
  // queued for the next step.
  EXPECT_EQ(recorder->received, (std::vector<unsigned>{kTypeA, kTypeB}));
  step();
  EXPECT_EQ(recorder->received, (std::vector<unsigned>{kTypeA, kTypeB, kTypeC}));
}

TEST_F(DelayMessageManagerTest, NullMessageIsDroppedWhenDue) {
  // The null entry must neither block A behind it nor stay in the pending count.
  manager()->dispatchMessage(nullptr, 0);
  post(kTypeA, 0);
  step(2);
  EXPECT_EQ(recorder->received, std::vector<unsigned>{kTypeA});
  EXPECT_EQ(manager()->getPendingCount(), 0u);
}

TEST_F(DelayMessageManagerTest, ScheduleMessageFiresOnceAfterItsDelay) {
  auto message = Ref<CCMessage>::adopt(new CCMessage());
  message->initWithType(kTypeA, nullptr, nullptr);
  Ref<ScheduleMessage> once = ScheduleMessage::create(0.5f, message);
  once->start();
  runFor(0.45f);
  EXPECT_TRUE(recorder->received.empty());
  // Reaches 1.45 seconds, long enough for a repeating timer of 0.5 to fire again, so one entry
  // proves a single shot.
  runFor(1.0f);
  EXPECT_EQ(recorder->received, std::vector<unsigned>{kTypeA});
}

}  // namespace
}  // namespace kz
