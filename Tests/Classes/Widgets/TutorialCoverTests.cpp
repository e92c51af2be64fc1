// The tutorial cover lets touches through its holes only, by count in limited mode; the tips remove
// themselves after their lifetimes or animations.

#include <gtest/gtest.h>

#include "Classes/Widgets/CoverHole.h"
#include "Classes/Widgets/MoneyTip.h"
#include "Classes/Widgets/TipBox.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/LabelProtocol.h"
#include "Tests/Classes/Widgets/PopupTest.h"

namespace kz::test {
namespace {

class CoverTest : public PopupTest {
 protected:
  // A cover over the window with holes, on the front layer.
  CoverHole* cover(std::initializer_list<engine::Rect> holes) {
    CoverHole* made = CoverHole::create();
    made->setPosition(engine::Point(0, 0));
    // As large as the window, so a touch anywhere outside the holes meets the cover.
    made->setContentSize(director().getWinSize());
    for (const engine::Rect& hole : holes) made->setHole(hole);
    front()->addChild(made);
    step();
    return made;
  }
  void drag(engine::Point from, engine::Point to) {
    engine::TouchDispatcher* touches = director().getTouchDispatcher();
    // The fixed id 99 stays clear of those that tapAt counts up from 1.
    touches->touchBegan(99, from);
    touches->touchMoved(99, to);
    touches->touchEnded(99, to);
    step();
  }
};

// Spans 40 to 160 both ways. A 120 by 80 button centred at (100, 100) fits inside, so a tap on its
// middle is well within the hole.
const engine::Rect kLeftHole(40, 40, 120, 120);
const engine::Rect kRightHole(440, 40, 120, 120);

TEST_F(CoverTest, OnlyTouchesInAHoleReachWhatLiesBelow) {
  screenButton(engine::Point(100, 100));
  screenButton(engine::Point(320, 480));
  screenButton(engine::Point(500, 100));
  cover({kLeftHole, kRightHole});
  // The middle button lies under no hole. Its tap comes first, so a count of 0 shows that the
  // cover kept it.
  tapAt(engine::Point(320, 480));
  EXPECT_EQ(presses(), 0);
  tapAt(engine::Point(100, 100));
  tapAt(engine::Point(500, 100));
  EXPECT_EQ(presses(), 2);
}

TEST_F(CoverTest, LimitedPassesComeBackAfterAClaimedTouchMovesFarEnough) {
  screenButton(engine::Point(100, 100));
  CoverHole* limited = cover({kLeftHole});
  limited->limitPasses = true;
  // A budget of one: the first tap through the hole spends it, and the second is claimed by the
  // cover although it hits the same hole.
  limited->passCount = 1;
  tapAt(engine::Point(100, 100));
  EXPECT_EQ(presses(), 1);
  tapAt(engine::Point(100, 100));
  EXPECT_EQ(presses(), 1);
  EXPECT_EQ(limited->passCount, 0);

  // Moved 8 points: not enough. Then 9.
  drag(engine::Point(100, 100), engine::Point(108, 100));
  EXPECT_EQ(limited->passCount, 0);
  // The limit lies between the two drags: 8 points give nothing back and 9 restore one pass. The
  // drag itself presses no button, so the count goes from 1 to 2 only with the next tap.
  drag(engine::Point(100, 100), engine::Point(109, 100));
  EXPECT_EQ(limited->passCount, 1);
  tapAt(engine::Point(100, 100));
  EXPECT_EQ(presses(), 2);
}

TEST_F(CoverTest, AutoHideGoesAfterItsPasses) {
  CoverHole* hiding = cover({kLeftHole});
  hiding->autoHide = true;
  hiding->hidePasses = 2;
  // Holds the cover past its removal from the layer, so that its parent can still be read.
  engine::Ref<CoverHole> keep(hiding);
  tapAt(engine::Point(100, 100));
  // One pass of two is used and the cover is still there; the next one takes it away.
  EXPECT_EQ(hiding->getParent(), front());
  tapAt(engine::Point(100, 100));
  EXPECT_EQ(hiding->getParent(), nullptr);
}

TEST_F(PopupTest, ATipBoxStaysWithoutALifetimeAndGoesAfterOne) {
  // A lifetime of 0 means no limit: this box goes only when hide is called, while the other is
  // gone within 1.1 seconds.
  engine::Ref<TipBox> staying = TipBox::create(engine::Node::create(), engine::Node::create(), 0);
  engine::Ref<TipBox> going = TipBox::create(engine::Node::create(), engine::Node::create(), 1.0f);
  EXPECT_EQ(staying->getLabel()->getZOrder(), TipBox::kLabelZ);
  front()->addChild(staying);
  front()->addChild(going);
  staying->show();
  going->show();
  runFor(1.1f);
  EXPECT_EQ(staying->getParent(), front());
  EXPECT_EQ(going->getParent(), nullptr);
  staying->hide();
  // Checked without a step between: hide removes the box at once.
  EXPECT_EQ(staying->getParent(), nullptr);
}

TEST_F(PopupTest, AMoneyTipShowsItsTextOverTheSceneAndGoesWhenItsAnimationEnds) {
  MoneyTip::showMoneyTip("-300", engine::Point(320, 600));
  MoneyTip* tip = nullptr;
  // The call above gives the test no tip to hold, so it is looked up by type among the scene's
  // direct children.
  for (engine::Node* child : scene()->getChildren()) {
    if (auto* found = dynamic_cast<MoneyTip*>(child)) tip = found;
  }
  ASSERT_NE(tip, nullptr);
  engine::Ref<MoneyTip> keep(tip);
  EXPECT_EQ(tip->getZOrder(), MoneyTip::kZOrder);
  EXPECT_EQ(tip->getPosition(), engine::Point(320, 600));
  ASSERT_NE(tip->getLabel(), nullptr);
  EXPECT_EQ(tip->getLabel()->getString(), "-300");
  // Brackets the end of the animation: the tip is still there after 1 second and gone by 1.5.
  runFor(1.0f);
  EXPECT_EQ(tip->getParent(), scene());
  runFor(0.5f);
  EXPECT_EQ(tip->getParent(), nullptr);
}

}  // namespace
}  // namespace kz::test
