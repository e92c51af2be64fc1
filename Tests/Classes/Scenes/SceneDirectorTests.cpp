// The switch through the loading scene: two frames for a direct switch, the hold until the data arrive, the
// loading scene's own animation, and switches asked for in states that would otherwise never end.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/LoadingScene.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Scene/Director.h"
#include "Tests/Classes/Scenes/SceneTest.h"

namespace kz {
namespace {

// Steps the switch through the loading scene frame by frame and checks which scene is on stage and
// what state the director reports. A test asks for a switch through switcher(), calls step() and
// reads loadingShown(), shown() and getState(), so the number of steps is itself part of what is
// checked. The usual path is loading scene, then target, then back to ready; a hold or a missing
// target keeps the loading scene up. The test scenes carry names so that shown() can tell them
// apart, and their destructors write to a shared static list.
std::vector<std::string>& gone() {
  static std::vector<std::string> names;
  return names;
}

// A scene that notes when it goes, by name.
class NamedScene : public BaseScene {
 public:
  static NamedScene* create(std::string name) {
    NamedScene* scene = engine::createAutoreleased<NamedScene>();
    scene->name = std::move(name);
    return scene;
  }
  ~NamedScene() override { gone().push_back(name); }
  std::string name;
};

// A scene with loading of its own to do: notes each call and whether the loading scene was up for it.
class PreparingScene : public NamedScene {
 public:
  static PreparingScene* create() {
    PreparingScene* scene = engine::createAutoreleased<PreparingScene>();
    scene->name = "battle";
    return scene;
  }
  // The running scene is looked up during the call itself, since a different one is on stage once
  // the switch is over. The count would give away a second preparation.
  bool prepare() override {
    ++prepared;
    underLoading = dynamic_cast<LoadingScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    return true;
  }
  int prepared = 0;
  bool underLoading = false;
};

class SceneDirectorTest : public test::SceneTest {
 protected:
  SceneDirector& switcher() { return *SceneDirector::sharedSceneDirector(); }
  bool loadingShown() const { return dynamic_cast<LoadingScene*>(scene()) != nullptr; }
  // Gives "" for a scene that is no NamedScene, the loading scene included.
  std::string shown() const {
    auto* named = dynamic_cast<NamedScene*>(scene());
    return named ? named->name : std::string();
  }
};

// Frame 1 brings the loading scene, frame 2 the target, and frame 3 takes the state from swapped
// to ready.
TEST_F(SceneDirectorTest, ADirectSwitchShowsTheLoadingSceneThenTheTargetTwoFramesLater) {
  switcher().replaceScene(NamedScene::create("menu"));
  step();
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateSwap);
  step();
  EXPECT_EQ(shown(), "menu");
  EXPECT_EQ(switcher().getTargetScene(), nullptr);
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateSwapped);
  step();
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateReady);
  step(5);
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateReady);  // unscheduled until the next switch
  EXPECT_EQ(shown(), "menu");
}

TEST_F(SceneDirectorTest, AScenePreparesOnceUnderTheLoadingSceneInAFrameOfItsOwnBeforeItEnters) {
  engine::Ref<PreparingScene> battle(PreparingScene::create());
  switcher().replaceScene(battle.get());
  step();
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(battle->prepared, 0);
  // Preparing takes this frame for itself, so the battle enters on the third step where a plain
  // target enters on the second.
  step();
  EXPECT_EQ(battle->prepared, 1);
  EXPECT_TRUE(battle->underLoading);
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateSwap);
  step();
  EXPECT_EQ(shown(), "battle");
  EXPECT_EQ(battle->prepared, 1);
  step(3);
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateReady);
}

TEST_F(SceneDirectorTest, OnlyTheLastOfTwoTargetsIsShown) {
  switcher().replaceScene(NamedScene::create("first"));
  switcher().replaceScene(NamedScene::create("second"));
  step();
  // The second call drops the first target before any frame has run, so it is destroyed without
  // ever entering.
  EXPECT_EQ(gone(), std::vector<std::string>{"first"});
  step();
  EXPECT_EQ(shown(), "second");
}

TEST_F(SceneDirectorTest, AHeldSwitchWaitsUntilItsDataHaveCome) {
  // Hold, target and start are set one by one, because replaceScene() swaps even when a hold is
  // on.
  switcher().setState(SceneDirector::kStateHold);
  switcher().setTargetScene(NamedScene::create("ranks"));
  switcher().setStart();
  step(30);
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateHold);
  UserModle().ShowRanklayer();  // the ranking reply has come
  step();
  EXPECT_TRUE(loadingShown());
  step();
  EXPECT_EQ(shown(), "ranks");
}

TEST_F(SceneDirectorTest, AStartWithoutATargetWaitsForOneAndNeverShowsNothing) {
  // With no target the state still goes to swap and stays there, so a target set later needs one
  // frame, not two.
  switcher().setStart();
  step(10);
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateSwap);
  switcher().setTargetScene(NamedScene::create("daily"));
  step();
  EXPECT_EQ(shown(), "daily");
}

TEST_F(SceneDirectorTest, ASwitchAskedForJustAfterASwapOrDuringAHoldStillHappens) {
  switcher().replaceScene(NamedScene::create("battle"));
  step(2);
  ASSERT_EQ(switcher().getState(), SceneDirector::kStateSwapped);
  // The swapped state lasts one frame; the new request must not be lost when that state runs out.
  switcher().replaceScene(NamedScene::create("result"));  // from the new scene's first frame
  step(2);
  EXPECT_EQ(shown(), "result");

  // Lets the state run down to ready, so that the hold below is set on an idle director.
  step(2);
  switcher().setState(SceneDirector::kStateHold);  // left over by a screen that never released it
  switcher().replaceScene(NamedScene::create("menu"));
  step(2);
  EXPECT_EQ(shown(), "menu");
}

TEST_F(SceneDirectorTest, TheLoadingScenePlaysItsSleepingAnimation) {
  // No target is given, so the loading scene stays up for the whole animation check.
  switcher().setStart();
  step();
  ASSERT_TRUE(loadingShown());
  auto* loading = static_cast<LoadingScene*>(scene());
  ASSERT_EQ(loading->getContentLayer()->getChildrenCount(), 1u);
  engine::Node* sleeping = loading->getContentLayer()->getChildren()[0];
  EXPECT_EQ(sleeping->getPosition(), engine::Point(0, 0));
  auto* timelines = dynamic_cast<engine::AnimationManager*>(sleeping->getUserObject());
  ASSERT_NE(timelines, nullptr);
  EXPECT_EQ(timelines->getRunningSequenceName(), "Default Timeline");
  runFor(5);  // it loops
  EXPECT_EQ(timelines->getRunningSequenceName(), "Default Timeline");
  EXPECT_EQ(loading->getBackgroundSprite(), nullptr);
}

TEST_F(SceneDirectorTest, StackingScenesIsNotPartOfTheGame) {
  switcher().runWithScene(NamedScene::create("a"));
  switcher().pushScene(NamedScene::create("b"));
  switcher().popScene();
  switcher().popToRootScene();
  step(3);
  // An empty name would also fit the loading scene; the ready state shows that no switch was
  // begun.
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(switcher().getState(), SceneDirector::kStateReady);
}

}  // namespace
}  // namespace kz
