// Consecutive geometry with the same texture, program, blend and clip is one draw call; each change starts
// another.

#include <gtest/gtest.h>

#include "Engine/Render/ClippingRectNode.h"
#include "Engine/Render/DrawNode.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// Even, so that a row of two alternating textures holds the same number of each.
constexpr int kSprites = 12;

// Puts the first texture at even places and the second at odd ones; passing one texture twice
// gives an unbroken run. The centres lie 40 apart, from 20 to 460. Sprites 20 wide therefore
// neither touch nor leave the 640 wide picture, and pixel counts come out exact.
Node* row(Texture2D* first, Texture2D* second) {
  Node* root = Node::create();
  for (int i = 0; i < kSprites; ++i) {
    Sprite* sprite = Sprite::createWithTexture(i % 2 == 0 ? first : second);
    sprite->setPosition(Point(float(20 + 40 * i), 100));
    root->addChild(sprite);
  }
  return root;
}

TEST(Batching, SpritesOfOneTextureAreOneDrawCall) {
  OffscreenRenderer offscreen;
  Texture2D* red = texture(solid(20, 20, kRed));
  const Pixels frame = offscreen.draw(row(red, red));
  EXPECT_EQ(offscreen.renderer().stats().drawCalls, 1u);
  EXPECT_EQ(offscreen.renderer().stats().quads, unsigned(kSprites));
  // 12 sprites of 400 pixels each are 4800; a quad lost in the batch would lower the count.
  EXPECT_EQ(frame.count(0, 0, 640, 960, kRed), kSprites * 20 * 20);
}

TEST(Batching, AlternatingTexturesAreOneDrawCallEach) {
  OffscreenRenderer offscreen;
  const Pixels frame = offscreen.draw(row(texture(solid(20, 20, kRed)), texture(solid(20, 20, kGreen))));
  // Every sprite differs in texture from the one before, so nothing can be merged although there
  // are just two textures.
  EXPECT_EQ(offscreen.renderer().stats().drawCalls, unsigned(kSprites));
  EXPECT_EQ(frame.count(0, 0, 640, 960, kGreen), kSprites / 2 * 20 * 20);
}

TEST(Batching, ABlendAClipOrAShapeInTheMiddleSplitsTheRun) {
  OffscreenRenderer offscreen;
  Texture2D* red = texture(solid(20, 20, kRed));
  // The changes are plain function pointers, whose lambdas cannot capture, so the texture is
  // handed in.
  struct Case {
    const char* name;
    void (*change)(Node& root, Texture2D* red);
    unsigned drawCalls;
  } cases[] = {
      {"additive sprite",
       [](Node& root, Texture2D*) {
         // Sprite 5 splits the row into 0 to 4, itself, and 6 to 11: three runs.
         static_cast<Sprite*>(root.getChildren()[5])->setBlendFunc(kBlendAdditive);
       },
       3},
      {"clipped sprite",
       [](Node& root, Texture2D* red) {
         // The clip spans the whole picture and cuts nothing off, yet the row, the sprite inside
         // and the one after it stay three calls.
         ClippingRectNode* clip = ClippingRectNode::create(Size(640, 960));
         Sprite* inside = Sprite::createWithTexture(red);
         clip->addChild(inside);
         root.addChild(clip);
         root.addChild(Sprite::createWithTexture(red));
       },
       3},
      {"empty clip",
       [](Node& root, Texture2D* red) {
         // Nothing is drawn inside this clip, so the sprite after it still joins the row.
         root.addChild(ClippingRectNode::create(Size(10, 10)));
         root.addChild(Sprite::createWithTexture(red));
       },
       1},
      {"shape",
       [](Node& root, Texture2D* red) {
         DrawNode* shape = DrawNode::create();
         shape->drawDot(Point(300, 300), 10, Color4F{0, 0, 1, 1});
         root.addChild(shape);
         root.addChild(Sprite::createWithTexture(red));
       },
       3},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The changes alter the tree, so each case starts from a fresh row. The renderer is shared,
    // and its counts cover just the latest draw.
    Node* root = row(red, red);
    each.change(*root, red);
    offscreen.draw(root);
    EXPECT_EQ(offscreen.renderer().stats().drawCalls, each.drawCalls);
  }
}

}  // namespace
}  // namespace engine::test
