// Frame animation on a sprite: which frame shows when, loops, and restoring the frame shown before.

#include <vector>

#include <gtest/gtest.h>

#include "Engine/Actions/Animation.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace engine {
namespace {

constexpr int kFrameSize = 4;
constexpr int kFrameCount = 3;
constexpr float kDelay = 0.1f;  // six frames of the director

class AnimationTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const int width = kFrameSize * (kFrameCount + 1);
    texture = Texture2D::createWithPixels(std::vector<uint8_t>(size_t(width * kFrameSize * 4), 255), width,
                                          kFrameSize);
    for (int index = 0; index <= kFrameCount; ++index) {
      frames.emplace_back(SpriteFrame::createWithTexture(
          texture, Rect(float(index * kFrameSize), 0, kFrameSize, kFrameSize)));
    }
    sprite = Sprite::createWithSpriteFrame(frames.back());  // the frame it shows before
    scene()->addChild(sprite);
  }
  Animation* animation(unsigned loops = 1) {
    return Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, kDelay, loops);
  }
  size_t shown() const {
    for (size_t index = 0; index < frames.size(); ++index) {
      if (sprite->isFrameDisplayed(frames[index])) return index;
    }
    return frames.size();
  }
  Ref<Texture2D> texture;
  std::vector<Ref<SpriteFrame>> frames;
  Sprite* sprite = nullptr;
};

TEST_F(AnimationTest, EachFrameShowsForItsDelay) {
  sprite->runAction(Animate::create(animation()));
  std::vector<size_t> seen;
  for (int frame = 0; frame < 1 + 18; ++frame) {
    step();
    seen.push_back(shown());
  }
  // seen[i] is i director frames into the animation.
  EXPECT_EQ(seen[0], 0u);
  EXPECT_EQ(seen[3], 0u);
  EXPECT_EQ(seen[9], 1u);
  EXPECT_EQ(seen[15], 2u);
  EXPECT_EQ(seen.back(), 2u);  // the animation ends on its last frame
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, LoopsAndRestoringTheOriginalFrame) {
  Animation* twice = animation(2);
  twice->setRestoreOriginalFrame(true);
  auto* animate = Animate::create(twice);
  EXPECT_NEAR(animate->getDuration(), 2 * kFrameCount * kDelay, 1e-5);
  sprite->runAction(animate);
  step(1 + 21);
  EXPECT_EQ(shown(), 0u);  // the second loop began
  step(15);
  EXPECT_EQ(shown(), size_t(kFrameCount));  // back to the frame from before
}

TEST_F(AnimationTest, RepeatedForEverKeepsCycling) {
  sprite->runAction(RepeatForever::create(Animate::create(animation())));
  step(1 + 18 + 9);
  EXPECT_EQ(shown(), 1u);
}

TEST_F(AnimationTest, OnANodeThatIsNoSpriteItIsAnAssertion) {
  Node* node = Node::create();
  scene()->addChild(node);
  test::ExpectLogged refused("not a sprite");
  node->runAction(Animate::create(animation()));
  step(2);
}

}  // namespace
}  // namespace engine
