// The bus's delivery order, sender and receiver filtering, and changes made by handlers mid-dispatch.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"

using engine::Object;
using engine::Ref;

namespace {

constexpr unsigned kTypeA = 7;
constexpr unsigned kTypeB = 8;

std::vector<std::string> calls;

class Listener : public Object {
 public:
  explicit Listener(std::string name) : name_(std::move(name)) {}
  ~Listener() override {
    if (reportEnd) calls.push_back("~" + name_);
  }
  void onA(CCMessage*) { calls.push_back(name_ + ".a"); }
  void onB(CCMessage*) { calls.push_back(name_ + ".b"); }
  void onRemoveSelf(CCMessage*) {
    calls.push_back(name_ + ".self");
    bus()->removeReceiver(this, kTypeA, MessageSelector(&Listener::onRemoveSelf));
  }
  void onRemoveOther(CCMessage*) {
    calls.push_back(name_ + ".removeOther");
    if (other) bus()->removeReceiver(other);
  }
  void onRegisterLate(CCMessage*) {
    calls.push_back(name_ + ".late");
    if (other) bus()->registerReceiver(other, kTypeA, nullptr, &Listener::onA);
  }
  // Takes the other object's registrations of onA under this type, wherever it registered.
  void onRemoveOtherA(CCMessage*) {
    calls.push_back(name_ + ".removeOtherA");
    bus()->removeReceiver(other, kTypeA, MessageSelector(&Listener::onA));
  }
  void onRegisterB(CCMessage*) {
    calls.push_back(name_ + ".registerB");
    bus()->registerReceiver(other, kTypeA, nullptr, &Listener::onB);
  }
  void onPostB(CCMessage*) {
    calls.push_back(name_ + ".postB");
    bus()->dispatchMessageWithType(kTypeB, nullptr, nullptr);
  }
  // Removes the other object's registrations and posts the type again, once.
  void onRemoveOtherAndPostA(CCMessage*) {
    calls.push_back(name_ + ".removeAndPost");
    if (!other) return;
    bus()->removeReceiver(std::exchange(other, nullptr));
    bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  }
  void onRemoveMany(CCMessage*) {
    calls.push_back(name_ + ".removeMany");
    for (Object* one : many) bus()->removeReceiver(one);
  }
  // Takes the other object's registrations and registers it for the other type instead.
  void onMoveOtherToB(CCMessage*) {
    calls.push_back(name_ + ".moveToB");
    bus()->removeReceiver(other);
    bus()->registerReceiver(other, kTypeB, nullptr, &Listener::onB);
  }
  void onRegisterMany(CCMessage*) {
    calls.push_back(name_ + ".registerMany");
    for (Object* one : many) bus()->registerReceiver(one, kTypeA, nullptr, &Listener::onA);
  }
  static CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
  Object* other = nullptr;
  std::vector<Object*> many;
  bool reportEnd = false;

 private:
  std::string name_;
};

// A second class whose virtual handler sits at the same slot as another class's.
class BaseA : public Object {
 public:
  virtual void handle(CCMessage*) { calls.push_back("A"); }
};
class BaseB : public Object {
 public:
  virtual void handle(CCMessage*) { calls.push_back("B"); }
};

class MessageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::kAssertion) assertions_.emplace_back(line);
    });
  }
  void TearDown() override { engine::setLogSink(previous_); }
  CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
  Ref<Listener> make(const char* name) { return Ref<Listener>::adopt(new Listener(name)); }
  // A handler object that only its registrations hold, and that says when it goes.
  Listener* held(const char* name) {
    auto* listener = new Listener(name);
    listener->reportEnd = true;
    listener->autorelease();
    return listener;
  }
  std::vector<std::string> assertions_;
  engine::LogSink previous_;
};

TEST_F(MessageManagerTest, SecondIdenticalRegistrationIsRefusedAndRunsOnce) {
  auto a = make("a");
  EXPECT_TRUE(bus()->registerReceiver(a, kTypeA, nullptr, &Listener::onA));
  EXPECT_FALSE(bus()->registerReceiver(a, kTypeA, nullptr, &Listener::onA));
  ASSERT_EQ(assertions_.size(), 1u);
  EXPECT_NE(assertions_[0].find("Handle has register"), std::string::npos);
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"a.a"});
  bus()->removeReceiver(a);
}

TEST_F(MessageManagerTest, NullArgumentsAreRefusedWithTheirTexts) {
  auto a = make("a");
  EXPECT_FALSE(bus()->registerReceiver(nullptr, kTypeA, nullptr, &Listener::onA, a));
  EXPECT_FALSE(bus()->registerReceiver(a, kTypeA, nullptr, nullptr, a));
  EXPECT_FALSE(bus()->registerReceiver(a, kTypeA, nullptr, &Listener::onA, nullptr));
  bus()->removeReceiver(nullptr);
  ASSERT_EQ(assertions_.size(), 4u);
  EXPECT_NE(assertions_[0].find("receiver can't be null"), std::string::npos);
  EXPECT_NE(assertions_[1].find("MessageManage:registerReceiver:handle"), std::string::npos);
  EXPECT_NE(assertions_[2].find("handleObject"), std::string::npos);
  EXPECT_NE(assertions_[3].find("CCMessageManager:removeReceiver:receiver can't be null!"),
            std::string::npos);
}

TEST_F(MessageManagerTest, TwoHandlerObjectsAreTwoRegistrationsAndOneRemovalTakesBoth) {
  auto entity = make("entity");
  auto first = make("first");
  auto second = make("second");
  EXPECT_TRUE(bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, first));
  EXPECT_TRUE(bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, second));
  EXPECT_EQ(first->retainCount(), 2u);  // the registration holds its handler object
  bus()->dispatchMessageWithType(kTypeA, nullptr, entity);
  EXPECT_EQ(calls, (std::vector<std::string>{"first.a", "second.a"}));
  bus()->removeReceiver(entity, kTypeA, MessageSelector(&Listener::onA));
  EXPECT_EQ(first->retainCount(), 1u);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, entity);
  EXPECT_TRUE(calls.empty());
}

// The form that names the handler object takes that registration alone: not its twin with another handler
// object, nor the same handler under another sender key.
TEST_F(MessageManagerTest, TheFullRemovalTakesExactlyOneRegistration) {
  auto entity = make("entity");
  auto first = make("first");
  auto second = make("second");
  auto sender = make("sender");
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, first);
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, second);
  bus()->registerReceiver(entity, kTypeA, sender, &Listener::onA, first);
  const unsigned held = first->retainCount();
  bus()->removeReceiver(entity, kTypeA, nullptr, MessageSelector(&Listener::onA), first);
  EXPECT_EQ(first->retainCount(), held - 1);  // its registration let go of it at once
  EXPECT_FALSE(bus()->isRegisterReceiver(entity, kTypeA, nullptr, &Listener::onA, first));
  EXPECT_TRUE(bus()->isRegisterReceiver(entity, kTypeA, nullptr, &Listener::onA, second));
  EXPECT_TRUE(bus()->isRegisterReceiver(entity, kTypeA, sender, &Listener::onA, first));
  bus()->dispatchMessageWithType(kTypeA, sender, entity);
  EXPECT_EQ(calls, (std::vector<std::string>{"first.a", "second.a"}));
  bus()->removeReceiver(entity);
}

// Each removal form takes exactly its registrations, whichever types and senders the receiver has, and the
// emptied places take registrations again.
TEST_F(MessageManagerTest, EachRemovalTakesItsOwnRegistrationsAndThePlacesTakeNewOnes) {
  struct Case {
    const char* form;
    std::function<void(CCMessageManager*, Object* receiver, Object* first, Object* second)> remove;
    std::vector<std::string> left;
  };
  using M = CCMessageManager;
  const std::vector<Case> cases = {
      {"all", [](M* bus, Object* r, Object*, Object*) { bus->removeReceiver(r); }, {}},
      {"type", [](M* bus, Object* r, Object*, Object*) { bus->removeReceiver(r, kTypeA); }, {"r.a", "r.b"}},
      {"type and handler",
       [](M* bus, Object* r, Object*, Object*) {
         bus->removeReceiver(r, kTypeA, MessageSelector(&Listener::onA));
       },
       {"r.b", "r.a", "r.b"}},
      {"type and sender",
       [](M* bus, Object* r, Object* first, Object*) { bus->removeReceiver(r, kTypeB, first); },
       {"r.b", "r.a", "r.b"}},
      {"sender",
       [](M* bus, Object* r, Object* first, Object*) { bus->removeReceiver(r, first); },
       {"r.a", "r.b"}},
      {"sender and handler",
       [](M* bus, Object* r, Object* first, Object*) {
         bus->removeReceiver(r, first, MessageSelector(&Listener::onA));
       },
       {"r.b", "r.a", "r.b"}},
      {"handler",
       [](M* bus, Object* r, Object*, Object*) { bus->removeReceiver(r, MessageSelector(&Listener::onB)); },
       {"r.a", "r.a"}},
  };
  for (const Case& test : cases) {
    auto r = make("r");
    auto first = make("first");
    auto second = make("second");
    bus()->registerReceiver(r, kTypeA, nullptr, &Listener::onA);
    bus()->registerReceiver(r, kTypeA, first, &Listener::onB);
    bus()->registerReceiver(r, kTypeB, first, &Listener::onA);
    bus()->registerReceiver(r, kTypeB, second, &Listener::onB);
    test.remove(bus(), r, first, second);
    calls.clear();
    bus()->dispatchMessageWithType(kTypeA, first, r);
    bus()->dispatchMessageWithType(kTypeB, first, r);
    bus()->dispatchMessageWithType(kTypeB, second, r);
    EXPECT_EQ(calls, test.left) << test.form;
    bus()->removeReceiver(r);
    bus()->registerReceiver(r, kTypeB, first, &Listener::onA);
    calls.clear();
    bus()->dispatchMessageWithType(kTypeB, first, r);
    EXPECT_EQ(calls, std::vector<std::string>{"r.a"}) << test.form;
    bus()->removeReceiver(r);
  }
}

TEST_F(MessageManagerTest, SenderSpecificRunsBeforeAnySenderAndFiltersOthers) {
  auto sender = make("sender");
  auto stranger = make("stranger");
  auto specific = make("specific");
  auto any = make("any");
  bus()->registerReceiver(any, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(specific, kTypeA, sender, &Listener::onA);
  bus()->dispatchMessageWithType(kTypeA, sender, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"specific.a", "any.a"}));
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, stranger, nullptr);
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"any.a", "any.a"}));
  // A form that names a sender leaves the any-sender registrations alone.
  bus()->removeReceiver(any, kTypeA, sender, MessageSelector(&Listener::onA));
  EXPECT_TRUE(bus()->isRegisterReceiver(any, kTypeA, nullptr, &Listener::onA));
  bus()->removeReceiver(any);
  bus()->removeReceiver(specific);
}

TEST_F(MessageManagerTest, ReceiverFilteringAndListOrder) {
  auto a = make("a");
  auto b = make("b");
  bus()->registerReceiver(a, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(b, kTypeA, nullptr, &Listener::onA);
  bus()->dispatchMessageWithType(kTypeA, nullptr, b);
  EXPECT_EQ(calls, std::vector<std::string>{"b.a"});
  // Removed and registered again: a's list is made anew and now runs after b's.
  bus()->removeReceiver(a);
  bus()->registerReceiver(a, kTypeA, nullptr, &Listener::onA);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"b.a", "a.a"}));
  bus()->removeReceiver(a);
  bus()->removeReceiver(b);
}

TEST_F(MessageManagerTest, HandlersChangingRegistrationsDuringDispatch) {
  auto self = make("self");
  auto remover = make("remover");
  auto victim = make("victim");
  auto late = make("late");
  auto newcomer = make("newcomer");
  bus()->registerReceiver(self, kTypeA, nullptr, &Listener::onRemoveSelf);
  bus()->registerReceiver(remover, kTypeA, nullptr, &Listener::onRemoveOther);
  bus()->registerReceiver(victim, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(late, kTypeA, nullptr, &Listener::onRegisterLate);
  remover->other = victim;
  late->other = newcomer;
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  // The victim's list was dropped before the walk reached it; the newcomer's list was made during the walk.
  EXPECT_EQ(calls, (std::vector<std::string>{"self.self", "remover.removeOther", "late.late"}));
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover.removeOther", "late.late", "newcomer.a"}));
  for (Object* o : {self.get(), remover.get(), late.get(), newcomer.get()}) bus()->removeReceiver(o);
}

TEST_F(MessageManagerTest, ListsMadeInAnEarlierStageOfTheDispatchAreNotReached) {
  // The every-type stage and the sender's own stage run before the any-sender stage of the message's type:
  // a list that a handler makes there is new to this dispatch all the same.
  auto sender = make("sender");
  auto early = make("early");
  auto first = make("first");
  auto newcomer = make("newcomer");
  bus()->registerReceiver(first, kTypeA, nullptr, &Listener::onA);  // the any-sender map exists
  bus()->registerReceiver(early, 0, nullptr, &Listener::onRegisterLate);
  early->other = newcomer;
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"early.late", "first.a"}));
  bus()->removeReceiver(early);

  calls.clear();
  bus()->removeReceiver(newcomer);
  // Addressed: the every-type stage makes the receiver's own list for the type.
  bus()->registerReceiver(newcomer, 0, sender, &Listener::onRegisterLate, early);
  bus()->dispatchMessageWithType(kTypeA, sender, newcomer);
  EXPECT_EQ(calls, std::vector<std::string>{"early.late"});
  bus()->removeReceiver(newcomer, 0u);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, sender, newcomer);
  EXPECT_EQ(calls, std::vector<std::string>{"newcomer.a"});
  for (Object* o : {early.get(), first.get(), newcomer.get()}) bus()->removeReceiver(o);
}

// A running list is a copy: what a handler removes from it still runs, and its handler object stays alive
// until the whole list has run. A list not yet reached is not: its removed registrations let go of their
// handler objects at once and never run.
TEST_F(MessageManagerTest, RemovalsDuringDispatchAndWhenHandlerObjectsGo) {
  auto entity = make("entity");
  auto later = make("later");
  Listener* remover = held("remover");
  Listener* removed = held("removed");
  Listener* unreached = held("unreached");
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onRemoveOtherA, remover);
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, removed);
  bus()->registerReceiver(later, kTypeA, nullptr, &Listener::onA, unreached);
  bus()->registerReceiver(later, kTypeA, nullptr, &Listener::onB);
  remover->other = entity;
  removed->other = later;
  engine::AutoreleasePool::shared().drain();  // from now on only the bus holds the three
  // The remover takes the entity's onA (its own list, running) ...
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover.removeOtherA", "removed.a", "~removed", "unreached.a",
                                             "later.b"}));
  calls.clear();
  // ... and now the later list's onA, which the walk has yet to reach.
  remover->other = later;
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover.removeOtherA", "~unreached", "later.b"}));
  calls.clear();
  bus()->removeReceiver(entity);
  EXPECT_EQ(calls, std::vector<std::string>{"~remover"});
  calls.clear();
  // A handler that removes every registration of its own receiver: the rest of its list still runs, and
  // the handler objects go when the list is done, in the list's order.
  Listener* self = held("self");
  Listener* second = held("second");
  self->other = entity;
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onRemoveOther, self);
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, second);
  engine::AutoreleasePool::shared().drain();
  bus()->dispatchMessageWithType(kTypeA, nullptr, entity);
  EXPECT_EQ(calls, (std::vector<std::string>{"self.removeOther", "second.a", "~self", "~second"}));
  bus()->removeReceiver(later);
}

// What a handler registers during a dispatch runs in it only when it joins a list that exists and that the
// walk has yet to reach; a message posted from a handler is delivered in full before the handler goes on.
TEST_F(MessageManagerTest, RegistrationsAndPostsDuringDispatch) {
  auto first = make("first");
  auto second = make("second");
  auto poster = make("poster");
  auto inner = make("inner");
  bus()->registerReceiver(first, kTypeA, nullptr, &Listener::onRegisterB);
  bus()->registerReceiver(second, kTypeA, nullptr, &Listener::onA);
  first->other = second;  // joins second's list, not yet reached
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"first.registerB", "second.a", "second.b"}));
  bus()->removeReceiver(first);
  calls.clear();
  // Joining the list that runs: not in this dispatch, in the next one.
  second->other = second;
  bus()->removeReceiver(second);
  bus()->registerReceiver(second, kTypeA, nullptr, &Listener::onRegisterB);
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"second.registerB"});
  calls.clear();
  bus()->removeReceiver(second, kTypeA, MessageSelector(&Listener::onRegisterB));
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"second.b"});
  bus()->removeReceiver(second);
  calls.clear();
  // A post from a handler: the inner dispatch's changes hold for the rest of the outer one.
  bus()->registerReceiver(poster, kTypeA, nullptr, &Listener::onPostB);
  bus()->registerReceiver(first, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(inner, kTypeB, nullptr, &Listener::onRemoveOther);
  bus()->registerReceiver(second, kTypeA, nullptr, &Listener::onA);
  inner->other = first;
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"poster.postB", "inner.removeOther", "second.a"}));
  for (Object* o : {poster.get(), inner.get(), second.get()}) bus()->removeReceiver(o);
}

// A removed registration leaves a gap in its list that nothing runs, and what joins the list afterwards runs
// after the registrations still there; a list emptied and made again mid-dispatch is new, and waits.
TEST_F(MessageManagerTest, RemovedThenRegisteredInOneDispatch) {
  auto first = make("first");
  auto second = make("second");
  auto twin = make("twin");
  auto third = make("third");
  bus()->registerReceiver(first, kTypeA, nullptr, &Listener::onRemoveOtherA);
  bus()->registerReceiver(first, kTypeA, nullptr, &Listener::onRegisterB);
  bus()->registerReceiver(second, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(second, kTypeA, nullptr, &Listener::onB, twin);
  bus()->registerReceiver(third, kTypeA, nullptr, &Listener::onA);
  first->other = second;
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"first.removeOtherA", "first.registerB", "twin.b", "second.b",
                                             "third.a"}));
  EXPECT_FALSE(bus()->isRegisterReceiver(second, kTypeA, nullptr, &Listener::onA));
  EXPECT_TRUE(bus()->isRegisterReceiver(second, kTypeA, nullptr, &Listener::onB));
  // The same again, but with a list that the removal empties: the registration made next is a new list.
  bus()->removeReceiver(second);
  bus()->registerReceiver(second, kTypeA, nullptr, &Listener::onA);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"first.removeOtherA", "first.registerB", "third.a"}));
  bus()->removeReceiver(first);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"third.a", "second.b"}));
  for (Object* o : {second.get(), third.get()}) bus()->removeReceiver(o);
  EXPECT_EQ(twin->retainCount(), 1u);
}

// Most of a type's registrations removed at once, from a handler of that type, while the dispatch walks the
// rest: the ones that stay run in their order, sender-specific ones included, in this dispatch and the next;
// the ones removed never run, their handler objects go at once, and the running list runs to its end.
TEST_F(MessageManagerTest, ManyRemovedDuringADispatchOfTheirType) {
  auto poster = make("poster");
  auto sweeper = make("sweeper");
  auto watcher = make("watcher");
  std::vector<Ref<Listener>> crowd;
  for (int at = 0; at < 40; ++at) crowd.push_back(make(("r" + std::to_string(at)).c_str()));
  Listener* rest = held("rest");
  bus()->registerReceiver(sweeper, kTypeA, poster, &Listener::onRemoveMany);
  bus()->registerReceiver(sweeper, kTypeA, poster, &Listener::onB, rest);
  for (const auto& one : crowd) bus()->registerReceiver(one, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(watcher, kTypeA, poster, &Listener::onA);
  engine::AutoreleasePool::shared().drain();
  // The first thirty of the crowd, and the sweeper's own list.
  for (int at = 0; at < 30; ++at) sweeper->many.push_back(crowd[static_cast<size_t>(at)].get());
  sweeper->many.push_back(sweeper.get());
  bus()->dispatchMessageWithType(kTypeA, poster, nullptr);
  std::vector<std::string> expected{"sweeper.removeMany", "rest.b", "~rest", "watcher.a"};
  for (int at = 30; at < 40; ++at) expected.push_back("r" + std::to_string(at) + ".a");
  EXPECT_EQ(calls, expected);
  for (int at = 0; at < 30; ++at) EXPECT_EQ(crowd[static_cast<size_t>(at)]->retainCount(), 1u);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, poster, nullptr);
  expected.erase(expected.begin(), expected.begin() + 3);
  EXPECT_EQ(calls, expected);
  // Removals and registrations after the table has been tidied keep to the same order.
  bus()->removeReceiver(crowd[35]);
  bus()->registerReceiver(crowd[0], kTypeA, nullptr, &Listener::onA);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, poster, nullptr);
  expected.erase(std::find(expected.begin(), expected.end(), "r35.a"));
  expected.push_back("r0.a");
  EXPECT_EQ(calls, expected);
  bus()->removeReceiver(watcher);
  for (const auto& one : crowd) bus()->removeReceiver(one);
}

// A list keeps its order as it grows past one registration and shrinks back to one; a list emptied during a
// walk may be made again at once for another type, and the walk of its old type passes over it; a walk goes
// on over its lists while its handlers make so many new ones that the type's lists move; and once most of
// a type's lists are gone, removals still take exactly their own and the rest keep their order.
TEST_F(MessageManagerTest, ListsThatGrowShrinkAndAreMadeAgainDuringAWalk) {
  auto r = make("r");
  auto x = make("x");
  auto y = make("y");
  bus()->registerReceiver(r, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(r, kTypeA, nullptr, &Listener::onA, x);
  bus()->registerReceiver(r, kTypeA, nullptr, &Listener::onB, y);
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.a", "x.a", "y.b"}));
  bus()->removeReceiver(r, kTypeA, nullptr, &Listener::onA, x);
  bus()->removeReceiver(r, kTypeA, nullptr, &Listener::onB, y);
  EXPECT_TRUE(bus()->isRegisterReceiver(r, kTypeA, nullptr, &Listener::onA));
  EXPECT_FALSE(bus()->isRegisterReceiver(r, kTypeA, nullptr, &Listener::onA, x));
  bus()->registerReceiver(r, kTypeA, nullptr, &Listener::onB, y);
  bus()->removeReceiver(r, kTypeA, nullptr, &Listener::onA, r);
  bus()->registerReceiver(r, kTypeA, nullptr, &Listener::onA, x);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"y.b", "x.a"}));
  bus()->removeReceiver(r);
  EXPECT_EQ(x->retainCount(), 1u);
  EXPECT_EQ(y->retainCount(), 1u);

  auto mover = make("mover");
  auto moved = make("moved");
  auto last = make("last");
  bus()->registerReceiver(mover, kTypeA, nullptr, &Listener::onMoveOtherToB);
  bus()->registerReceiver(moved, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(last, kTypeA, nullptr, &Listener::onA);
  mover->other = moved;
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"mover.moveToB", "last.a"}));
  calls.clear();
  bus()->dispatchMessageWithType(kTypeB, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"moved.b"}));
  bus()->removeReceiver(mover);
  bus()->removeReceiver(moved);

  auto maker = make("maker");
  std::vector<Ref<Listener>> crowd;
  for (int at = 0; at < 40; ++at) crowd.push_back(make(("n" + std::to_string(at)).c_str()));
  for (const auto& one : crowd) maker->many.push_back(one.get());
  bus()->registerReceiver(maker, kTypeA, nullptr, &Listener::onRegisterMany);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"last.a", "maker.registerMany"}));
  bus()->removeReceiver(maker);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  std::vector<std::string> expected{"last.a"};
  for (int at = 0; at < 40; ++at) expected.push_back("n" + std::to_string(at) + ".a");
  EXPECT_EQ(calls, expected);
  // Most of them go, then one of those that stayed: each removal takes its own registration, and those
  // left run in their order.
  for (int at = 0; at < 35; ++at) bus()->removeReceiver(crowd[static_cast<size_t>(at)]);
  bus()->removeReceiver(crowd[37]);
  bus()->registerReceiver(crowd[0], kTypeA, nullptr, &Listener::onA);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"last.a", "n35.a", "n36.a", "n38.a", "n39.a", "n0.a"}));
  bus()->removeReceiver(last);
  for (const auto& one : crowd) bus()->removeReceiver(one);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_TRUE(calls.empty());
}

// A type posted to single receivers only, its registrations made and removed in any order, then posted to
// every receiver for the first time: its lists run in the order they were made, the removed ones not at all.
TEST_F(MessageManagerTest, TheFirstPostToEveryReceiverFindsTheTypesListsInOrder) {
  constexpr unsigned kTypeC = 9;
  std::vector<Ref<Listener>> crowd;
  for (int at = 0; at < 6; ++at) crowd.push_back(make(("c" + std::to_string(at)).c_str()));
  for (const auto& one : crowd) bus()->registerReceiver(one, kTypeC, nullptr, &Listener::onA);
  bus()->dispatchMessageWithType(kTypeC, nullptr, crowd[4]);
  bus()->removeReceiver(crowd[1]);
  bus()->removeReceiver(crowd[4]);
  bus()->registerReceiver(crowd[1], kTypeC, nullptr, &Listener::onA);
  bus()->registerReceiver(crowd[0], kTypeC, nullptr, &Listener::onB);
  bus()->dispatchMessageWithType(kTypeC, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"c4.a", "c0.a", "c0.b", "c2.a", "c3.a", "c5.a", "c1.a"}));
  bus()->removeReceiver(crowd[2]);
  bus()->registerReceiver(crowd[4], kTypeC, nullptr, &Listener::onA);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeC, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"c0.a", "c0.b", "c3.a", "c5.a", "c1.a", "c4.a"}));
  for (const auto& one : crowd) bus()->removeReceiver(one);
}

// A post from a handler walks the same lists as the dispatch it interrupts: the list that the outer walk
// stands on, emptied, is passed over, a list that the inner walk removes is gone for the outer one too, and
// the outer walk goes on from where it stood.
TEST_F(MessageManagerTest, APostOfTheSameTypeFromAHandlerThatEmptiedItsList) {
  auto poster = make("p");
  auto b = make("b");
  auto c = make("c");
  auto d = make("d");
  auto e = make("e");
  bus()->registerReceiver(poster, kTypeA, nullptr, &Listener::onRemoveOtherAndPostA);
  bus()->registerReceiver(b, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(c, kTypeA, nullptr, &Listener::onRemoveOther);
  bus()->registerReceiver(d, kTypeA, nullptr, &Listener::onA);
  bus()->registerReceiver(e, kTypeA, nullptr, &Listener::onA);
  poster->other = poster;
  c->other = d;
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.removeAndPost", "b.a", "c.removeOther", "e.a", "b.a",
                                             "c.removeOther", "e.a"}));
  EXPECT_EQ(poster->retainCount(), 1u);
  EXPECT_EQ(d->retainCount(), 1u);
  // The poster registered again is a new list, after the others.
  bus()->registerReceiver(poster, kTypeA, nullptr, &Listener::onA);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"b.a", "c.removeOther", "e.a", "p.a"}));
  for (Object* o : {poster.get(), b.get(), c.get(), e.get()}) bus()->removeReceiver(o);
}

// A run of removals takes what the same removals one by one would: each type and handler under every sender
// key, whatever handler object, and a null handler takes the whole type; other receivers' registrations of
// the same kind stay.
TEST_F(MessageManagerTest, ARunOfRemovalsTakesWhatEachWouldTake) {
  auto entity = make("entity");
  auto other = make("other");
  auto sender = make("sender");
  Listener* first = held("first");
  Listener* second = held("second");
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, first);
  bus()->registerReceiver(entity, kTypeA, sender, &Listener::onA, first);
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onB, second);
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, second);
  bus()->registerReceiver(entity, kTypeB, nullptr, &Listener::onA, first);
  bus()->registerReceiver(entity, kTypeB, sender, &Listener::onB, second);
  bus()->registerReceiver(other, kTypeA, nullptr, &Listener::onA, first);
  engine::AutoreleasePool::shared().drain();
  const std::vector<CCMessageManager::Registration> run = {
      {entity, kTypeA, &Listener::onA}, {entity, kTypeB, nullptr}, {entity, kTypeA, &Listener::onA}};
  bus()->removeReceivers(run);
  EXPECT_TRUE(calls.empty());  // first is still registered under the other receiver
  bus()->dispatchMessageWithType(kTypeA, sender, entity);
  bus()->dispatchMessageWithType(kTypeB, sender, entity);
  bus()->dispatchMessageWithType(kTypeA, nullptr, other);
  EXPECT_EQ(calls, (std::vector<std::string>{"second.b", "first.a"}));
  calls.clear();
  bus()->removeReceivers(std::vector<CCMessageManager::Registration>{{other, kTypeA, &Listener::onA},
                                                                     {entity, kTypeA, &Listener::onB}});
  EXPECT_EQ(calls, (std::vector<std::string>{"~first", "~second"}));
  // The emptied places take registrations again.
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA);
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, entity);
  EXPECT_EQ(calls, std::vector<std::string>{"entity.a"});
  bus()->removeReceiver(entity);
}

// A registration made through registerOwned notes where it went; its removal takes what the search would
// take even when the note is out of date: the list emptied and made again by others, another handler object
// with the same handler in it, or the same handler under a sender key.
TEST_F(MessageManagerTest, NotedRegistrationsAreTakenAsTheSearchWouldTakeThem) {
  auto entity = make("entity");
  auto sender = make("sender");
  auto first = make("first");
  auto second = make("second");
  auto keep = make("keep");
  using Registration = CCMessageManager::Registration;
  bus()->registerReceiver(entity, kTypeB, nullptr, &Listener::onB, keep);
  Registration noted{entity, kTypeA, &Listener::onA};
  ASSERT_TRUE(bus()->registerOwned(noted, first));
  EXPECT_FALSE(bus()->registerOwned(noted, first));  // the same registration again
  // A twin with another handler object joins the noted list: one removal takes both.
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, second);
  bus()->removeReceivers(std::vector<Registration>{noted});
  EXPECT_EQ(first->retainCount(), 1u);
  EXPECT_EQ(second->retainCount(), 1u);
  // Noted again; then the list is emptied by another removal and made anew with the same handler.
  ASSERT_TRUE(bus()->registerOwned(noted, first));
  bus()->removeReceiver(entity, kTypeA);
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onA, second);
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onB, second);
  // And the same handler under a sender key.
  Registration other{entity, kTypeA, &Listener::onB};
  ASSERT_TRUE(bus()->registerOwned(other, first));
  bus()->registerReceiver(entity, kTypeA, sender, &Listener::onB, second);
  bus()->removeReceivers(std::vector<Registration>{noted, other});
  EXPECT_EQ(first->retainCount(), 1u);
  EXPECT_EQ(second->retainCount(), 1u);
  EXPECT_FALSE(bus()->isRegisterReceiver(entity, kTypeA, sender, &Listener::onB, second));
  bus()->dispatchMessageWithType(kTypeA, sender, entity);
  bus()->dispatchMessageWithType(kTypeB, sender, entity);
  EXPECT_EQ(calls, std::vector<std::string>{"keep.b"});
  // The receiver's places that went take new lists, which run after the lists that stayed.
  auto later = make("later");
  bus()->registerReceiver(later, kTypeA, nullptr, &Listener::onA);
  ASSERT_TRUE(bus()->registerOwned(noted, first));
  calls.clear();
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"later.a", "first.a"}));
  bus()->removeReceiver(entity);
  bus()->removeReceiver(later);
  EXPECT_EQ(keep->retainCount(), 1u);
  EXPECT_EQ(first->retainCount(), 1u);
}

// A list emptied is taken again by the next registration anywhere: neither the receiver's old place nor a
// registration's note reaches it once it is another receiver's, or the same receiver's for another type.
TEST_F(MessageManagerTest, AListTakenAgainIsNotReachedFromWhereItWas) {
  constexpr unsigned kTypeC = 9;
  auto entity = make("entity");
  auto other = make("other");
  auto first = make("first");
  auto second = make("second");
  auto third = make("third");
  auto keep = make("keep");
  using Registration = CCMessageManager::Registration;
  bus()->registerReceiver(entity, kTypeB, nullptr, &Listener::onB, keep);  // the receiver stays
  Registration noted{entity, kTypeA, &Listener::onA};
  ASSERT_TRUE(bus()->registerOwned(noted, first));
  bus()->removeReceiver(entity, kTypeA);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Object* const taker = round == 0 ? other.get() : entity.get();
    Object* const handlerObject = round == 0 ? second.get() : third.get();
    const unsigned type = round == 0 ? kTypeA : kTypeC;
    bus()->registerReceiver(taker, type, nullptr, &Listener::onA, handlerObject);
    EXPECT_FALSE(bus()->isRegisterReceiver(entity, kTypeA, nullptr, &Listener::onA, handlerObject));
    bus()->removeReceivers(std::vector<Registration>{noted});
    EXPECT_EQ(handlerObject->retainCount(), 2u);
    calls.clear();
    bus()->dispatchMessageWithType(kTypeA, nullptr, entity);
    bus()->dispatchMessageWithType(type, nullptr, taker);
    EXPECT_EQ(calls, std::vector<std::string>{round == 0 ? "second.a" : "third.a"});
    bus()->removeReceiver(taker, type);
    EXPECT_EQ(handlerObject->retainCount(), 1u);
  }
  EXPECT_EQ(first->retainCount(), 1u);
  bus()->removeReceiver(entity);
  EXPECT_EQ(keep->retainCount(), 1u);
}

// A receiver with more places than its record holds keeps them all, in order, through removals that tidy
// them back into the record and registrations that move them out again.
TEST_F(MessageManagerTest, AReceiverWithManyTypesKeepsEveryPlace) {
  auto entity = make("entity");
  constexpr unsigned kFirst = 100;
  constexpr unsigned kTypes = 24;
  const auto reached = [&] {
    std::vector<unsigned> types;
    for (unsigned type = kFirst; type < kFirst + kTypes; ++type) {
      calls.clear();
      bus()->dispatchMessageWithType(type, nullptr, entity);
      if (!calls.empty()) types.push_back(type);
    }
    return types;
  };
  // Made from the last type to the first: each place goes in ahead of those already there.
  for (unsigned type = kFirst + kTypes; type-- > kFirst;) {
    ASSERT_TRUE(bus()->registerReceiver(entity, type, nullptr, &Listener::onA));
  }
  EXPECT_EQ(reached().size(), kTypes);
  // All but every sixth go: the gone places are tidied away.
  std::vector<unsigned> kept;
  for (unsigned type = kFirst; type < kFirst + kTypes; ++type) {
    if ((type - kFirst) % 6 == 0) {
      kept.push_back(type);
    } else {
      bus()->removeReceiver(entity, type);
    }
  }
  EXPECT_EQ(reached(), kept);
  for (unsigned type = kFirst; type < kFirst + kTypes; ++type) {
    EXPECT_EQ(bus()->isRegisterReceiver(entity, type, nullptr, &Listener::onA), (type - kFirst) % 6 == 0);
  }
  // Back again, and out of the record once more.
  for (unsigned type = kFirst; type < kFirst + kTypes; ++type) {
    EXPECT_EQ(bus()->registerReceiver(entity, type, nullptr, &Listener::onA), (type - kFirst) % 6 != 0);
  }
  EXPECT_EQ(assertions_.size(), kept.size());  // the ones still there are refused
  EXPECT_EQ(reached().size(), kTypes);
  bus()->removeReceiver(entity);
  EXPECT_TRUE(reached().empty());
  EXPECT_EQ(entity->retainCount(), 1u);
}

// A run of registrations does what each `registerOwned` would have done in turn, refusals included.
TEST_F(MessageManagerTest, ARunOfRegistrationsIsEachRegistrationInTurn) {
  auto entity = make("entity");
  auto mirror = make("mirror");
  auto handler = make("handler");
  auto before = make("before");
  using Registration = CCMessageManager::Registration;
  bus()->registerReceiver(entity, kTypeA, nullptr, &Listener::onB, before);
  std::vector<Registration> run = {
      {entity, kTypeB, &Listener::onB},  {entity, kTypeA, &Listener::onA},
      {entity, kTypeA, &Listener::onA},  // the same again: refused
      {entity, kTypeA, nullptr},         // no handler: refused
      {mirror, kTypeA, &Listener::onB},  {entity, kTypeA, &Listener::onB},
      {nullptr, kTypeB, &Listener::onA},  // no receiver: refused
  };
  bus()->registerOwnedRun(run, handler);
  ASSERT_EQ(assertions_.size(), 3u);
  EXPECT_NE(assertions_[0].find("Handle has register"), std::string::npos);
  EXPECT_NE(assertions_[1].find("MessageManage:registerReceiver:handle"), std::string::npos);
  EXPECT_NE(assertions_[2].find("receiver can't be null"), std::string::npos);
  const bool made[] = {true, true, false, false, true, true, false};
  for (size_t at = 0; at < run.size(); ++at) EXPECT_EQ(run[at].record != nullptr, made[at]) << at;
  EXPECT_EQ(handler->retainCount(), 5u);  // ours and the four made

  // In the order they were made, after the registration that came before, on the same list.
  bus()->dispatchMessageWithType(kTypeA, nullptr, entity);
  bus()->dispatchMessageWithType(kTypeB, nullptr, entity);
  bus()->dispatchMessageWithType(kTypeA, nullptr, mirror);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"before.b", "handler.a", "handler.b", "handler.b", "handler.b"}));

  // Taken back as noted: only what was made. A removal goes by handler: the registration made before
  // with the same handler goes with them.
  std::vector<Registration> kept;
  std::copy_if(run.begin(), run.end(), std::back_inserter(kept),
               [](const Registration& r) { return r.record; });
  bus()->removeReceivers(kept);
  EXPECT_EQ(handler->retainCount(), 1u);
  EXPECT_EQ(before->retainCount(), 1u);
  EXPECT_FALSE(bus()->isRegisterReceiver(entity, kTypeB, nullptr, &Listener::onB, handler));

  // A handler object missing refuses every registration of the run, each with its text.
  assertions_.clear();
  std::vector<Registration> orphans = {{entity, kTypeB, &Listener::onA}, {mirror, kTypeB, &Listener::onA}};
  bus()->registerOwnedRun(orphans, nullptr);
  EXPECT_EQ(assertions_.size(), 2u);
  EXPECT_EQ(orphans[0].record, nullptr);
  EXPECT_EQ(orphans[1].record, nullptr);
}

TEST_F(MessageManagerTest, MessagesForTheBusObjectAndForAnotherReceiver) {
  Object* global = bus()->getBusObject();
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global, CCMessageManager::defaultManager()->getBusObject());
  auto a = make("a");
  auto b = make("b");
  bus()->registerReceiver(global, kTypeA, nullptr, &Listener::onA, a);
  bus()->registerReceiver(b, kTypeA, nullptr, &Listener::onB);
  bus()->dispatchMessageWithType(kTypeA, global, global);
  EXPECT_EQ(calls, std::vector<std::string>{"a.a"});
  calls.clear();
  // A message built beforehand, delivered twice: once to another receiver, once as addressed.
  Ref<CCMessage> message(CCMessage::create());
  message->initWithType(kTypeA, nullptr, global);
  bus()->dispatchMessage(message, b);
  bus()->dispatchMessage(message);
  bus()->dispatchMessage(message, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"b.b", "a.a", "a.a", "b.b"}));
  bus()->removeReceiver(global, kTypeA, MessageSelector(&Listener::onA));
  bus()->removeReceiver(b);
  EXPECT_EQ(a->retainCount(), 1u);
}

TEST_F(MessageManagerTest, TypeZeroRunsForEveryTypeAndOnceForItself) {
  auto all = make("all");
  auto b = make("b");
  bus()->registerReceiver(all, 0, nullptr, &Listener::onA);
  bus()->registerReceiver(b, kTypeB, nullptr, &Listener::onB);
  bus()->dispatchMessageWithType(kTypeB, nullptr, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"all.a", "b.b"}));
  calls.clear();
  bus()->dispatchMessageWithType(0, nullptr, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"all.a"});
  bus()->removeReceiver(all);
  bus()->removeReceiver(b);
}

TEST_F(MessageManagerTest, VirtualHandlersOfUnrelatedClassesStayApart) {
  auto entity = make("entity");
  auto a = Ref<BaseA>::adopt(new BaseA());
  auto b = Ref<BaseB>::adopt(new BaseB());
  bus()->registerReceiver(entity, kTypeA, nullptr, &BaseA::handle, a);
  bus()->registerReceiver(entity, kTypeA, nullptr, &BaseB::handle, b);
  bus()->removeReceiver(entity, kTypeA, MessageSelector(&BaseA::handle));
  bus()->dispatchMessageWithType(kTypeA, nullptr, entity);
  EXPECT_EQ(calls, std::vector<std::string>{"B"});
  bus()->removeReceiver(entity);
}

TEST_F(MessageManagerTest, PayloadLivesAsLongAsTheMessage) {
  class Keeper : public Object {
   public:
    void keep(CCMessage* message) { kept = message->getData(); }
    Ref<Object> kept;
  };
  auto keeper = Ref<Keeper>::adopt(new Keeper());
  bus()->registerReceiver(keeper, kTypeA, nullptr, &Keeper::keep);
  auto* payload = new engine::Integer(5);
  bus()->dispatchMessageWithType(kTypeA, nullptr, nullptr, payload);
  payload->release();
  ASSERT_TRUE(keeper->kept);
  EXPECT_EQ(static_cast<engine::Integer*>(keeper->kept.get())->getValue(), 5);
  EXPECT_EQ(keeper->kept->retainCount(), 1u);
  bus()->removeReceiver(keeper);
}

// A handler may keep the message it is handed: the message keeps what it said while later posts go on, and
// a post made from a handler gets a message of its own. What a message nobody kept holds goes as the post
// returns.
TEST_F(MessageManagerTest, AKeptMessageStaysAsItWasAndPayloadsGoWithThePost) {
  class Keeper : public Object {
   public:
    void keep(CCMessage* message) {
      if (!kept) kept = message;
      seen.push_back(message);
      if (message->getType() == kTypeA) {
        CCMessageManager::defaultManager()->dispatchMessageWithType(kTypeB, nullptr, nullptr);
      }
    }
    Ref<CCMessage> kept;
    std::vector<CCMessage*> seen;
  };
  auto keeper = Ref<Keeper>::adopt(new Keeper());
  auto sender = make("sender");
  bus()->registerReceiver(keeper, kTypeA, nullptr, &Keeper::keep);
  bus()->registerReceiver(keeper, kTypeB, nullptr, &Keeper::keep);
  Listener* payload = held("payload");
  bus()->dispatchMessageWithType(kTypeA, sender, keeper, payload);
  ASSERT_EQ(keeper->seen.size(), 2u);
  EXPECT_NE(keeper->seen[0], keeper->seen[1]);  // the inner post's own message
  engine::AutoreleasePool::shared().drain();
  EXPECT_TRUE(calls.empty());  // the kept message holds its payload
  for (int post = 0; post < 3; ++post) {
    Listener* passing = held("passing");
    engine::Ref<Listener> hold(passing);
    engine::AutoreleasePool::shared().drain();
    bus()->dispatchMessageWithType(kTypeB, keeper, nullptr, passing);
    EXPECT_EQ(passing->retainCount(), 1u) << post;  // nothing of the post holds it
    hold.reset();
    EXPECT_EQ(calls, std::vector<std::string>{"~passing"}) << post;
    calls.clear();
  }
  ASSERT_EQ(keeper->kept.get(), keeper->seen[0]);
  EXPECT_EQ(keeper->kept->getType(), kTypeA);
  EXPECT_EQ(keeper->kept->getSender(), sender.get());
  EXPECT_EQ(keeper->kept->getReceiver(), keeper.get());
  EXPECT_EQ(keeper->kept->getData(), payload);
  keeper->kept.reset();
  EXPECT_EQ(calls, std::vector<std::string>{"~payload"});
  bus()->removeReceiver(keeper);
}

}  // namespace
