// Clipping nodes cut their children to their rectangle; draw nodes fill their shapes.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "Engine/Render/ClippingRectNode.h"
#include "Engine/Render/DrawNode.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// Draws small node trees into an offscreen frame and checks them by counting pixels of one exact
// colour or probing single ones. Where leaks matter, counts come in pairs: one over the expected
// area and one over the whole frame, so a stray pixel fails the second. Tests edit the same nodes
// between draws, so each expectation depends on the edits above it.
constexpr Color4F kRedF{1, 0, 0, 1};
constexpr Color4F kGreenF{0, 1, 0, 1};
constexpr Color4F kWhiteF{1, 1, 1, 1};

Sprite* whiteSquare(float side) {
  return Sprite::createWithTexture(texture(solid(int(side), int(side), kWhite)));
}

TEST(ClippingRectNode, ClipsItsChildrenToItsRectangleAndNestedClipsIntersect) {
  OffscreenRenderer offscreen;
  Node* root = Node::create();
  ClippingRectNode* clip = ClippingRectNode::create(Size(50, 40));
  clip->setPosition(Point(100, 100));
  clip->addChild(whiteSquare(200));  // centred on the clip's corner, covering all of it
  root->addChild(clip);
  Sprite* after = whiteSquare(10);  // drawn after the clip: not clipped
  after->setPosition(Point(405, 405));
  root->addChild(after);

  Pixels frame = offscreen.draw(root);
  EXPECT_EQ(frame.count(100, 100, 150, 140, kWhite), 50 * 40);
  EXPECT_EQ(frame.count(0, 0, 640, 960, kWhite), 50 * 40 + 10 * 10);

  ClippingRectNode* inner = ClippingRectNode::create(Size(100, 100));
  // The position is in the outer clip's space, so inner spans x 125..225 and y 100..200 on the
  // frame. Only x 125..150, y 100..140 lies in both rectangles.
  inner->setPosition(Point(25, 0));
  inner->addChild(whiteSquare(400));
  clip->removeAllChildren();
  clip->addChild(inner);
  frame = offscreen.draw(root);
  EXPECT_EQ(frame.count(125, 100, 150, 140, kWhite), 25 * 40);
  EXPECT_EQ(frame.count(0, 0, 640, 960, kWhite), 25 * 40 + 10 * 10);

  // Only the outer clip is switched off; inner still cuts its 400-wide child to its own 100 x 100.
  clip->setClippingEnabled(false);
  frame = offscreen.draw(root);
  EXPECT_EQ(frame.count(125, 100, 225, 200, kWhite), 100 * 100);
}

TEST(DrawNode, FillsPolygonsDotsAndSegments) {
  OffscreenRenderer offscreen;
  DrawNode* shapes = DrawNode::create();
  const Point square[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
  shapes->drawPolygon(square, 4, kRedF, 0, kRedF);
  shapes->drawDot(Point(400, 400), 20, kGreenF);
  shapes->drawSegment(Point(100, 600), Point(300, 600), 5, kWhiteF);

  const Pixels frame = offscreen.draw(shapes);
  EXPECT_EQ(frame.count(100, 100, 200, 200, kRed), 100 * 100);
  EXPECT_EQ(frame.count(0, 0, 640, 960, kRed), 100 * 100);
  // A disc on a pixel grid has no exact count, so pi * 400, about 1257, is allowed 3 %, about 38
  // either way.
  const int dot = frame.count(370, 370, 430, 430, kGreen);
  EXPECT_NEAR(dot, std::numbers::pi * 20 * 20, 0.03 * std::numbers::pi * 20 * 20);
  EXPECT_EQ(frame.at(400, 400), kGreen);
  EXPECT_EQ(frame.at(423, 400), kBlack);
  // A thick segment with round ends: 10 wide along its length, reaching 5 beyond each end.
  EXPECT_EQ(frame.count(100, 595, 300, 605, kWhite), 200 * 10);
  // The cap reaches back to x 95: pixel 97 is inside it, 94 just outside.
  EXPECT_EQ(frame.at(97, 600), kWhite);
  EXPECT_EQ(frame.at(94, 600), kBlack);

  shapes->clear();
  EXPECT_EQ(offscreen.draw(shapes).count(0, 0, 640, 960, kBlack), 640 * 960);
}

TEST(DrawNode, TheNodesOpacityFadesItsShapesAndABorderFramesThePolygon) {
  OffscreenRenderer offscreen;
  DrawNode* shapes = DrawNode::create();
  const Point square[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
  shapes->drawPolygon(square, 4, Color4F{0, 0, 0, 0}, 4, kWhiteF);
  const Pixels frame = offscreen.draw(shapes);
  EXPECT_EQ(frame.at(150, 150), kBlack);  // no fill
  EXPECT_EQ(frame.at(150, 101), kWhite);  // the border covers 2 on each side of the edge
  // With a width of 4 the lower edge's border spans y 98..102, so row 97 is the first outside.
  EXPECT_EQ(frame.at(150, 97), kBlack);

  shapes->clear();
  shapes->drawPolygon(square, 4, kWhiteF, 0, kWhiteF);
  shapes->setOpacity(128);
  // The extra parentheses keep the macro from splitting the colour at its commas.
  EXPECT_PRED2(near, offscreen.draw(shapes).at(150, 150), (Color4B{128, 128, 128, 255}));
}

}  // namespace
}  // namespace engine::test
