/*
 * Sends touches to a Menu lying over a CatchAll node, and calls menu items directly to check how
 * they look and when they fire. A touch on an enabled item stops at the menu and calls the shared
 * Target; any other touch falls through and is counted beneath. The Target records its calls
 * across a whole test, so some steps clear it before counting again.
 */
#include <gtest/gtest.h>

#include "Engine/Render/LabelTTF.h"
#include "Engine/Ui/Menu.h"
#include "Tests/Engine/Ui/UiTest.h"

namespace engine::test {
namespace {

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    target = Ref<Target>::adopt(new Target());
  }
  // Returns the item so that a test can create, place and keep it in one expression.
  MenuItem* addItem(Menu* menu, MenuItem* item, Point at) {
    item->setPosition(at);
    menu->addChild(item);
    return item;
  }
  Ref<Target> target;
};

TEST_F(MenuTest, TextItemsAnswerTapsWithThemselvesAsSender) {
  CatchAll* beneath = CatchAll::create(0);
  scene()->addChild(beneath);
  Menu* menu = Menu::create();
  // With the menu at the origin, item positions double as the points to tap.
  menu->setPosition(Point());
  scene()->addChild(menu, 1);
  MenuItem* conn = addItem(menu, MenuItemFont::create("conn", target, &Target::pressed), {20, 20});
  MenuItem* play = addItem(menu, MenuItemFont::create("play", target, &Target::pressed), {180, 20});
  // The label must have a size, or the taps below would have nothing to hit.
  ASSERT_GT(conn->getContentSize().width, 0);

  tap({20, 20});
  ASSERT_EQ(target->calls.size(), 1u);
  EXPECT_EQ(target->calls[0].sender, conn);
  EXPECT_EQ(beneath->began, 0);

  // Slid from one item to the other: the one under the finger at the end is activated.
  target->calls.clear();
  // The phases are sent one at a time because the selection has to be checked between them.
  touches().touchBegan(0, {20, 20});
  EXPECT_TRUE(conn->isSelected());
  touches().touchMoved(0, {180, 20});
  EXPECT_FALSE(conn->isSelected());
  EXPECT_TRUE(play->isSelected());
  touches().touchEnded(0, {180, 20});
  ASSERT_EQ(target->calls.size(), 1u);
  EXPECT_EQ(target->calls[0].sender, play);
  EXPECT_FALSE(play->isSelected());

  // Off every item, or on a disabled one, the touch goes on down.
  target->calls.clear();
  play->setEnabled(false);
  tap({180, 20});
  tap({400, 400});
  EXPECT_TRUE(target->calls.empty());
  // The count was never cleared, so exactly 2 also shows that the earlier slide between items did
  // not reach the node beneath.
  EXPECT_EQ(beneath->began, 2);
}

TEST_F(MenuTest, ItemsShowTheirStates) {
  Node* normal = Node::create();
  Node* selected = Node::create();
  Node* disabled = Node::create();
  // Only the normal node gets a size, and the item takes its own from it.
  normal->setContentSize({80, 40});
  MenuItemSprite* sprite = MenuItemSprite::create(normal, selected, disabled, target, &Target::pressed);
  EXPECT_EQ(sprite->getContentSize(), Size(80, 40));
  EXPECT_TRUE(normal->isVisible());
  EXPECT_FALSE(selected->isVisible());
  sprite->selected();
  EXPECT_TRUE(selected->isVisible());
  EXPECT_FALSE(normal->isVisible());
  sprite->unselected();
  sprite->setEnabled(false);
  EXPECT_TRUE(disabled->isVisible());
  EXPECT_FALSE(normal->isVisible());
  sprite->activate();
  EXPECT_TRUE(target->calls.empty()) << "a disabled item does nothing";

  MenuItemLabel* label = MenuItemFont::create("set", target, &Target::pressed);
  // Kept to show that enabling the label again restores its former colour and not some default.
  const Color3B ink = label->getLabel()->getColor();
  label->setEnabled(false);
  EXPECT_EQ(label->getLabel()->getColor(), MenuItemLabel::kDisabledColor);
  label->setEnabled(true);
  EXPECT_EQ(label->getLabel()->getColor(), ink);
  label->selected();
  EXPECT_FLOAT_EQ(label->getScale(), MenuItemLabel::kSelectedZoom);
  label->unselected();
  EXPECT_FLOAT_EQ(label->getScale(), 1);
  label->activate();
  // The Target is shared with the sprite above, so a count of 1 confirms again that the disabled
  // sprite added nothing.
  EXPECT_EQ(target->calls.size(), 1u);
}

}  // namespace
}  // namespace engine::test
