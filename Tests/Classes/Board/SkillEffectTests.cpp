// The skills' board-wide effects, started through the dispatcher as a skill asks for them: when each one
// runs the skill's functional (bus 40 to it, then bus 34), how the barrier's picture wears down and goes,
// how the rebirth clock and the time bomb count, and what the game's end stops. Every layout is a stand-in
// whose root carries a tag of its own, so a test can tell which one shows.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/BarriersEffect.h"
#include "Classes/Components/Effects/CrushEffect.h"
#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Components/Effects/MissileEffect.h"
#include "Classes/Components/Effects/RebirthEffect.h"
#include "Classes/Components/Effects/TimeBombEffect.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/Backend/ImageFile.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/DispatcherTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

// Every stand-in plays for this long and then ends.
constexpr float kLayoutTime = 0.3f;

// The layouts the skill effects read, each with its stand-in's tag.
const std::map<std::string, int>& layoutTags() {
  static const std::map<std::string, int> tags = [] {
    std::map<std::string, int> made;
    int tag = 1;
    for (const char* name : {"pkz_fire_ball_skill_effect",
                             "pkz_fire_fall_skill_effect",
                             "pkz_effect_101",
                             "pkz_effect_102",
                             "pkz_coconutanim",
                             "pkz_coconut_crush_effect",
                             "pkz_effect_shizhong",
                             "pkz_effect_shizhong2",
                             "pkz_effect_shizhong3",
                             "PKZ_Effect_18_1",
                             "PKZ_Effect_18_3",
                             "PKZ_Effect_18_4",
                             "PKZ_Effect_18_5",
                             "PKZ_Effect_18_6",
                             "PKZ_Effect_18_7",
                             "PKZ_Effect_18_10",
                             "PKZ_Effect_18_11",
                             "PKZ_Effect_18_12",
                             "PKZ_Effect_18_13",
                             "PKZ_Effect_18_14",
                             "pkz_effect_68"}) {
      made[name] = tag++;
    }
    return made;
  }();
  return tags;
}

int tagOf(const char* name) { return layoutTags().at(name); }

void writePicture(const std::string& relative) {
  const std::filesystem::path path =
      std::filesystem::path(engine::FileUtils::shared().getResourceRoot()) / relative;
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(engine::savePng(engine::Image{std::vector<uint8_t>(16 * 30 * 4, 255), 16, 30}, path.string()));
}

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// An effect registered for the game's end still holds itself through the bus.
bool hearsGameEnd(GlobalEffectBase* effect) {
  return bus()->isRegisterReceiver(effect, kMsgGameEnd, nullptr, &GlobalEffectBase::onGameOver);
}

// Skills of the tests: barrier durability 3 and 10, rebirth of 2 lines a second apart, a time bomb counting
// from 3, a curse of 2 s and a fireball.
enum Skill : int {
  kBarrier3 = 81,
  kBarrier10 = 83,
  kRebirth = 61,
  kTimeBomb = 71,
  kCurse = 51,
  kFireball = 21,
};

class SkillEffects : public test::DispatcherTest {
 protected:
  void writeTables() override {
    for (const auto& [name, tag] : layoutTags()) {
      files.writePackaged("ccb/Effects/" + name + ".ccbi",
                          R"(<layout><timeline name="Default Timeline" length="0.3"/>)"
                          R"(<timeline name="mainAnimate" length="0.3"/><Node tag=")" +
                              std::to_string(tag) + R"("/></layout>)");
    }
    for (const char* picture : {"zhong", "shizhen", "fenzhen", "zhadan", "Time1", "Time2", "Time3"}) {
      writePicture(std::string("Picture/PNG/Effects/") + picture + ".png");
    }
    auto skill = [](const char* id, const char* time, const char* param1) {
      return std::pair<std::string, std::string>{
          id, test::row({{"Id", id}, {"Time", time}, {"Param1", param1}, {"Target", "1"}})};
    };
    files.writeTable(DataTable::kSkill,
                     test::dict({skill("81", "10", "3"), skill("83", "10", "10"), skill("61", "1", "2"),
                                 skill("71", "5", "3"), skill("51", "2", "0"), skill("21", "6", "3")}));
  }

  void SetUp() override {
    DispatcherTest::SetUp();
    DelayMessageManager::sharedDelayMessageManager()->start();
    runs = test::BusRecorder::listen({kMsgExecFunction, kMsgPlayGlobalEffectComplete}, functional.get());
  }

  void TearDown() override {
    runs->stop();
    DelayMessageManager::sharedDelayMessageManager()->cleanup();
    DispatcherTest::TearDown();
  }

  // Asks for the skill's effect as a used skill does; extra entries go into the payload.
  void request(int type, int skill, engine::Point position = {187.5f, 262.5f}, bool self = false) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(type), "type");
    payload->setObject(CCPointValue::create(position), "position");
    payload->setObject(engine::Integer::create(2), "column");
    payload->setObject(engine::Integer::create(3), "row");
    payload->setObject(engine::Integer::create(skill), "skillId");
    payload->setObject(engine::Bool::create(self), "self");
    payload->setObject(functional.get(), "functionalComponent");
    bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, functional.get(), bus()->getBusObject(), payload);
  }

  int functionalRuns() const { return runs->count(kMsgExecFunction); }

  // The effect that ran the functional (the sender of its bus 40), or the one of the type that was asked for
  // last when it has not run it yet.
  template <typename Effect>
  Effect* ranBy() const {
    for (const auto& message : runs->messages) {
      if (auto* effect = dynamic_cast<Effect*>(message->getSender())) return effect;
    }
    return nullptr;
  }

  static void endGame() { bus()->dispatchMessageWithType(kMsgGameEnd, nullptr, nullptr); }

  engine::Ref<test::BusRecorder> runs;
};

struct BarrierCase {
  const char* name;
  int skill;
  unsigned hitMessage;
  // The crack shown after each hit before the last; the last one shatters the barrier.
  std::vector<const char*> cracks;
};

TEST_F(SkillEffects, TheOwnBarrierCracksWithEachHitFromServerOrComputerAndShattersAtTheLast) {
  const BarrierCase cases[] = {
      {"three, server", kBarrier3, kMsgOppBattleAttack, {"PKZ_Effect_18_5", "PKZ_Effect_18_6"}},
      {"three, computer", kBarrier3, kMsgAIBattleAttack, {"PKZ_Effect_18_5", "PKZ_Effect_18_6"}},
      {"ten, computer",
       kBarrier10,
       kMsgAIBattleAttack,
       {"PKZ_Effect_18_4", "PKZ_Effect_18_4", "PKZ_Effect_18_4", "PKZ_Effect_18_5", "PKZ_Effect_18_5",
        "PKZ_Effect_18_5", "PKZ_Effect_18_6", "PKZ_Effect_18_6", "PKZ_Effect_18_6"}},
  };
  for (const BarrierCase& barrierCase : cases) {
    SCOPED_TRACE(barrierCase.name);
    runs->messages.clear();
    request(kGlobalEffectBarriers, barrierCase.skill, {}, true);
    engine::Ref<BarriersEffect> barrier(ranBy<BarriersEffect>());
    ASSERT_NE(barrier, nullptr);  // the functional runs at once
    EXPECT_EQ(barrier->getMode(), BarriersEffect::kModeOwn);
    wait(kLayoutTime + 0.05f);
    ASSERT_NE(barrier->getBarrier(), nullptr);
    EXPECT_EQ(barrier->getBarrier()->getTag(), tagOf("PKZ_Effect_18_3"));
    for (const char* crack : barrierCase.cracks) {
      bus()->dispatchMessageWithType(barrierCase.hitMessage, nullptr, nullptr);
      ASSERT_NE(barrier->getOverlay(), nullptr);
      EXPECT_EQ(barrier->getOverlay()->getTag(), tagOf(crack));
      EXPECT_EQ(barrier->getOverlay()->getParent(), barrier->getBarrier());
    }
    bus()->dispatchMessageWithType(barrierCase.hitMessage, nullptr, nullptr);
    ASSERT_NE(barrier->getBarrier(), nullptr);
    EXPECT_EQ(barrier->getBarrier()->getTag(), tagOf("PKZ_Effect_18_7"));
    bus()->dispatchMessageWithType(barrierCase.hitMessage, nullptr, nullptr);  // no longer heard
    EXPECT_EQ(barrier->getHits(), barrier->getDurability());
    wait(kLayoutTime + 0.05f);
    EXPECT_EQ(barrier->getBarrier(), nullptr);
    EXPECT_FALSE(hearsGameEnd(barrier.get()));
  }
}

TEST_F(SkillEffects, AMergedBarrierFliesToTheOtherSideAndHearsNoMoreHits) {
  request(kGlobalEffectBarriers, kBarrier3, {}, true);
  engine::Ref<BarriersEffect> barrier(ranBy<BarriersEffect>());
  ASSERT_NE(barrier, nullptr);
  wait(kLayoutTime + 0.05f);
  bus()->dispatchMessageWithType(kMsgBarrierSelfAnimationMerge, nullptr, nullptr);
  ASSERT_NE(barrier->getBarrier(), nullptr);
  EXPECT_EQ(barrier->getBarrier()->getTag(), tagOf("PKZ_Effect_18_11"));
  bus()->dispatchMessageWithType(kMsgAIBattleAttack, nullptr, nullptr);
  EXPECT_EQ(barrier->getOverlay(), nullptr);
  wait(0.25f);
  ASSERT_NE(barrier->getBarrier(), nullptr);
  EXPECT_EQ(barrier->getBarrier()->getTag(), tagOf("pkz_effect_68"));
  wait(kLayoutTime + 0.05f);
  EXPECT_EQ(barrier->getBarrier(), nullptr);
  EXPECT_FALSE(hearsGameEnd(barrier.get()));
}

TEST_F(SkillEffects, RebirthRunsOncePerLineAndTakesItsClockAwayAfterTheLast) {
  request(kGlobalEffectRebirth, kRebirth);
  EXPECT_EQ(functionalRuns(), 0);
  // Each line: the tick after 1 s, the 0.5 s sweep, then the line's own animation.
  wait(1.0f + 0.5f + kLayoutTime + 0.05f);
  EXPECT_EQ(functionalRuns(), 1);
  engine::Ref<RebirthEffect> rebirth(ranBy<RebirthEffect>());
  ASSERT_NE(rebirth, nullptr);
  engine::Ref<engine::Node> hand(rebirth->getHand());
  ASSERT_NE(hand, nullptr);
  wait(1.0f + 0.5f + kLayoutTime + 0.05f);
  EXPECT_EQ(functionalRuns(), 2);
  EXPECT_NE(hand->getParent(), nullptr);
  wait(1.1f);  // the third tick goes past the limit
  EXPECT_EQ(functionalRuns(), 2);
  EXPECT_EQ(hand->getParent(), nullptr);
  EXPECT_FALSE(
      engine::Director::getInstance()->getScheduler()->isScheduled(rebirth.get(), &RebirthEffect::update));
}

TEST_F(SkillEffects, ARebirthLineEndingAfterTheGameOnlyClearsItsAnimation) {
  request(kGlobalEffectRebirth, kRebirth);
  wait(1.0f + 0.5f + 0.1f);  // inside the first line's animation
  const size_t before = world->getChildren().size();
  endGame();
  wait(5.0f);
  EXPECT_EQ(functionalRuns(), 0);
  EXPECT_EQ(world->getChildren().size(), before - 1);
}

TEST_F(SkillEffects, TheTimeBombCountsDownOnItsFruitAndGoesOffAtItsCell) {
  draw(
      ". . . . . . .\n"
      ". . 3 . . . .");
  request(kGlobalEffectTimeBomb, kTimeBomb);
  auto* bomb = dynamic_cast<TimeBombEffect*>(ranBy<TimeBombEffect>());
  EXPECT_EQ(bomb, nullptr);  // nothing runs before the countdown ends
  GameEntity* fruit = board->tileAt(2, 0);
  ASSERT_NE(fruit, nullptr);
  const size_t bare = 0;
  EXPECT_GT(fruit->getChildren().size(), bare);
  wait(2.05f);
  EXPECT_EQ(functionalRuns(), 0);
  wait(1.0f);
  ASSERT_EQ(functionalRuns(), 1);
  auto* data = dynamic_cast<engine::Dictionary*>(runs->messages[0]->getData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(data->objectForKey("column"))->getValue(), 2);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(data->objectForKey("row"))->getValue(), 0);
  EXPECT_EQ(runs->count(kMsgPlayGlobalEffectComplete), 1);
}

TEST_F(SkillEffects, ATimeBombWhoseFruitWasClearedDoesNotGoOff) {
  draw("3 . . . . . .");
  request(kGlobalEffectTimeBomb, kTimeBomb);
  wait(1.5f);
  board->tileAt(0, 0)->state = kEntityStateHit;
  wait(2.0f);
  EXPECT_EQ(functionalRuns(), 0);
}

TEST_F(SkillEffects, ATimeBombOnABoardWithoutFruitShowsNothingAndOnlyEnds) {
  const size_t before = world->getChildren().size();
  request(kGlobalEffectTimeBomb, kTimeBomb);
  EXPECT_EQ(world->getChildren().size(), before);
  EXPECT_EQ(runs->count(kMsgPlayGlobalEffectComplete), 1);
  wait(4.0f);
  EXPECT_EQ(functionalRuns(), 0);
}

TEST_F(SkillEffects, TheCurseRunsItsFunctionalWhenItLiftsUnlessTheGameEndsFirst) {
  request(kGlobalEffectCrush, kCurse);
  wait(2 * kLayoutTime + 0.05f);  // the coconut falls and cracks: the curse look is on
  EXPECT_TRUE(world->isCurse());
  wait(2.0f);
  EXPECT_EQ(functionalRuns(), 1);
  EXPECT_FALSE(world->isCurse());

  runs->messages.clear();
  request(kGlobalEffectCrush, kCurse);
  wait(2 * kLayoutTime + 0.05f);
  endGame();
  wait(3.0f);
  EXPECT_EQ(functionalRuns(), 0);
  EXPECT_TRUE(world->isCurse());  // the effect leaves the look on; the board's end takes it away
}

TEST_F(SkillEffects, AFireballFacesItsTargetFlyingDownAndTheFunctionalRunsWhenItsFlamesEnd) {
  struct Flight {
    engine::Point target;
    float rotation;
  };
  for (const Flight& flight : {Flight{{187.5f, 262.5f}, 0}, Flight{{187.5f, 900}, 180}}) {
    runs->messages.clear();
    const size_t before = world->getChildren().size();
    request(kGlobalEffectPyroblast, kFireball, flight.target);
    ASSERT_EQ(world->getChildren().size(), before + 1);
    engine::Node* carrier = world->getChildren().back();
    ASSERT_EQ(carrier->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(carrier->getChildren()[0]->getRotation(), flight.rotation);
    EXPECT_FLOAT_EQ(carrier->getPosition().x, flight.target.x);
    wait(2.0f);
    EXPECT_EQ(functionalRuns(), 1);
    EXPECT_EQ(world->getChildren().size(), before);
  }
}

}  // namespace
}  // namespace kz
