// The model registry: creation in the order of the places with each model initialised before the next is
// made, places without a model, the order of the account reset, and row keys.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/ModleHooks.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

std::vector<std::string>& events() {
  static std::vector<std::string> list;
  return list;
}

// Records its own init (with what the registry holds at that moment) and its account reset.
template <ModleSlot kSlot>
class RecordingModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = kSlot;
  bool init() override {
    const ModleFactory* factory = ModleFactory::shardModleFactory();
    const bool selfPresent = factory->getModle(kSlot) == this;
    const auto next = static_cast<ModleSlot>(static_cast<int>(kSlot) + 1);
    const bool nextAbsent = next != ModleSlot::kCount && factory->getModle(next) == nullptr;
    events().push_back("init " + std::to_string(static_cast<int>(kSlot)) + (selfPresent ? " self" : "") +
                       (nextAbsent ? " before-next" : ""));
    return kSlot != ModleSlot::kInvite;  // the last model's answer is the registry's
  }
  void resetAccountData() override { events().push_back("reset " + std::to_string(static_cast<int>(kSlot))); }
};

template <ModleSlot kSlot>
void add() {
  ModleFactory::addModleMaker(kSlot, &ModleFactory::makeModle<RecordingModle<kSlot>>);
}

TEST(ModleFactory, MakesTheModelsInPlaceOrderEachReadyBeforeTheNext) {
  test::GameFiles files;
  add<ModleSlot::kEntity>();
  add<ModleSlot::kRace>();
  add<ModleSlot::kInvite>();
  ModleFactory::addModleMaker(ModleSlot::kPve, nullptr);  // a place nobody fills

  ModleFactory* factory = ModleFactory::shardModleFactory();
  EXPECT_EQ(factory, ModleFactory::shardModleFactory());
  EXPECT_EQ(factory->getModle(ModleSlot::kEntity), nullptr);  // nothing before registerModle
  EXPECT_FALSE(factory->registerModle());                     // the invitation model answered false

  const std::vector<std::string> expected = {"init 2 self before-next", "init 3 self before-next",
                                             "init 23 self"};
  EXPECT_EQ(events(), expected);
  EXPECT_EQ(factory->getModle(ModleSlot::kPve), nullptr);
  EXPECT_NE(factory->modle<RecordingModle<ModleSlot::kRace>>(), nullptr);
}

TEST(ModleFactory, AccountResetRunsInItsOwnOrderAndCanRepeat) {
  test::GameFiles files;
  add<ModleSlot::kInvite>();
  add<ModleSlot::kPve>();
  add<ModleSlot::kMail>();
  add<ModleSlot::kEvent>();
  add<ModleSlot::kRace>();
  ModleHooks::shared().clearGuides = [] { events().push_back("guides"); };
  ModleFactory* factory = ModleFactory::shardModleFactory();
  factory->registerModle();
  events().clear();

  factory->cleanupModlesData();
  factory->cleanupModlesData();
  const std::vector<std::string> once = {"reset 3", "reset 20", "reset 21", "guides", "reset 6", "reset 23"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(events(), twice);
}

TEST(BaseModle, RowKeysAreDecimal) {
  EXPECT_EQ(BaseModle::idToStringKey(0), "0");
  EXPECT_EQ(BaseModle::idToStringKey(-5), "-5");
  char buffer[32];
  EXPECT_EQ(BaseModle::idToStringKey(-5, buffer, sizeof buffer), 2);
  EXPECT_STREQ(buffer, "-5");
  char small[3];
  EXPECT_EQ(BaseModle::idToStringKey(12345, small, sizeof small), 5);  // what it would have needed
  EXPECT_STREQ(small, "12");
}

}  // namespace
}  // namespace kz
