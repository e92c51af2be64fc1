// The scene base: its three layers, what entering and leaving do, the background by game mode, the default
// layout library, and the level-up popup shown at once or after the battle result.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Popups/LevelUpRewardLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Scenes/SceneTest.h"

namespace kz {
namespace {

// Puts real scenes on the director's stage, sends them messages through the message manager and
// checks what their layers then hold. A test creates a scene, run() swaps it in and steps one
// frame so that it enters, post() delivers a level-up, and popup() and goldShown() read the result
// off the front layer. A scene must have entered before post(), because it registers for messages
// on entry and drops out again on exit. Tests that touch the user or battle model call
// makeModles() first. JournalScene's hooks write to one static list, emptied before each test and
// compared whole.
std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}

// Writes down the load and unload hooks in the order the base calls them, each with the state it
// found, so a hook that moves to the wrong side of a state change alters the text and fails the
// comparison.
class JournalScene : public BaseScene {
 public:
  static JournalScene* create() { return engine::createAutoreleased<JournalScene>(); }
  void loadLayer() override {
    journal().push_back(std::string("load ") + (isLayerLoaded() ? "loaded" : "not loaded"));
    BaseScene::loadLayer();
  }
  void layerDidLoad() override { journal().push_back(isLayerLoaded() ? "did load" : "did load early"); }
  // The child count separates the two unload hooks: here the children are still in place, in
  // layerDidUnload they are gone.
  void layerWillUnload() override {
    journal().push_back("will unload " + std::to_string(getChildrenCount()));
  }
  void layerDidUnload() override { journal().push_back("did unload " + std::to_string(getChildrenCount())); }
};

class BaseSceneTest : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The list is static and outlives a test, so entries of an earlier test in the same process
    // would otherwise come first.
    journal().clear();
    // The level-up popup as the game shows it.
    for (const char* file :
         {"ccb/UI/LevelUP.ccbi", "Picture/PNG/UI/DialogPanel.png", "Picture/PNG/UI/TitleRibbon.png",
          "Picture/PNG/UI/ButtonPink.png", "Picture/PNG/UI/ButtonGreen.png", "Picture/PNG/UI/Sparkle.png",
          "Picture/PNG/UI/LevelUpBurst.png", "Picture/PNG/UI/icon_MONEY.png",
          "Picture/PNG/UI/nengliang1.png"}) {
      copyBuilt(file);
    }
  }
  // Runs the scene as the director's scene from the next frame.
  template <typename T>
  T* run(T* scene) {
    // The director swaps scenes at a frame, so without the step the scene would not have entered,
    // and the scene before it would not have left.
    director().replaceScene(scene);
    step();
    return scene;
  }
  // The message of a level-up that brings that much gold (none at 0).
  static engine::Dictionary* levelUp(int level, int exp, int gold = 500) {
    auto* data = engine::Dictionary::create();
    auto* rewards = engine::Array::create();
    // With gold 0 the list stays empty but is still sent under "Rewards", so the popup meets an
    // empty array and not a missing key.
    if (gold > 0) {
      auto* reward = engine::Dictionary::create();
      reward->setObject(engine::Integer::create(LevelUpRewardLayer::kRewardGold), "Type");
      reward->setObject(engine::Integer::create(1), "Value");
      reward->setObject(engine::Integer::create(gold), "Number");
      rewards->addObject(reward);
    }
    data->setObject(rewards, "Rewards");
    data->setObject(engine::Integer::create(level), "level");
    data->setObject(engine::Integer::create(exp), "exp");
    return data;
  }
  // Tests look for the popup straight after this call, with no step between, so they count on the
  // message being handled before dispatch returns.
  static void post(unsigned type, engine::Object* data = nullptr) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(type, nullptr, nullptr, data);
  }
  UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }
  LevelUpRewardLayer* popup(BaseScene* scene) {
    return dynamic_cast<LevelUpRewardLayer*>(
        scene->getFrontLayer()->getChildByTag(BaseScene::kLevelUpPopupTag));
  }
  // The gold the popup shows, "" while it shows none.
  static std::string goldShown(LevelUpRewardLayer* popup) {
    engine::Node* label =
        popup->getChildByTag(LevelUpRewardLayer::kPanel)->getChildByTag(LevelUpRewardLayer::kGoldLabel);
    auto* text = dynamic_cast<engine::LabelProtocol*>(label);
    // A missing label gives a null text, so the test stops there and isVisible() is not called on
    // a null node.
    return text && label->isVisible() ? text->getString() : "";
  }
};

// The scene is never run here, so the layers have to exist from creation on while loading waits
// for entry. Comparing the whole child list fails on a fourth child as well as on a wrong order.
TEST_F(BaseSceneTest, HasThreeLayersInDrawingOrder) {
  BaseScene* scene = engine::createAutoreleased<BaseScene>();
  ASSERT_NE(scene, nullptr);
  const std::vector<engine::Node*> expected = {scene->getBackgroundLayer(), scene->getContentLayer(),
                                               scene->getFrontLayer()};
  EXPECT_EQ(scene->getChildren(), expected);
  EXPECT_EQ(scene->getBackgroundLayer()->getAnchorPoint(), engine::Point(0, 0));
  EXPECT_EQ(scene->getContentLayer()->getAnchorPoint(), engine::Point(0, 0));
  EXPECT_FALSE(scene->isLayerLoaded());
}

TEST_F(BaseSceneTest, LoadsOnEntryAndLetsEverythingGoOnExit) {
  JournalScene* scene = run(JournalScene::create());
  EXPECT_TRUE(scene->isLayerLoaded());
  ASSERT_NE(scene->getLayer(0), nullptr);  // the default content
  // The three layers and the default content.
  EXPECT_EQ(scene->getChildrenCount(), 4u);
  EXPECT_TRUE(CCMessageManager::defaultManager()->isRegisterReceiver(scene, kMsgPlayerLevelUp, nullptr,
                                                                     &BaseScene::getMessageByLevelUp, scene));

  // Without this reference the scene would be destroyed once the director lets it go, and the
  // checks after its exit would read a dead object.
  engine::Ref<JournalScene> kept(scene);
  run(engine::Scene::create());
  EXPECT_FALSE(kept->isLayerLoaded());
  EXPECT_EQ(kept->getChildrenCount(), 0u);
  EXPECT_NE(kept->getFrontLayer(), nullptr);  // kept for the scene's life
  EXPECT_FALSE(CCMessageManager::defaultManager()->isRegisterReceiver(kept, kMsgPlayerLevelUp, nullptr,
                                                                      &BaseScene::getMessageByLevelUp, kept));
  // One entry and one exit: the flag is off when loading starts and on by layerDidLoad, all 4
  // children are there before unloading and 0 after.
  const std::vector<std::string> expected = {"load not loaded", "did load", "will unload 4", "did unload 0"};
  EXPECT_EQ(journal(), expected);
}

TEST_F(BaseSceneTest, WidgetsFloatOnTheRunningScenesLayers) {
  engine::Scene* plain = run(engine::Scene::create());
  EXPECT_EQ(runningFrontLayer(), plain);  // a scene of the engine's own serves itself
  BaseScene* scene = run(engine::createAutoreleased<BaseScene>());
  EXPECT_EQ(runningFrontLayer(), scene->getFrontLayer());
  EXPECT_EQ(runningContentLayer(), scene->getContentLayer());
}

TEST_F(BaseSceneTest, TheBackgroundIsTheNightOrchardOnlyInTheLadder) {
  makeModles();
  BattleModle* battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
  const std::pair<int, const char*> modes[] = {{kGameModeNone, "BG.png"},
                                               {kGameModePvp, "BG.png"},
                                               {kGameModeLadder, "BlackBG.png"},
                                               {kGameModeLadderNext, "BlackBG.png"},
                                               {kGameModeLadderBattle, "BlackBG.png"},
                                               {kGameModeLocal, "BG.png"}};
  for (const auto& [mode, picture] : modes) {
    battle->gameMode = mode;
    // A new scene for each mode, and never entered: createBackground() is called by hand, after
    // the mode it depends on is set.
    BaseScene* scene = engine::createAutoreleased<BaseScene>();
    scene->createBackground();
    ASSERT_NE(scene->getBackgroundSprite(), nullptr);
    EXPECT_EQ(scene->getBackgroundSprite()->getParent(), scene->getBackgroundLayer());
    EXPECT_EQ(scene->getBackgroundSprite()->getPosition(), engine::Point(320, 480));
    EXPECT_TRUE(scene->getBackgroundSprite()->getTexture()->getPath().ends_with(picture)) << mode;
  }
}

TEST_F(BaseSceneTest, TheDefaultLibraryKnowsTheLevelBadgeAndTheInformationBar) {
  engine::NodeLoaderLibrary* library = BaseScene::getDefaultLoaderLibrary();
  EXPECT_NE(library->getNodeLoader("LevelWidget"), nullptr);
  EXPECT_NE(library->getNodeLoader("Sprite"), nullptr);
  EXPECT_NE(library->getNodeLoader("TileInfoLayer"), nullptr);
}

TEST_F(BaseSceneTest, ALevelUpShowsAtOnceWhenNoBattleResultIsUp) {
  makeModles();
  user()->loginCount = 3;
  BaseScene* scene = run(engine::createAutoreleased<BaseScene>());
  post(kMsgPlayerLevelUp, levelUp(7, 1200));
  LevelUpRewardLayer* shown = popup(scene);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getZOrder(), BaseScene::kLevelUpPopupZOrder);
  EXPECT_EQ(shown->getLevel(), 7);
  EXPECT_EQ(shown->getExp(), 1200);
  EXPECT_EQ(goldShown(shown), "*500");  // the rewards reached it
  EXPECT_EQ(shown->getLoginStamp(), 3);
  EXPECT_EQ(user()->levelUpState, 2);  // stays: nobody closes a result dialog here
}

TEST_F(BaseSceneTest, ALevelUpDuringABattleResultWaitsForItToClose) {
  makeModles();
  // State 1 stands for a battle result on screen: the level-up is then kept without a popup and
  // the state moves on to 2.
  user()->levelUpState = 1;
  BaseScene* scene = run(engine::createAutoreleased<BaseScene>());
  post(kMsgPlayerLevelUp, levelUp(4, 100));
  EXPECT_EQ(popup(scene), nullptr);
  EXPECT_EQ(user()->levelUpState, 2);
  // Changed after the level-up came in but before it is shown: a stamp of 9 proves that the count
  // is read at showing time.
  user()->loginCount = 9;
  // This message carries no data, so level 4 and 100 exp can come from the kept message alone.
  post(kMsgGameOverLevelUp);
  ASSERT_NE(popup(scene), nullptr);
  EXPECT_EQ(popup(scene)->getLevel(), 4);
  EXPECT_EQ(popup(scene)->getExp(), 100);
  EXPECT_EQ(popup(scene)->getLoginStamp(), 9);
}

TEST_F(BaseSceneTest, ASecondLevelUpReplacesTheKeptOne) {
  makeModles();
  user()->levelUpState = 1;
  BaseScene* scene = run(engine::createAutoreleased<BaseScene>());
  post(kMsgPlayerLevelUp, levelUp(4, 100));
  post(kMsgPlayerLevelUp, levelUp(5, 300));  // the state is 2 by now: shown at once
  // The second message was stored over the first, so the kept data say level 5 and level 4 is not
  // shown.
  auto* kept = dynamic_cast<engine::Dictionary*>(scene->getLevelUpMessage()->getData());
  EXPECT_EQ(dynamic_cast<engine::Integer*>(kept->objectForKey("level"))->getValue(), 5);
  ASSERT_NE(popup(scene), nullptr);
  EXPECT_EQ(popup(scene)->getLevel(), 5);
  EXPECT_EQ(popup(scene)->getExp(), 300);
}

TEST_F(BaseSceneTest, TheLevelUpLayoutHoldsThePartsThePopupFills) {
  makeModles();
  BaseScene* scene = run(engine::createAutoreleased<BaseScene>());
  // No gold is sent, so the reward parts checked below must be in the layout but hidden.
  post(kMsgPlayerLevelUp, levelUp(12, 4000, 0));
  LevelUpRewardLayer* shown = popup(scene);
  ASSERT_NE(shown, nullptr);
  engine::Node* level = shown->getChildByTag(101);
  engine::Node* panel = shown->getChildByTag(102);
  ASSERT_TRUE(level && panel);
  EXPECT_NE(dynamic_cast<engine::LabelProtocol*>(level->getChildByTag(301)), nullptr);
  for (int button : {105, 203})
    EXPECT_NE(dynamic_cast<engine::ControlButton*>(panel->getChildByTag(button)), nullptr);
  for (int hidden : {21, 22, 201, 202}) {
    ASSERT_NE(panel->getChildByTag(hidden), nullptr) << hidden;
    EXPECT_FALSE(panel->getChildByTag(hidden)->isVisible()) << hidden;
  }
  EXPECT_NE(dynamic_cast<engine::LabelProtocol*>(panel->getChildByTag(201)), nullptr);
  EXPECT_NE(dynamic_cast<engine::LabelProtocol*>(panel->getChildByTag(202)), nullptr);
}

TEST_F(BaseSceneTest, NothingIsShownWithoutALevelUpOrOffTheStage) {
  makeModles();
  BaseScene* scene = run(engine::createAutoreleased<BaseScene>());
  // Neither a direct call nor the closing message may add anything while no level-up has been
  // kept.
  scene->Toshow(1);
  post(kMsgGameOverLevelUp);
  EXPECT_EQ(scene->getFrontLayer()->getChildrenCount(), 0u);

  // A scene that is not running is not registered, so it shows nothing.
  BaseScene* waiting = engine::createAutoreleased<BaseScene>();
  post(kMsgPlayerLevelUp, levelUp(2, 10));
  EXPECT_EQ(waiting->getLevelUpMessage(), nullptr);
  // The running scene did get the message, so the null above is not due to a message that went
  // nowhere.
  EXPECT_NE(scene->getLevelUpMessage(), nullptr);
}

}  // namespace
}  // namespace kz
