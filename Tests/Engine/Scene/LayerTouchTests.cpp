// The layer's side of touch: off by default, registered on entering and taken back on exit, at the priority
// it was given before or after entering.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Layer.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace engine {
namespace {

constexpr Point kTap{320, 480};

// Claims every touch and writes its name for each one that begins.
class TapLayer : public Layer {
 public:
  static TapLayer* create(std::vector<std::string>* taps, std::string name) {
    auto* layer = createAutoreleased<TapLayer>();
    layer->taps_ = taps;
    layer->name_ = std::move(name);
    return layer;
  }
  bool onTouchBegan(Touch* touch, Event* event) override {
    taps_->push_back(name_);
    return Layer::onTouchBegan(touch, event);
  }

 private:
  std::vector<std::string>* taps_ = nullptr;
  std::string name_;
};

class LayerTouchTest : public test::EngineTest {
 protected:
  TouchDispatcher& touches() { return *director().getTouchDispatcher(); }
  void tap() {
    static int id = 0;
    ++id;
    touches().touchBegan(id, kTap);
    touches().touchEnded(id, kTap);
  }
  std::vector<std::string> taps;
};

TEST_F(LayerTouchTest, TouchesAreOffUntilAskedFor) {
  TapLayer* layer = TapLayer::create(&taps, "dialog");
  scene()->addChild(layer);
  EXPECT_FALSE(touches().isRegistered(layer));
  tap();
  EXPECT_TRUE(taps.empty());
  layer->setTouchEnabled(true);
  EXPECT_TRUE(touches().isRegistered(layer));
  tap();
  layer->setTouchEnabled(false);
  EXPECT_FALSE(touches().isRegistered(layer));
  tap();
  EXPECT_EQ(taps, std::vector<std::string>{"dialog"});
}

TEST_F(LayerTouchTest, EnabledLayerRegistersOnEnteringAndLeavesOnExit) {
  Ref<TapLayer> layer = TapLayer::create(&taps, "splash");
  layer->setTouchEnabled(true);
  EXPECT_FALSE(touches().isRegistered(layer));  // not yet in the scene
  scene()->addChild(layer);
  EXPECT_TRUE(touches().isRegistered(layer));
  layer->removeFromParentAndCleanup(false);
  EXPECT_FALSE(touches().isRegistered(layer));
  tap();
  EXPECT_TRUE(taps.empty());
  scene()->addChild(layer);  // taken out and put back: takes touches again
  tap();
  EXPECT_EQ(taps, std::vector<std::string>{"splash"});
}

TEST_F(LayerTouchTest, PriorityGivenBeforeOrAfterEnteringDecidesWhoIsAskedFirst) {
  TapLayer* board = TapLayer::create(&taps, "board");
  TapLayer* popup = TapLayer::create(&taps, "popup");
  board->setTouchEnabled(true);
  popup->setTouchPriority(-128);  // before entering
  popup->setTouchEnabled(true);
  scene()->addChild(popup);
  scene()->addChild(board);
  tap();
  EXPECT_EQ(taps, std::vector<std::string>{"popup"});  // it swallows

  taps.clear();
  board->setTouchPriority(-900);  // a live layer is registered again at its new priority
  tap();
  EXPECT_EQ(taps, std::vector<std::string>{"board"});
  EXPECT_EQ(board->getTouchPriority(), -900);
}

TEST_F(LayerTouchTest, LayerThatDoesNotSwallowLetsTheTouchGoOn) {
  TapLayer* cover = TapLayer::create(&taps, "cover");
  TapLayer* board = TapLayer::create(&taps, "board");
  cover->setSwallowsTouches(false);
  cover->setTouchPriority(-1998);
  cover->setTouchEnabled(true);
  board->setTouchEnabled(true);
  scene()->addChild(board);
  scene()->addChild(cover);
  tap();
  EXPECT_EQ(taps, (std::vector<std::string>{"cover", "board"}));
}

TEST_F(LayerTouchTest, SceneSwitchTakesBackTheOldScenesRegistrations) {
  Ref<TapLayer> layer = TapLayer::create(&taps, "old");
  layer->setTouchEnabled(true);
  scene()->addChild(layer);
  director().replaceScene(Scene::create());
  step();
  EXPECT_FALSE(touches().isRegistered(layer));
}

}  // namespace
}  // namespace engine
