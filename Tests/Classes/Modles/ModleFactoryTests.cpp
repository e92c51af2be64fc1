// The model registry: the game's list of models, creation in the order of the places with each model
// initialised before the next is made, places without a model, the order of the account reset, and row keys.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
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
  // Notes too whether the tutorial guiders are gone by then.
  void resetAccountData() override {
    events().push_back("reset " + std::to_string(static_cast<int>(kSlot)) +
                       (Guider::currentStepOf(kGuiderPve) == 0 ? " unguided" : ""));
  }
};

template <ModleSlot kSlot>
void add(ModleFactory::Makers& makers) {
  makers[static_cast<size_t>(kSlot)] = &ModleFactory::makeModle<RecordingModle<kSlot>>;
}

TEST(ModleFactory, TheGameListsAModelForEveryPlace) {
  const ModleFactory::Makers makers = ModleFactory::modleMakers();
  for (size_t place = 0; place < makers.size(); ++place) {
    ASSERT_NE(makers[place], nullptr) << place;
    const auto made = engine::Ref<BaseModle>::adopt(makers[place]());
    EXPECT_NE(made, nullptr) << place;
  }
  for (ModleSlot skills : {ModleSlot::kSkill, ModleSlot::kAISkill}) {
    const auto made = engine::Ref<BaseModle>::adopt(makers[static_cast<size_t>(skills)]());
    EXPECT_NE(dynamic_cast<SkillModle*>(made.get()), nullptr);
  }
}

TEST(ModleFactory, MakesTheModelsInPlaceOrderEachReadyBeforeTheNext) {
  test::GameFiles files;
  ModleFactory::Makers makers{};  // kPve among the places nobody fills
  add<ModleSlot::kEntity>(makers);
  add<ModleSlot::kRace>(makers);
  add<ModleSlot::kInvite>(makers);

  ModleFactory* factory = ModleFactory::shardModleFactory();
  EXPECT_EQ(factory, ModleFactory::shardModleFactory());
  EXPECT_EQ(factory->getModle(ModleSlot::kEntity), nullptr);  // nothing before registerModle
  EXPECT_FALSE(factory->registerModle(makers));               // the invitation model answered false

  const std::vector<std::string> expected = {"init 2 self before-next", "init 3 self before-next",
                                             "init 23 self"};
  EXPECT_EQ(events(), expected);
  EXPECT_EQ(factory->getModle(ModleSlot::kPve), nullptr);
  EXPECT_NE(factory->modle<RecordingModle<ModleSlot::kRace>>(), nullptr);
}

TEST(ModleFactory, AccountResetRunsInItsOwnOrderAndCanRepeat) {
  test::GameFiles files;
  ModleFactory::Makers makers{};
  add<ModleSlot::kInvite>(makers);
  add<ModleSlot::kPve>(makers);
  add<ModleSlot::kMail>(makers);
  add<ModleSlot::kEvent>(makers);
  add<ModleSlot::kRace>(makers);
  ModleFactory* factory = ModleFactory::shardModleFactory();
  factory->registerModle(makers);
  events().clear();

  for (int time = 0; time < 2; ++time) {
    Guider::getGuiderById(kGuiderPve)->setCurrentStep(1);  // a tutorial under way
    factory->cleanupModlesData();
  }
  // The guiders go between the mails and the tower.
  const std::vector<std::string> once = {"reset 3", "reset 20", "reset 21", "reset 6 unguided",
                                         "reset 23 unguided"};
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
