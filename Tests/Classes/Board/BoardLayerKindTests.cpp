// Telling a board layer from the other objects that the rules are handed as owners and layers: a board
// layer of any kind is one, with its pool, anything else is none, and so is a layer being taken down below
// its board-layer part.

#include <gtest/gtest.h>

#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Node.h"

namespace kz {
namespace {

class PlainWorld : public GameWorld {};

// Asks, as it goes, whether the node it was added to is still a board layer.
class Asker : public engine::Node {
 public:
  Asker(engine::Object* parent, int* asked, bool* wasBoardLayer)
      : parent_(parent), asked_(asked), wasBoardLayer_(wasBoardLayer) {}
  ~Asker() override {
    ++*asked_;
    *wasBoardLayer_ = GameWorld::boardLayerOf(parent_) != nullptr;
  }

 private:
  engine::Object* parent_;
  int* asked_;
  bool* wasBoardLayer_;
};

TEST(BoardLayerKind, BoardLayersAreTheirPoolsAndNothingElseIs) {
  engine::Ref<PlainWorld> world = engine::Ref<PlainWorld>::adopt(new PlainWorld());
  ASSERT_TRUE(world->init());
  engine::Object* asObject = world.get();
  EXPECT_EQ(GameWorld::boardLayerOf(asObject), world.get());
  EXPECT_EQ(GameWorld::boardLayerOf(static_cast<const engine::Object*>(asObject)), world.get());
  EXPECT_EQ(GameWorld::effectPoolOf(asObject), world->getEffectPool());
  EXPECT_NE(world->getEffectPool(), nullptr);

  engine::Ref<engine::Layer> layer = engine::Layer::create();
  engine::Ref<engine::Node> node = engine::Node::create();
  engine::Ref<engine::Object> call = engine::CallFunc::create(nullptr, nullptr);  // a kind of its own
  for (engine::Object* other :
       {static_cast<engine::Object*>(layer.get()), static_cast<engine::Object*>(node.get()), call.get(),
        static_cast<engine::Object*>(engine::Integer::create(3)), static_cast<engine::Object*>(nullptr)}) {
    EXPECT_EQ(GameWorld::boardLayerOf(other), nullptr);
    EXPECT_EQ(GameWorld::effectPoolOf(other), nullptr);
  }
  EXPECT_EQ(GameWorld::effectPoolOf(static_cast<const GameWorld*>(nullptr)), nullptr);
}

TEST(BoardLayerKind, ALayerTakenDownBelowItsBoardPartIsNone) {
  int asked = 0;
  bool wasBoardLayer = true;
  {
    engine::Ref<PlainWorld> world = engine::Ref<PlainWorld>::adopt(new PlainWorld());
    ASSERT_TRUE(world->init());
    world->addChild(engine::Ref<Asker>::adopt(new Asker(world.get(), &asked, &wasBoardLayer)).get());
  }
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(wasBoardLayer);
}

}  // namespace
}  // namespace kz
