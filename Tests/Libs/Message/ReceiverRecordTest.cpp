// The bus keeps a receiver's lists together in the receiver's record: lists move inside it as others are made
// and tidied away, the record grows past its first room, and a record left by one receiver is taken by the
// next. Walks, notes and removals find each list wherever it went, and never another receiver's.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"

using engine::Object;
using engine::Ref;

namespace {

constexpr unsigned kWalked = 50;
// Types on either side of the walked one: new lists for them go in ahead of its list and after it.
constexpr unsigned kBelow = 10;
constexpr unsigned kAbove = 100;
constexpr unsigned kMoreTypes = 24;  // more than a record holds at first

std::vector<std::string> calls;

class Node : public Object {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}
  void onCall(CCMessage*) { calls.push_back(name_); }
  void onAct(CCMessage*) {
    calls.push_back(name_ + ".act");
    if (act) std::exchange(act, nullptr)();
  }
  std::function<void()> act;

 private:
  std::string name_;
};

class ReceiverRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::kAssertion) assertions_.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::setLogSink(previous_);
    EXPECT_TRUE(assertions_.empty()) << assertions_.front();
  }
  static CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
  static Ref<Node> make(const char* name) { return Ref<Node>::adopt(new Node(name)); }
  static std::vector<std::string> post(unsigned type, Object* receiver = nullptr) {
    calls.clear();
    bus()->dispatchMessageWithType(type, nullptr, receiver);
    return calls;
  }
  std::vector<std::string> assertions_;
  engine::LogSink previous_;
};

// While a walk runs, a handler gives a receiver further down the chain lists ahead of its walked one and so
// many after it that its record grows: the walk still runs that receiver's list, once, and then the rest;
// every list of the receiver is found afterwards, and removals of the others leave the walked one in its
// place in the order.
TEST_F(ReceiverRecordTest, AWalkFindsAListThatMovedInsideItsRecord) {
  auto mover = make("mover");
  auto moved = make("moved");
  auto walked = make("walked");
  auto bySender = make("bySender");
  auto last = make("last");
  bus()->registerReceiver(mover, kWalked, nullptr, &Node::onAct);
  bus()->registerReceiver(moved, kWalked, nullptr, &Node::onCall, walked);
  bus()->registerReceiver(moved, kWalked, mover, &Node::onCall, bySender);  // beside the walked one
  bus()->registerReceiver(last, kWalked, nullptr, &Node::onCall);
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"mover.act", "walked", "last"}));  // the chain is kept

  mover->act = [&] {
    for (unsigned type = kBelow; type < kBelow + kMoreTypes; ++type) {
      bus()->registerReceiver(moved, type, nullptr, &Node::onCall);
    }
    for (unsigned type = kAbove; type < kAbove + kMoreTypes; ++type) {
      bus()->registerReceiver(moved, type, nullptr, &Node::onCall);
    }
  };
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"mover.act", "walked", "last"}));
  calls.clear();
  bus()->dispatchMessageWithType(kWalked, mover, nullptr);  // the sender's chain, then the any-sender one
  EXPECT_EQ(calls, (std::vector<std::string>{"bySender", "mover.act", "walked", "last"}));
  for (unsigned type = kBelow; type < kBelow + kMoreTypes; ++type) {
    EXPECT_EQ(post(type, moved), std::vector<std::string>{"moved"}) << type;
    EXPECT_EQ(post(type), std::vector<std::string>{"moved"}) << type;
  }
  for (unsigned type = kAbove; type < kAbove + kMoreTypes; ++type) {
    EXPECT_EQ(post(type, moved), std::vector<std::string>{"moved"}) << type;
  }

  // The others go again, the first ones through a walk of their own: the record is tidied around the
  // walked list.
  auto remover = make("remover");
  remover->act = [&] {
    for (unsigned type = kBelow; type < kBelow + kMoreTypes; ++type) bus()->removeReceiver(moved, type);
  };
  bus()->registerReceiver(remover, kBelow, nullptr, &Node::onAct);
  EXPECT_EQ(post(kBelow), (std::vector<std::string>{"moved", "remover.act"}));
  for (unsigned type = kAbove; type < kAbove + kMoreTypes; ++type) bus()->removeReceiver(moved, type);
  bus()->registerReceiver(mover, kWalked, nullptr, &Node::onCall);  // joins the mover's list
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"mover.act", "mover", "walked", "last"}));
  EXPECT_EQ(post(kBelow), std::vector<std::string>{"remover.act"});
  EXPECT_EQ(post(kAbove, moved), std::vector<std::string>{});
  for (Object* one : {mover.get(), moved.get(), last.get(), remover.get()}) bus()->removeReceiver(one);
  EXPECT_EQ(moved->retainCount(), 1u);
  EXPECT_EQ(walked->retainCount(), 1u);
}

// A receiver that loses its last registration leaves its record, and the next new receiver takes it, here
// during a walk that has the first one's list still to run: the walk runs neither the list that went nor
// the one made in its place, and a note that names the record takes nothing of the new receiver's.
TEST_F(ReceiverRecordTest, ARecordTakenByAnotherReceiverIsNotReachedThroughTheFirst) {
  auto swapper = make("swapper");
  auto first = make("first");
  auto second = make("second");
  auto tail = make("tail");
  using Registration = CCMessageManager::Registration;
  Registration noted{first, kWalked, &Node::onCall};
  bus()->registerReceiver(swapper, kWalked, nullptr, &Node::onAct);
  ASSERT_TRUE(bus()->registerOwned(noted, first));
  bus()->registerReceiver(first, kAbove, nullptr, &Node::onCall);
  bus()->registerReceiver(tail, kWalked, nullptr, &Node::onCall);
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"swapper.act", "first", "tail"}));

  swapper->act = [&] {
    bus()->removeReceiver(first);
    bus()->registerReceiver(second, kWalked, nullptr, &Node::onCall);
    bus()->registerReceiver(second, kAbove, nullptr, &Node::onCall);
  };
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"swapper.act", "tail"}));
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"swapper.act", "tail", "second"}));
  EXPECT_EQ(post(kAbove, first), std::vector<std::string>{});

  bus()->removeReceivers(std::vector<Registration>{noted});
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"swapper.act", "tail", "second"}));
  EXPECT_EQ(post(kAbove), std::vector<std::string>{"second"});
  EXPECT_EQ(first->retainCount(), 1u);

  // The first receiver back: a record and lists of its own, after the others.
  ASSERT_TRUE(bus()->registerOwned(noted, first));
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"swapper.act", "tail", "second", "first"}));
  bus()->removeReceivers(std::vector<Registration>{noted});
  EXPECT_EQ(post(kWalked), (std::vector<std::string>{"swapper.act", "tail", "second"}));
  for (Object* one : {swapper.get(), second.get(), tail.get()}) bus()->removeReceiver(one);
  EXPECT_EQ(second->retainCount(), 1u);
}

}  // namespace
