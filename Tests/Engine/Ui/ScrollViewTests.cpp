/*
 * Checks how a ScrollView turns drags, set offsets and zoom into a container position, and how it
 * clips what it draws. The offset is the container's position within the view: it is limited to a
 * range that follows from the view size, content size and scale, and changes to it are reported to
 * the Watcher. Drawing is checked by visiting the scene with a renderer that records clips and
 * draws in one log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render/Renderer.h"
#include "Engine/Ui/ScrollView.h"
#include "Tests/Engine/Ui/UiTest.h"

namespace engine::test {
namespace {

// The view covers 100 to 300 on both axes. Content 600 high in a view 200 high gives a vertical
// offset range from 200 - 600 = -400 up to 0.
constexpr Point kViewAt{100, 100};
constexpr Size kView{200, 200};
constexpr Size kContent{200, 600};

class Watcher : public ScrollViewDelegate {
 public:
  void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
  void scrollViewDidZoom(ScrollView*) override { ++zoomed; }
  int scrolled = 0, zoomed = 0;
};

class ScrollViewTest : public UiTest {
 protected:
  ScrollView* addView(ScrollViewDirection direction = ScrollViewDirection::kVertical) {
    ScrollView* view = ScrollView::create(kView);
    view->setDirection(direction);
    // The size goes to the container; the view keeps the size given to create().
    view->setContentSize(kContent);
    view->setPosition(kViewAt);
    view->setDelegate(&watcher);
    scene()->addChild(view);
    return view;
  }
  static Point middle() { return kViewAt + Point(kView.width / 2, kView.height / 2); }

  Watcher watcher;
};

TEST_F(ScrollViewTest, ClaimsTouchesInItsFrameWithoutSwallowingThem) {
  CatchAll* beneath = CatchAll::create(0);
  scene()->addChild(beneath);
  ScrollView* view = addView();
  const Point start = view->getContentOffset();

  drag(middle(), middle() + Point(30, 60));
  // The drag moves 30 across and 60 up, and only the 60 reaches the offset.
  EXPECT_EQ(view->getContentOffset(), start + Point(0, 60)) << "a vertical view moves only up and down";
  EXPECT_EQ(beneath->began, 1);
  EXPECT_GT(watcher.scrolled, 0);

  view->setContentOffset(start);
  // Runs from (90, 90) to (90, 190), so it stays left of the view's edge at x = 100 and only the
  // node beneath counts it.
  drag(kViewAt - Point(10, 10), kViewAt + Point(-10, 90));  // beside the view
  EXPECT_EQ(view->getContentOffset(), start);
  EXPECT_EQ(beneath->began, 2);
}

TEST_F(ScrollViewTest, DirectionsLimitTheDrag) {
  const struct {
    ScrollViewDirection direction;
    // The part of the (-40, 40) drag that this direction lets through.
    Point moved;
  } cases[] = {
      {ScrollViewDirection::kHorizontal, {-40, 0}},
      {ScrollViewDirection::kVertical, {0, 40}},
      {ScrollViewDirection::kBoth, {-40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.direction));
    // A view left from the previous case would lie in the same place and take the same drag.
    scene()->removeAllChildren();
    ScrollView* view = addView(c.direction);
    // Content of 600 by 600 gives both axes a range of -400 to 0. Starting at -100, a drag of 40
    // ends at -140 or -60, so the limits do not hide the effect of the direction.
    view->setContentSize({600, 600});
    view->setContentOffset({-100, -100});
    view->setBounceable(false);
    drag(middle(), middle() + Point(-40, 40));
    EXPECT_EQ(view->getContentOffset(), Point(-100, -100) + c.moved);
  }
}

TEST_F(ScrollViewTest, ChildrenGoIntoItsReplaceableContainer) {
  ScrollView* view = addView();
  Node* label = Node::create();
  view->addChild(label, 3, 9);
  EXPECT_EQ(label->getParent(), view->getContainer());
  EXPECT_EQ(view->getContainer()->getChildByTag(9), label);
  EXPECT_EQ(view->getContainer()->getContentSize(), kContent);
  EXPECT_EQ(view->getContentSize(), kContent);

  // Holds a reference, since the view drops its own when the container is replaced and the old
  // node is still examined afterwards.
  Ref<Node> old = view->getContainer();
  Node* replacement = Node::create();
  replacement->setContentSize({200, 50});
  view->setContainer(replacement);
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(replacement->getParent(), view);
  EXPECT_EQ(view->getContentOffset(), Point());
  EXPECT_EQ(view->getContentSize(), Size(200, 50));
  // Shorter than the view: the smallest offset exceeds the largest, and the content sits at the top.
  EXPECT_EQ(view->minContainerOffset(), Point(0, 150));
  // The smallest offset is 200 - 50 = 150 and the largest is 0. With the range inverted the
  // smallest wins, so -30 becomes 150.
  view->setContentOffset(Point(0, -30));
  EXPECT_EQ(view->getContentOffset(), Point(0, 150));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetArrivesOverAFewFrames) {
  ScrollView* view = addView();
  // -400 + 100 = -300, which lies inside the range.
  const Point target = view->minContainerOffset() + Point(0, 100);
  view->setContentOffset(target, true);
  // The animated call must not jump there at once; the offset moves as frames run.
  EXPECT_NE(view->getContentOffset(), target);
  runFor(0.2f);
  EXPECT_EQ(view->getContentOffset(), target);
  // More than two reports show that the steps in between were announced, not just the arrival.
  EXPECT_GT(watcher.scrolled, 2);

  // Out of range is brought into it.
  view->setContentOffset(Point(0, 1000), true);
  runFor(0.2f);
  EXPECT_EQ(view->getContentOffset(), view->maxContainerOffset());
}

TEST_F(ScrollViewTest, ZoomScalesTheContainerAndItsRange) {
  ScrollView* view = addView();
  view->setZoomScale(2);
  EXPECT_EQ(watcher.zoomed, 1);
  EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
  // At scale 2 the content measures 400 by 1200, so the smallest offset is (200 - 400, 200 - 1200)
  // = (-200, -1000).
  EXPECT_EQ(view->minContainerOffset(),
            Point(kView.width - kContent.width * 2, kView.height - kContent.height * 2));
}

// Records the order of clips and drawing.
class RecordingRenderer : public Renderer {
 public:
  void addQuads(Texture2D*, Program*, BlendFunc, std::span<const Quad>) override {}
  void addTriangles(Texture2D*, Program*, BlendFunc, std::span<const Vertex>) override {}
  void pushClip(const Rect& rect) override {
    log.push_back("clip");
    clips.push_back(rect);
  }
  void popClip() override { log.push_back("unclip"); }
  void beginFrame() override {}
  void endFrame() override {}
  const RenderStats& stats() const override { return stats_; }

  std::vector<std::string> log;
  std::vector<Rect> clips;

 private:
  RenderStats stats_;
};

class DrawProbe : public Node {
 public:
  static DrawProbe* create() { return createAutoreleased<DrawProbe>(); }
  void draw(Renderer& renderer, const Transform&) override {
    // The cast holds only because the test visits the scene with a RecordingRenderer; a probe
    // drawn by any other renderer would break it.
    static_cast<RecordingRenderer&>(renderer).log.push_back("draw");
  }
};

TEST_F(ScrollViewTest, ClipsWhatItDrawsToTheView) {
  ScrollView* view = addView();
  view->addChild(DrawProbe::create());
  RecordingRenderer renderer;
  scene()->visit(renderer, Transform(1));
  // The order matters: the child must draw after the clip is pushed, and the clip must be popped
  // so that it does not reach later siblings.
  EXPECT_EQ(renderer.log, (std::vector<std::string>{"clip", "draw", "unclip"}));
  ASSERT_EQ(renderer.clips.size(), 1u);
  EXPECT_EQ(renderer.clips[0], Rect(kViewAt, kView));
}

}  // namespace
}  // namespace engine::test
