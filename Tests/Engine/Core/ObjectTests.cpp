/*
 * Checks how objects are counted, identified, copied and destroyed, alone, through `Ref` and
 * through the autorelease pool, and how the census counts the living. A new object starts with one
 * reference that belongs to its maker, who releases it, hands it to a `Ref` with `adopt`, or
 * passes it to the pool with `autorelease`. The pool and the census are shared between tests, so
 * tests drain the pool before relying on its size and compare the census with a count taken at
 * their start.
 */
#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Core/ObjectCensus.h"
#include "Engine/Core/Values.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::ExpectLogged;

// Counts destructions, so that a test can tell when the last reference went.
struct Tracked : Object {
  // The counter must outlive the object, since the destructor writes to it; null means that nobody
  // counts.
  explicit Tracked(int* destroyed = nullptr) : destroyed(destroyed) {}
  ~Tracked() override {
    if (destroyed) ++*destroyed;
  }
  // Lets a test choose whether initialisation succeeds, through the argument given to
  // `createAutoreleased`.
  bool init(bool succeed) { return succeed; }
  int* destroyed;
};

TEST(Object, CountsAndIdsThatAreNeverReused) {
  int destroyed = 0;
  auto* first = new Tracked(&destroyed);
  EXPECT_EQ(first->retainCount(), 1u);
  EXPECT_GE(first->id(), 1u);
  first->retain();
  EXPECT_EQ(first->retainCount(), 2u);
  // Saved now, because the second release below deletes the object.
  const unsigned firstId = first->id();
  first->release();
  first->release();
  EXPECT_EQ(destroyed, 1);

  // The allocator may hand out the same memory again; the id must still be new.
  auto* second = new Tracked();
  EXPECT_GT(second->id(), firstId);
  second->release();
}

TEST(Object, CopyGetsItsOwnIdentityAndAssignmentKeepsOurs) {
  Tracked original;
  // Raised to 2 so that a copy which took the count along would show 2 instead of 1.
  original.retain();
  const Tracked copied(original);
  EXPECT_EQ(copied.retainCount(), 1u);
  EXPECT_NE(copied.id(), original.id());

  Tracked target;
  const unsigned targetId = target.id();
  target = original;
  EXPECT_EQ(target.id(), targetId);
  EXPECT_EQ(target.retainCount(), 1u);

  // Records are copied by value into vectors; the original's count must not move.
  std::vector<Tracked> records(3, original);
  // A fourth element can make the vector take new storage, which copies and destroys the first
  // three as well.
  records.push_back(original);
  EXPECT_EQ(original.retainCount(), 2u);
  // Back to the 1 it was built with. A release to 0 would delete an object that lives on the
  // stack.
  original.release();
}

TEST(Object, ReleaseAtZeroLogsInsteadOfDeletingTwice) {
  // A destructor that drops a reference to itself releases an object whose count is already 0.
  struct SelfReleasing : Object {
    ~SelfReleasing() override { release(); }
  };
  // The expected text is a pattern: the line number is matched as digits, so edits to Object.cpp
  // do not break the test.
  ExpectLogged expected(
      "release of an object whose count is already 0 .*Object.cpp function:release line:[0-9]+");
  (new SelfReleasing())->release();
  // Just one line: the ordinary release from 1 to 0 logs nothing, the one inside the destructor
  // does.
  EXPECT_EQ(expected.count(), 1);
}

TEST(Object, RefRetainsAndAdoptTakesOverTheFirstReference) {
  int destroyed = 0;
  {
    auto adopted = Ref<Tracked>::adopt(new Tracked(&destroyed));
    EXPECT_EQ(adopted->retainCount(), 1u);
    Ref<Object> shared = adopted;
    EXPECT_EQ(adopted->retainCount(), 2u);
    // A move passes the reference on without touching the count, which stays at 2, and leaves
    // `shared` empty.
    Ref<Object> moved = std::move(shared);
    EXPECT_EQ(adopted->retainCount(), 2u);
    EXPECT_FALSE(shared);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(ObjectCensus, CountsTheLivingAndListsThoseMadeSinceItStartedByKind) {
  const size_t before = ObjectCensus::live();
  Ref<Tracked> early = Ref<Tracked>::adopt(new Tracked());
  ObjectCensus::start();
  {
    Ref<Tracked> one = Ref<Tracked>::adopt(new Tracked());
    // Objects on the stack are counted too: `early`, `one` and `copied` make the 3 above `before`,
    // while by kind only the last two appear, as `early` was made before the start.
    Tracked copied(*one);
    EXPECT_EQ(ObjectCensus::live(), before + 3);
    EXPECT_EQ(ObjectCensus::byKind()["engine::(anonymous namespace)::Tracked"], 2u);
  }
  EXPECT_EQ(ObjectCensus::live(), before + 1);
  // A kind with nobody left alive has no entry at all, rather than an entry of 0.
  EXPECT_EQ(ObjectCensus::byKind().count("engine::(anonymous namespace)::Tracked"), 0u);
}

TEST(ObjectCensus, ObjectsThatCrossThreadsKeepUniqueIdsAndTheCountRight) {
  // The game thread hands out ids and counts its objects apart from the other threads.
  const size_t before = ObjectCensus::live();
  std::vector<Object*> madeThere;
  std::vector<unsigned> ids;
  std::thread network([&] {
    for (int i = 0; i < 3; ++i) {
      madeThere.push_back(new Tracked());
      ids.push_back(madeThere.back()->id());
    }
  });
  // After the join the vectors can be used here without a lock, and the other thread's objects are
  // in the count.
  network.join();
  std::vector<Object*> madeHere;
  for (int i = 0; i < 3; ++i) {
    madeHere.push_back(new Tracked());
    ids.push_back(madeHere.back()->id());
  }
  EXPECT_EQ(ObjectCensus::live(), before + 6);
  std::sort(ids.begin(), ids.end());
  // Sorting puts equal ids side by side, so a repeated one would be found as a pair of neighbours.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an id was handed out twice";

  // Each thread lets go of what the other made.
  for (Object* object : madeThere) object->release();
  // The reverse crossing: objects made on this thread die on another, and the total must still
  // come back to where it began.
  std::thread([&] {
    for (Object* object : madeHere) object->release();
  }).join();
  EXPECT_EQ(ObjectCensus::live(), before);
}

TEST(AutoreleasePool, DrainReleasesOnceAndLaterAdditionsWaitForTheNextDrain) {
  AutoreleasePool& pool = AutoreleasePool::shared();
  pool.drain();
  // Declared before `kept`, whose destructor still adds to it when the test ends.
  int destroyed = 0;
  int lateDestroyed = 0;

  // Autoreleases a new object while the pool is draining it.
  struct AutoreleasingOnDestruction : Tracked {
    AutoreleasingOnDestruction(int* destroyed, int* late) : Tracked(destroyed), late(late) {}
    ~AutoreleasingOnDestruction() override { (new Tracked(late))->autorelease(); }
    int* late;
  };

  // Built from a plain pointer, the `Ref` adds its own reference to the maker's, giving 2.
  // `autorelease` then hands the maker's to the pool without changing the count.
  Ref<Tracked> kept = new Tracked(&destroyed);
  kept->autorelease();
  (new AutoreleasingOnDestruction(&destroyed, &lateDestroyed))->autorelease();
  EXPECT_EQ(pool.size(), 2u);
  EXPECT_EQ(kept->retainCount(), 2u);

  pool.drain();
  // The one destroyed is the object only the pool held; its destructor put a new one into the pool
  // in the middle of the drain. `kept` merely went from 2 to 1.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(kept->retainCount(), 1u);
  EXPECT_EQ(lateDestroyed, 0);
  EXPECT_EQ(pool.size(), 1u);

  pool.drain();
  EXPECT_EQ(lateDestroyed, 1);
  EXPECT_EQ(pool.size(), 0u);
}

TEST(AutoreleasePool, EveryDrainReleasesInTheOrderObjectsWereAdded) {
  AutoreleasePool& pool = AutoreleasePool::shared();
  pool.drain();
  struct Numbered : Object {
    Numbered(std::vector<int>* gone, int number) : gone(gone), number(number) {}
    ~Numbered() override { gone->push_back(number); }
    std::vector<int>* gone;
    int number;
  };
  // Frames of different sizes, so that a drain reuses what an earlier one grew.
  for (const int count : {40, 3, 100, 0, 7}) {
    std::vector<int> gone;
    // The pool holds the only reference, so the drain destroys each object and `gone` records the
    // order. `gone` must therefore outlive the drain.
    for (int number = 0; number < count; ++number) (new Numbered(&gone, number))->autorelease();
    EXPECT_EQ(pool.size(), static_cast<size_t>(count));
    pool.drain();
    ASSERT_EQ(gone.size(), static_cast<size_t>(count));
    for (int number = 0; number < count; ++number) EXPECT_EQ(gone[static_cast<size_t>(number)], number);
    EXPECT_EQ(pool.size(), 0u);
  }
}

TEST(AutoreleasePool, CreateDeletesWhatFailsToInitialise) {
  int destroyed = 0;
  AutoreleasePool::shared().drain();
  // Neither the caller nor the pool is left holding an object whose `init` returned false.
  EXPECT_EQ(createAutoreleased<Tracked>(false), nullptr);
  EXPECT_EQ(AutoreleasePool::shared().size(), 0u);

  Tracked* made = createAutoreleased<Tracked>(true);
  ASSERT_NE(made, nullptr);
  // Set afterwards, because the argument of `createAutoreleased` goes to `init` and the
  // constructor ran with its default, null.
  made->destroyed = &destroyed;
  EXPECT_EQ(AutoreleasePool::shared().size(), 1u);
  AutoreleasePool::shared().drain();
  EXPECT_EQ(destroyed, 1);
}

TEST(Object, BoxCopiesAreIndependentAndOwnedByTheCaller) {
  AutoreleasePool::shared().drain();
  Integer* original = Integer::create(7);
  String* text = String::create("seven");
  // Taken after both originals entered the pool, so an unchanged size shows that `copy` adds
  // nothing to it. The copy's single reference is the caller's, hence `adopt`; a plain `Ref` would
  // add a second one that nobody releases.
  const size_t pooled = AutoreleasePool::shared().size();

  auto copy = Ref<Integer>::adopt(static_cast<Integer*>(original->copy()));
  auto textCopy = Ref<String>::adopt(static_cast<String*>(text->copy()));
  EXPECT_EQ(AutoreleasePool::shared().size(), pooled);
  EXPECT_EQ(copy->retainCount(), 1u);
  copy->setValue(8);
  EXPECT_EQ(original->getValue(), 7);
  EXPECT_TRUE(textCopy->isEqual(text));

  // Copying into a given object fills it instead of making a new one.
  auto target = Ref<String>::adopt(new String("old"));
  Zone zone{target.get()};
  EXPECT_EQ(text->copyWithZone(&zone), target.get());
  EXPECT_EQ(target->getValue(), "seven");
  // The base class has no copy to offer and answers null.
  EXPECT_EQ(Object().copy(), nullptr);
}

}  // namespace
}  // namespace engine
