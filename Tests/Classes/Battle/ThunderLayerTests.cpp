// The fruit dish's effect: a bar to each target grows for about a second and shrinks for about a second,
// then the targets still on the board explode, and the dispatcher and the dish's functional hear the end.

#include <filesystem>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Battle/ThunderLayer.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/ProgressTimer.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

// Plays the effect frame by frame over the built layouts and pictures, with the delayed messages
// switched on. The tile hooks and the delay manager are shared between tests, so TearDown has to
// undo what a test leaves there.
class ThunderLayerTest : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    files.copyBuilt(POMUPIKU_RESOURCE_DIR, {"ccb", "Picture"});
    DelayMessageManager::sharedDelayMessageManager()->start();
  }
  void TearDown() override {
    // The hooks hold lambdas that capture a test's locals by reference, and those locals are gone
    // by now. Left in place, a later explosion would reach dead variables.
    ThunderLayer::tileHooks() = {};
    DelayMessageManager::sharedDelayMessageManager()->stop();
    DelayMessageManager::sharedDelayMessageManager()->cleanup();
    ModleTest::TearDown();
  }
};

TEST_F(ThunderLayerTest, BarsGrowAndShrinkThenTheTargetsStillOnTheBoardExplode) {
  engine::Ref<engine::Node> board(engine::Node::create());
  scene()->addChild(board.get());
  engine::Ref<engine::Node> dish(engine::Node::create()), onBoard(engine::Node::create()),
      gone(engine::Node::create());
  board->addChild(dish.get());
  board->addChild(onBoard.get());
  auto* targets = engine::Set::create();
  targets->addObject(onBoard.get());
  // This target never gets a parent, so it plays a piece that is no longer on the board when the
  // bars finish; it must not turn up in exploded.
  targets->addObject(gone.get());
  auto* positions = engine::Array::create();
  // Three points for two targets: the bars run from the first point to the others. The first bar
  // joins (100, 100) and (300, 100), so it is centred at (200, 100).
  for (engine::Point at : {engine::Point(100, 100), engine::Point(300, 100), engine::Point(100, 400)}) {
    positions->addObject(CCPointValue::create(at));
  }
  std::vector<engine::Node*> exploded;
  engine::Ref<engine::Node> functional(engine::Node::create());
  ThunderLayer::tileHooks().fruitExplode = [&](engine::Node* tile) { exploded.push_back(tile); };
  ThunderLayer::tileHooks().functionalComponent = [&](engine::Node*) { return functional.get(); };

  ThunderLayer* layer = ThunderLayer::create();
  layer->setResult(targets);
  layer->setPositions(positions);
  layer->setTile(dish.get());
  layer->start();
  board->addChild(layer);
  layer->registerMessages();
  ASSERT_EQ(layer->getBars().size(), 2u);
  EXPECT_FLOAT_EQ(layer->getBars()[0]->getPercentage(), 0);
  EXPECT_EQ(layer->getBars()[0]->getPosition(), engine::Point(200, 100));
  // The end is told twice, so there are two listeners: one on the default manager's bus, one on
  // the object the functionalComponent hook returns.
  auto ended = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete},
                                         CCMessageManager::defaultManager()->getBusObject());
  auto told = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete}, functional.get());

  runFor(0.95f);
  EXPECT_TRUE(layer->isRunning());
  runFor(0.2f);
  EXPECT_FALSE(layer->isRunning());  // full, now shrinking
  EXPECT_GE(layer->getBars()[1]->getPercentage(), 90);
  {
    engine::test::OffscreenRenderer offscreen;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pomupiku-battle";
    std::filesystem::create_directories(folder);
    engine::test::writePicture((folder / "fruit-dish.png").string(), offscreen.draw(scene()).image());
  }
  runFor(0.8f);
  EXPECT_TRUE(exploded.empty());
  // After 1.95 seconds nothing has exploded yet. Stepping single frames stops on the very frame of
  // the explosion, so the next checks can show that the end message has not gone out by then; 30
  // frames is the limit.
  for (int frame = 0; frame < 30 && exploded.empty(); ++frame) step();
  EXPECT_EQ(exploded, std::vector<engine::Node*>{onBoard.get()});
  EXPECT_EQ(ended->count(kMsgPlaySpecialEffectComplete), 0);  // after a short display
  runFor(0.3f);
  ended->stop();
  told->stop();
  ASSERT_EQ(ended->count(kMsgPlaySpecialEffectComplete), 1);
  auto* data = dynamic_cast<engine::Dictionary*>(ended->messages[0]->getData());
  auto* objects = data ? dynamic_cast<engine::Array*>(data->objectForKey("effectObjects")) : nullptr;
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(objects->objectAtIndex(0), layer);
  EXPECT_EQ(told->count(kMsgPlaySpecialEffectComplete), 1);
  layer->removeFromParent();
}

TEST_F(ThunderLayerTest, TheBarAngleByQuadrant) {
  // The expected angles fit the direction from a to b, measured clockwise from pointing left with
  // y upwards: (0, 0) to (10, 0) points right and gives 180, (10, 10) to (0, 0) points down and
  // left and gives 315.
  for (const auto& [a, b, angle] : {std::tuple{engine::Point(10, 10), engine::Point(0, 0), 315.0f},
                                    {engine::Point(10, -10), engine::Point(0, 0), 45.0f},
                                    {engine::Point(0, 0), engine::Point(10, 10), 135.0f},
                                    {engine::Point(0, 0), engine::Point(10, 0), 180.0f}}) {
    EXPECT_NEAR(ThunderLayer::get(a, b), angle, 1e-3) << a.x << "," << a.y;
  }
}

}  // namespace
}  // namespace kz
