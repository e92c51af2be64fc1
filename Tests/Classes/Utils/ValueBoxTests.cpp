// Boxes copy by value; holders keep what they own exactly as long as the last reference to them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Utils/CCAutoPtr.h"
#include "Classes/Utils/CCCallFuncWrap.h"
#include "Classes/Utils/CCScopePtr.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using engine::Ref;

constexpr unsigned kTypeOppUpSoil = 90;

TEST(ValueBox, CopiesAreIndependentAndIntegerPointsTruncate) {
  Ref<CCPointValue> box = CCPointValue::create(engine::Point(3, 4));
  // copy() hands its caller a reference of its own. Adopting takes that one over without adding
  // another, which is why the count is 1 and not 2.
  auto copy = Ref<CCPointValue>::adopt(static_cast<CCPointValue*>(box->copy()));
  EXPECT_EQ(copy->retainCount(), 1u);
  EXPECT_EQ(copy->getValue(), engine::Point(3, 4));
  *copy = *CCPointValue::create(engine::Point(9, 9));
  EXPECT_EQ(copy->getValue(), engine::Point(9, 9));
  EXPECT_EQ(box->getValue(), engine::Point(3, 4));
  EXPECT_EQ(copy->retainCount(), 1u);  // assignment copies the value, not the count

  EXPECT_EQ(CCSizeValue::create()->getValue(), engine::Size());
  // The rectangle starts at y = 2 and is 4 high, so its upper edge is 2 + 4 = 6.
  EXPECT_EQ(CCRectValue::create(engine::Rect(1, 2, 3, 4))->getValue().getMaxY(), 6);
  // Truncation goes towards zero: 2.9 becomes 2 and -1.7 becomes -1, where rounding down would
  // give -2.
  EXPECT_EQ(CCIntPointValue::create(IntPoint(engine::Point(2.9f, -1.7f)))->getValue(), IntPoint(2, -1));
}

// The owned object counts its deletions.
struct Owned {
  explicit Owned(int* deletions) : deletions_(deletions) {}
  ~Owned() { ++*deletions_; }
  // The counter belongs to the test and must outlive the object; that way it can still be read
  // once the object is gone.
  int* deletions_;
};

class Keeper : public engine::Object {
 public:
  void onSoil(CCMessage* message) {
    // The cast is unchecked, so whoever posts this type must send a CCScopePtr<Owned>.
    seen = static_cast<CCScopePtr<Owned>*>(message->getData())->get();
    // The reference is taken on the holder, not on the object inside; the object lives on because
    // its holder does.
    if (keep) kept = message->getData();
  }
  // A plain pointer that keeps nothing alive. It is compared by address while the holder still
  // exists.
  Owned* seen = nullptr;
  bool keep = false;
  Ref<engine::Object> kept;
};

TEST(ScopePtr, OwnedObjectLivesAsLongAsTheHolder) {
  CCMessageManager* bus = CCMessageManager::defaultManager();
  for (const bool keep : {false, true}) {
    int deletions = 0;
    auto keeper = Ref<Keeper>::adopt(new Keeper());
    keeper->keep = keep;
    bus->registerReceiver(keeper, kTypeOppUpSoil, nullptr, &Keeper::onSoil);
    {
      auto holder = Ref<CCScopePtr<Owned>>::adopt(new CCScopePtr<Owned>(new Owned(&deletions)));
      // The handler runs within this call, so what it saw can be checked on the next line.
      bus->dispatchMessageWithType(kTypeOppUpSoil, nullptr, nullptr, holder);
      EXPECT_EQ(keeper->seen, holder->get());
    }  // the poster lets its reference go after the dispatch
    // Without a keeper the closing brace dropped the last reference, giving 1 deletion. With one
    // the count stays 0 until kept is reset.
    EXPECT_EQ(deletions, keep ? 0 : 1);
    keeper->kept.reset();
    EXPECT_EQ(deletions, 1);
    // Both passes share the bus; a keeper left registered would also be in line for the next
    // pass's message.
    bus->removeReceiver(keeper);
  }
}

class Callee : public engine::Object {
 public:
  void take(engine::Object* argument) { received.push_back(argument); }
  std::vector<engine::Object*> received;
};

TEST(CallFuncWrap, CallsLaterAndHoldsItsObjects) {
  auto callee = Ref<Callee>::adopt(new Callee());
  auto argument = Ref<engine::String>::adopt(new engine::String("arg"));
  // The count is measured against this starting value, so the test doesn't depend on how many
  // references creation leaves.
  const unsigned before = argument->retainCount();
  Ref<CCCallFuncWrap> call = CCCallFuncWrap::create(callee, &Callee::take, argument);
  EXPECT_EQ(argument->retainCount(), before + 1);
  EXPECT_TRUE(callee->received.empty());
  call->execute();
  EXPECT_EQ(callee->received, std::vector<engine::Object*>{argument.get()});
  // This drops the test's own reference to the call. Anything the autorelease pool still holds
  // goes at the drain, so the argument's count is read after that.
  call.reset();
  engine::AutoreleasePool::shared().drain();  // the frame ends; the argument is the test's alone
  EXPECT_EQ(argument->retainCount(), before);

  Ref<CCCallFuncWrap> empty = CCCallFuncWrap::create(callee, nullptr, nullptr);
  empty->execute();  // a null handler does nothing
  EXPECT_EQ(callee->received.size(), 1u);
}

TEST(AutoPtr, AssignmentKeepsTheBlock) {
  void* block = std::malloc(8);
  CCAutoPtr holder(block);
  CCAutoPtr other(std::malloc(8));
  // There are two blocks and two holders, each still owning its own. If the pointer were copied,
  // both would free the second block and the first would leak.
  holder = other;
  EXPECT_EQ(holder.get(), block);  // freed once, by its own holder (the sanitizer checks)
}

}  // namespace
}  // namespace kz
