#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/TouchDispatcher.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A counted delegate that writes what it is asked into a shared log and can act inside its calls.
class Recorder : public Object, public TouchDelegate {
 public:
  Recorder(std::string name, Log& log, bool claims = true)
      : name_(std::move(name)), log_(log), claims_(claims) {}
  ~Recorder() override { log_.push_back(name_ + " freed"); }

  bool onTouchBegan(Touch* touch, Event*) override {
    record("began", touch);
    if (onBegan) onBegan();
    return claims_;
  }
  void onTouchMoved(Touch* touch, Event*) override { record("moved", touch); }
  void onTouchEnded(Touch* touch, Event*) override {
    record("ended", touch);
    if (onEnded) onEnded();
  }
  void onTouchCancelled(Touch* touch, Event*) override { record("cancelled", touch); }

  std::function<void()> onBegan, onEnded;

 private:
  void record(const char* what, Touch* touch) {
    log_.push_back(name_ + " " + what + (touch->getID() ? " #" + std::to_string(touch->getID()) : ""));
  }
  std::string name_;
  Log& log_;
  bool claims_;
};

// Registers a recorder and leaves the dispatcher as its only holder.
Recorder* add(TouchDispatcher& dispatcher, Log& log, const std::string& name, int priority,
              bool claims = true, bool swallows = true) {
  Ref<Recorder> recorder = Ref<Recorder>::adopt(new Recorder(name, log, claims));
  dispatcher.addTargetedDelegate(recorder, priority, swallows);
  return recorder.get();
}

class TouchDispatcherTest : public testing::Test {
 protected:
  void tap(Point at = {10, 10}) {
    dispatcher->touchBegan(0, at);
    dispatcher->touchMoved(0, at + Point(1, 1));
    dispatcher->touchEnded(0, at + Point(1, 1));
  }

  Log log;  // first in, last out: delegates still registered write to it when the dispatcher goes
  Ref<TouchDispatcher> dispatcher = Ref<TouchDispatcher>::adopt(new TouchDispatcher());
};

// The priorities the screens use, registered out of order.
constexpr int kLadder[] = {-128, -1999, 0, -900, -2000, -901, -1998};

TEST_F(TouchDispatcherTest, AsksLowerPrioritiesFirstAndStopsAtASwallowingClaim) {
  struct Case {
    int claimer;    // the priority that claims
    bool swallows;  // whether it swallows
    Log expected;
  };
  const Case cases[] = {
      {-900,
       true,
       {"-2000 began", "-1999 began", "-1998 began", "-901 began", "-900 began", "-900 moved", "-900 ended"}},
      // A claim that does not swallow lets the touch go on down; only claimers hear the rest.
      {-900,
       false,
       {"-2000 began", "-1999 began", "-1998 began", "-901 began", "-900 began", "-128 began", "0 began",
        "-900 moved", "-900 ended"}},
      {-2000, true, {"-2000 began", "-2000 moved", "-2000 ended"}},
      // Nobody claims: the touch falls through everything and nothing hears its end.
      {1,
       true,
       {"-2000 began", "-1999 began", "-1998 began", "-901 began", "-900 began", "-128 began", "0 began"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimer);
    dispatcher->removeAllDelegates();
    for (int priority : kLadder) {
      add(*dispatcher, log, std::to_string(priority), priority, priority == c.claimer,
          priority == c.claimer ? c.swallows : true);
    }
    log.clear();
    tap();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(TouchDispatcherTest, AtEqualPriorityTheLaterRegisteredIsAskedFirst) {
  add(*dispatcher, log, "panel", -128, false);
  add(*dispatcher, log, "dialog", -128, false);
  add(*dispatcher, log, "button", -1999, false);
  add(*dispatcher, log, "board", 0, false);
  dispatcher->touchBegan(0, {});
  EXPECT_EQ(log, (Log{"button began", "dialog began", "panel began", "board began"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimedTouchesAreFollowedAndEachFingerOnItsOwn) {
  add(*dispatcher, log, "left", 0);
  add(*dispatcher, log, "right", 1, true, false);
  dispatcher->touchBegan(1, {});
  dispatcher->touchBegan(2, {});
  EXPECT_EQ(dispatcher->activeTouches(), 2u);
  dispatcher->touchMoved(2, {5, 5});
  dispatcher->touchCancelled(1, {});
  dispatcher->touchEnded(2, {5, 5});
  dispatcher->touchMoved(3, {});  // never began: nobody hears it
  EXPECT_EQ(dispatcher->activeTouches(), 0u);
  // "left" swallows both fingers, so "right" never sees them.
  EXPECT_EQ(log,
            (Log{"left began #1", "left began #2", "left moved #2", "left cancelled #1", "left ended #2"}));
}

TEST_F(TouchDispatcherTest, ATouchReportsWhereItStartedAndMoved) {
  Point start, previous, location;
  struct Probe : TouchDelegate {
    Point *start, *previous, *location;
    bool onTouchBegan(Touch*, Event*) override { return true; }
    void onTouchEnded(Touch* touch, Event*) override {
      *start = touch->getStartLocation();
      *previous = touch->getPreviousLocation();
      *location = touch->getLocation();
    }
  } probe;
  probe.start = &start;
  probe.previous = &previous;
  probe.location = &location;
  dispatcher->addTargetedDelegate(&probe, -1, false);
  dispatcher->touchBegan(0, {1, 2});
  dispatcher->touchMoved(0, {3, 4});
  dispatcher->touchEnded(0, {5, 6});
  EXPECT_EQ(start, Point(1, 2));
  EXPECT_EQ(previous, Point(3, 4));
  EXPECT_EQ(location, Point(5, 6));
  dispatcher->removeDelegate(&probe);
}

TEST_F(TouchDispatcherTest, AButtonCanRemoveItsOwnDialogAndItselfDuringItsCall) {
  // The dialog swallows at -128; its button sits above it at -1999. Only the dispatcher holds either.
  Recorder* dialog = add(*dispatcher, log, "dialog", -128);
  Recorder* button = add(*dispatcher, log, "button", -1999);
  Recorder* below = add(*dispatcher, log, "below", 0);
  button->onEnded = [&, button, dialog] {
    dispatcher->removeDelegate(dialog);
    dispatcher->removeDelegate(button);
    // Still alive to the end of its own call.
    log.push_back("button still here");
  };
  tap();
  EXPECT_EQ(log, (Log{"button began", "button moved", "button ended", "dialog freed", "button still here",
                      "button freed"}));
  log.clear();
  tap();
  EXPECT_EQ(log, (Log{"below began", "below moved", "below ended"}));
  EXPECT_TRUE(dispatcher->isRegistered(below));
}

TEST_F(TouchDispatcherTest, ARemovedDelegateIsAskedNothingMoreForTheTouch) {
  // The first claims without swallowing and removes the second, which also claimed the touch.
  Recorder* second = add(*dispatcher, log, "second", 1);
  Ref<Recorder> keep(second);
  Recorder* first = add(*dispatcher, log, "first", 0, true, false);
  dispatcher->touchBegan(0, {});
  // Removed between its claim and the touch's end: it hears neither move nor end.
  add(*dispatcher, log, "third", -1, false);
  dispatcher->removeDelegate(second);
  dispatcher->touchMoved(0, {1, 1});
  dispatcher->touchEnded(0, {1, 1});
  EXPECT_EQ(log, (Log{"first began", "second began", "first moved", "first ended"}));

  // Removed by an earlier delegate during the begin walk: never asked.
  log.clear();
  dispatcher->addTargetedDelegate(second, 1, true);
  first->onBegan = [&] { dispatcher->removeDelegate(second); };
  dispatcher->touchBegan(1, {});
  dispatcher->touchEnded(1, {});
  EXPECT_EQ(log, (Log{"third began #1", "first began #1", "first ended #1"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringDispatchTakeEffectWithTheNextTouch) {
  Recorder* opener = add(*dispatcher, log, "opener", 0, false);
  Recorder* late = nullptr;
  opener->onBegan = [&] {
    // A dialog opened by this touch, and the opener pushed down the ladder.
    if (!late) late = add(*dispatcher, log, "late", -128, false);
    dispatcher->setPriority(10, opener);
  };
  add(*dispatcher, log, "other", 5, false);
  dispatcher->touchBegan(0, {});
  dispatcher->touchEnded(0, {});
  EXPECT_EQ(log, (Log{"opener began", "other began"}));
  log.clear();
  dispatcher->touchBegan(1, {});
  EXPECT_EQ(log, (Log{"late began #1", "other began #1", "opener began #1"}));
}

TEST_F(TouchDispatcherTest, ReprioritisingKeepsTheClaimsInProgress) {
  Recorder* button = add(*dispatcher, log, "button", 0);
  dispatcher->touchBegan(0, {});
  dispatcher->setPriority(-1999, button);
  dispatcher->touchEnded(0, {});
  EXPECT_EQ(log, (Log{"button began", "button ended"}));
}

TEST_F(TouchDispatcherTest, CountedDelegatesAreRetainedWhileRegistered) {
  Ref<Recorder> recorder = Ref<Recorder>::adopt(new Recorder("r", log));
  dispatcher->addTargetedDelegate(recorder, 0, true);
  EXPECT_EQ(recorder->retainCount(), 2u);
  dispatcher->addTargetedDelegate(recorder, 3, true);  // again: one registration, one reference
  EXPECT_EQ(recorder->retainCount(), 2u);
  dispatcher->removeDelegate(recorder);
  EXPECT_EQ(recorder->retainCount(), 1u);
  EXPECT_FALSE(dispatcher->isRegistered(recorder));
  dispatcher->removeDelegate(recorder);  // not registered: harmless

  dispatcher->addTargetedDelegate(recorder, 0, true);
  dispatcher->removeAllDelegates();
  EXPECT_EQ(recorder->retainCount(), 1u);

  // The dispatcher's end lets go of what it still holds.
  add(*dispatcher, log, "held", 0);
  dispatcher.reset();
  EXPECT_EQ(log.back(), "held freed");
}

TEST_F(TouchDispatcherTest, SwitchedOffNothingBeginsAndHeldTouchesEndAsCancelled) {
  add(*dispatcher, log, "layer", 0);
  dispatcher->touchBegan(1, {});
  dispatcher->setDispatchEvents(false);
  dispatcher->touchBegan(2, {});
  dispatcher->touchMoved(1, {3, 3});
  dispatcher->touchEnded(1, {3, 3});
  dispatcher->touchEnded(2, {});
  EXPECT_EQ(dispatcher->activeTouches(), 0u);
  dispatcher->setDispatchEvents(true);
  dispatcher->touchBegan(3, {});
  EXPECT_EQ(log, (Log{"layer began #1", "layer cancelled #1", "layer began #3"}));
}

TEST_F(TouchDispatcherTest, ABeginForAFingerStillDownCancelsTheLostTouch) {
  add(*dispatcher, log, "layer", 0);
  dispatcher->touchBegan(1, {});
  dispatcher->touchBegan(1, {4, 4});
  dispatcher->touchEnded(1, {4, 4});
  EXPECT_EQ(log, (Log{"layer began #1", "layer cancelled #1", "layer began #1", "layer ended #1"}));
}

}  // namespace
}  // namespace engine
