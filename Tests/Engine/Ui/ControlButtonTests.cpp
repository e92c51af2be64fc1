/*
 * Drives ControlButton with simulated touches and checks which actions reach a recording target,
 * how a press changes the button's look and scale, and which background is visible. The fixture
 * supplies the scene and a fresh recorder; addButton binds a button's up-inside event to it. Tests
 * use tap for a whole press, or separate began, moved and ended calls when something must be
 * checked or changed while the finger is down. A lower touch priority is asked first, so layers
 * that claim touches show whether a button took a touch or let it pass.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Tests/Engine/Ui/UiTest.h"

namespace engine::test {
namespace {

// A button centred at (200, 200) therefore spans x 150 to 250 and y 170 to 230 at scale 1.
constexpr Size kButtonSize{100, 60};

// A bare node with no image: its content size is what counts, since a button without a preferred
// size takes its own size from its background.
Node* makeBackground(Size size = kButtonSize) {
  Node* background = Node::create();
  background->setContentSize(size);
  return background;
}

class ControlButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // GoogleTest builds a new fixture for each test, so recorded calls do not carry over from one
    // test to the next.
    target = Ref<Target>::adopt(new Target());
  }

  // A button centred at the point, its up-inside bound to the target.
  ControlButton* addButton(Node* parent, Point at, int priority = kDefaultTouchPriority) {
    ControlButton* button = ControlButton::create(makeBackground());
    button->setTouchPriority(priority);
    button->setPosition(at);
    button->addTargetWithActionForControlEvents(target, &Target::pressed, Control::kEventTouchUpInside);
    // Added last, so that priority, position and action are already in place when the button joins
    // a parent that may be in the scene.
    parent->addChild(button);
    return button;
  }

  Ref<Target> target;
};

TEST_F(ControlButtonTest, ATapReportsDownAndUpInsideWithTheButtonAsSender) {
  ControlButton* button = addButton(scene(), {200, 200});
  // A second binding on the same target for another event: the order of the recorded calls then
  // shows that the press is reported before the release.
  button->addTargetWithActionForControlEvents(target, &Target::down, Control::kEventTouchDown);
  tap({200, 200});
  ASSERT_EQ(target->calls.size(), 2u);
  EXPECT_EQ(target->calls[0].name, "down");
  EXPECT_EQ(target->calls[1].name, "pressed");
  EXPECT_EQ(target->calls[1].sender, button);

  target->calls.clear();
  // x = 300 is 50 beyond the right edge at 250.
  tap({200 + kButtonSize.width, 200});  // beside it
  EXPECT_TRUE(target->calls.empty());
}

TEST_F(ControlButtonTest, APressZoomsAndDraggingOffLetsGoWithoutAction) {
  ControlButton* button = addButton(scene(), {200, 200});
  // A starting scale other than 1 shows that the press zoom multiplies the button's own scale, and
  // that letting go returns to 0.5 rather than to 1.
  button->setScale(0.5f);
  button->addTargetWithActionForControlEvents(target, &Target::dragOutside, Control::kEventTouchDragOutside);
  button->addTargetWithActionForControlEvents(target, &Target::upOutside, Control::kEventTouchUpOutside);

  touches().touchBegan(0, {200, 200});
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_FLOAT_EQ(button->getScale(), 0.5f * ControlButton::kPressedZoom);
  // Far outside the button: leaving it drops the highlight and zoom at once, before the finger
  // lifts.
  touches().touchMoved(0, {400, 400});
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
  touches().touchEnded(0, {400, 400});
  EXPECT_EQ(target->count("dragOutside"), 1u);
  // A release outside reports up-outside in place of up-inside, so the action bound by addButton
  // stays silent.
  EXPECT_EQ(target->count("upOutside"), 1u);
  EXPECT_EQ(target->count("pressed"), 0u);
  EXPECT_FALSE(button->isPushed());
}

TEST_F(ControlButtonTest, PrioritiesFollowTheLadder) {
  // A layer of the screen that claims every touch, at the layers' default priority.
  CatchAll* screen = CatchAll::create(0);
  scene()->addChild(screen);
  ControlButton* ordinary = addButton(scene(), {100, 100});
  tap({100, 100});
  EXPECT_EQ(target->count("pressed"), 1u) << "a default button goes before a default layer";
  // The layer claims whatever it is offered, so zero means the button swallowed the touch.
  EXPECT_EQ(screen->began, 0);

  // A popup swallows everything at -128; its own button was raised to -1999 before it entered.
  Layer* popup = CatchAll::create(-128);
  scene()->addChild(popup);
  ControlButton* popupButton = addButton(popup, {300, 300}, -1999);
  // This button keeps the default priority, which comes after -128, so the popup it sits in takes
  // the touch first.
  ControlButton* lowered = addButton(popup, {500, 500});
  target->calls.clear();
  tap({100, 100});
  tap({500, 500});
  EXPECT_TRUE(target->calls.empty()) << "the popup covers default buttons, its own included";
  tap({300, 300});
  ASSERT_EQ(target->calls.size(), 1u);
  EXPECT_EQ(target->calls[0].sender, popupButton);

  // The stored default priority changes nothing live; the touch priority re-registers at once.
  target->calls.clear();
  lowered->setDefaultTouchPriority(-10000);
  tap({500, 500});
  EXPECT_TRUE(target->calls.empty());
  EXPECT_EQ(lowered->getTouchPriority(), kDefaultTouchPriority);
  EXPECT_EQ(lowered->getDefaultTouchPriority(), -10000);
  // Same button and same point as the tap that just failed; the live priority is the one
  // difference, and -1999 now goes ahead of the popup's -128.
  lowered->setTouchPriority(-1999);
  tap({500, 500});
  ASSERT_EQ(target->calls.size(), 1u);
  EXPECT_EQ(target->calls[0].sender, lowered);
  (void)ordinary;
}

TEST_F(ControlButtonTest, HiddenOrDisabledButtonsLetTouchesFallThrough) {
  // Sits at priority 0, after the button, so its count rises just when the button lets a touch
  // through.
  CatchAll* beneath = CatchAll::create(0);
  scene()->addChild(beneath);
  Node* grandparent = Node::create();
  Node* parent = Node::create();
  scene()->addChild(grandparent);
  grandparent->addChild(parent);
  ControlButton* button = addButton(parent, {200, 200});

  // Each case can be undone with set(false), so one button serves them all and no case leaks into
  // the next.
  const struct {
    const char* name;
    std::function<void(bool)> set;  // true: the button must not answer
  } cases[] = {
      {"hidden", [&](bool on) { button->setVisible(!on); }},
      {"parent hidden", [&](bool on) { parent->setVisible(!on); }},
      {"grandparent hidden", [&](bool on) { grandparent->setVisible(!on); }},
      {"disabled", [&](bool on) { button->setEnabled(!on); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(true);
    beneath->began = 0;
    target->calls.clear();
    tap({200, 200});
    EXPECT_TRUE(target->calls.empty());
    EXPECT_EQ(beneath->began, 1);
    c.set(false);
    tap({200, 200});
    // The calls were cleared before the first tap, which recorded none, so this single call comes
    // from the tap after the state was restored.
    EXPECT_EQ(target->calls.size(), 1u);
  }
}

TEST_F(ControlButtonTest, DisablingAPressedButtonLetsGoOfTheTouch) {
  ControlButton* button = addButton(scene(), {200, 200});
  touches().touchBegan(0, {200, 200});
  button->setEnabled(false);
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_FLOAT_EQ(button->getScale(), 1);
  // The release is inside the button, where an uninterrupted press would have fired its action;
  // disabling has already ended that press.
  touches().touchEnded(0, {200, 200});
  EXPECT_TRUE(target->calls.empty());
}

TEST_F(ControlButtonTest, ReprioritisingAPressedButtonLeavesItUsable) {
  ControlButton* button = addButton(scene(), {200, 200});
  touches().touchBegan(0, {200, 200});
  // Changes the registration while a touch is held, which must not leave the button stuck in its
  // pushed state.
  button->setTouchPriority(-1999);
  touches().touchEnded(0, {200, 200});
  EXPECT_FALSE(button->isPushed());
  tap({200, 200});
  // The calls are not cleared after the interrupted press, so a count of 1 also shows that it
  // reported no action.
  EXPECT_EQ(target->count("pressed"), 1u);
}

// A popup that closes itself from its own button, the way dialogs do.
class Popup : public Layer {
 public:
  // The popup writes to the caller's string up to its destructor, so the string must outlive it.
  static Popup* create(std::string* journal) {
    Popup* popup = createAutoreleased<Popup>();
    popup->journal_ = journal;
    popup->setTouchPriority(-128);
    popup->setTouchEnabled(true);
    ControlButton* button = ControlButton::create(makeBackground());
    button->setTag(7);
    button->setTouchPriority(-1999);
    button->setPosition(Point(320, 480));
    button->addTargetWithActionForControlEvents(popup, &Popup::close, Control::kEventTouchUpInside);
    popup->addChild(button);
    return popup;
  }
  ~Popup() override { *journal_ += " freed"; }
  void close(Object* sender) {
    // Removal comes first on purpose: the lines after it use both this popup and the sender, so
    // they check that the two survive until the action returns.
    removeFromParentAndCleanup(true);
    // Both the popup and its button are still alive here.
    *journal_ += "closed by " + std::to_string(static_cast<Node*>(sender)->getTag());
    *journal_ += static_cast<Node*>(sender)->getParent() == this ? " (still its child)" : "";
  }

 private:
  std::string* journal_ = nullptr;
};

TEST_F(ControlButtonTest, AButtonCanRemoveItsOwnPopup) {
  std::string journal;
  scene()->addChild(Popup::create(&journal));
  step();  // the pool lets go of the creation reference: the scene holds the only one
  tap({320, 480});
  // "freed" comes last: the popup outlives its own handler, yet is destroyed by the time tap
  // returns.
  EXPECT_EQ(journal, "closed by 7 (still its child) freed");
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
  tap({320, 480});  // nothing is registered there any more
}

TEST_F(ControlButtonTest, EachStateShowsItsBackgroundAndFallsBackToNormal) {
  Node* normal = makeBackground();
  Node* highlighted = makeBackground();
  Node* disabled = makeBackground();
  Node* selected = makeBackground();
  ControlButton* button = ControlButton::create(normal);
  button->setBackgroundSpriteForState(highlighted, Control::kStateHighlighted);
  button->setBackgroundSpriteForState(disabled, Control::kStateDisabled);
  button->setBackgroundSpriteForState(selected, Control::kStateSelected);
  button->setPosition({200, 200});
  button->addTargetWithActionForControlEvents(target, &Target::pressed, Control::kEventTouchUpInside);
  scene()->addChild(button);

  // All four looks stay children of the button whatever its state; switching state changes which
  // one is visible, not which are attached.
  auto shows = [&](Node* expected) {
    for (Node* node : {normal, highlighted, disabled, selected}) {
      EXPECT_EQ(node->isVisible(), node == expected);
      EXPECT_EQ(node->getParent(), button);
    }
    EXPECT_EQ(button->getBackgroundSprite(), expected);
  };
  shows(normal);
  EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateDisabled), disabled);
  button->setHighlighted(true);
  shows(highlighted);
  button->setHighlighted(false);
  button->setEnabled(false);
  shows(disabled);
  button->setEnabled(true);

  // The selected look shows while the button still takes touches.
  button->setSelected(true);
  shows(selected);
  tap({200, 200});
  EXPECT_EQ(target->calls.size(), 1u);
  shows(selected);

  // Without a selected look, the normal one stands in.
  button->setBackgroundSpriteForState(nullptr, Control::kStateSelected);
  // Setting null empties the slot and also detaches the node that filled it.
  EXPECT_EQ(selected->getParent(), nullptr);
  // The getter reports the empty slot itself, while getBackgroundSprite and the display fall back
  // to the normal look.
  EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateSelected), nullptr);
  EXPECT_TRUE(normal->isVisible());
}

// What the game does to mark a chosen button: hold the looks, detach them, and set each for the other state
// (a look present for one state only moves over).
void swapLooks(ControlButton* button, Control::State a, Control::State b) {
  // Held by Ref because removal from the button may drop the last other reference before the node
  // is set again.
  Ref<Node> first = button->getBackgroundSpriteForState(a);
  Ref<Node> second = button->getBackgroundSpriteForState(b);
  if (first) first->removeFromParentAndCleanup(true);
  if (second) second->removeFromParentAndCleanup(true);
  // A missing look is skipped rather than set as null, so the other state keeps the node it had.
  // With nothing for a and a look X for b, both states end up with X.
  if (second) button->setBackgroundSpriteForState(second, a);
  if (first) button->setBackgroundSpriteForState(first, b);
}

TEST_F(ControlButtonTest, LooksCanBeDetachedAndSwapped) {
  Node* normal = makeBackground();
  Node* disabled = makeBackground();
  ControlButton* button = ControlButton::create(normal);
  button->setBackgroundSpriteForState(disabled, Control::kStateDisabled);
  scene()->addChild(button);

  // The button is in its normal state, so the former disabled look must now be the visible one.
  swapLooks(button, Control::kStateDisabled, Control::kStateNormal);
  EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateNormal), disabled);
  EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateDisabled), normal);
  EXPECT_EQ(normal->getParent(), button);
  EXPECT_EQ(disabled->getParent(), button);
  EXPECT_TRUE(disabled->isVisible());
  EXPECT_FALSE(normal->isVisible());
  // Two children after the swap: neither look was lost or added twice.
  EXPECT_EQ(button->getChildrenCount(), 2u);

  swapLooks(button, Control::kStateNormal, Control::kStateDisabled);
  EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateNormal), normal);
  EXPECT_TRUE(normal->isVisible());

  // With a look for one state only, the swap gives it to the other state too: one node serves both.
  swapLooks(button, Control::kStateSelected, Control::kStateDisabled);
  // The previous swap put this node back in the disabled slot; the selected slot was empty, so
  // nothing replaced it there.
  EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateSelected), disabled);
  EXPECT_EQ(button->getBackgroundSpriteForState(Control::kStateDisabled), disabled);
  EXPECT_EQ(disabled->getParent(), button);
  button->setSelected(true);
  EXPECT_TRUE(disabled->isVisible());
  EXPECT_FALSE(normal->isVisible());
}

// A minimal title: a Node so that the button can parent it, and a LabelProtocol so that the button
// can set its text, with no font involved.
class TextNode : public Node, public LabelProtocol {
 public:
  static TextNode* create() { return createAutoreleased<TextNode>(); }
  void setString(const std::string& text) override { text_ = text; }
  const std::string& getString() const override { return text_; }

 private:
  std::string text_;
};

TEST_F(ControlButtonTest, SizeComesFromThePreferredSizeOrTheBackground) {
  Node* background = makeBackground({80, 40});
  ControlButton* button = ControlButton::create(background);
  EXPECT_EQ(button->getContentSize(), Size(80, 40));
  // The background is centred in the button: half of 80 by 40 is (40, 20).
  EXPECT_EQ(background->getPosition(), Point(40, 20));

  button->setPreferredSize({200, 90});
  EXPECT_EQ(button->getContentSize(), Size(200, 90));
  // A preferred size overrides the background's 80 by 40 and resizes the background to match,
  // moving its centre to (100, 45).
  EXPECT_EQ(background->getContentSize(), Size(200, 90));
  EXPECT_EQ(background->getPosition(), Point(100, 45));

  TextNode* title = TextNode::create();
  button->setTitleLabelForState(title, Control::kStateNormal);
  button->setTitleForState("OK", Control::kStateHighlighted);  // no label of its own: the normal one
  EXPECT_EQ(title->getString(), "OK");
  // The highlighted state has no label, so its text went into the normal state's label and reads
  // back as the normal title.
  EXPECT_EQ(button->getTitleForState(Control::kStateNormal), "OK");
  // A higher z-order draws the title over the background instead of behind it.
  EXPECT_GT(title->getZOrder(), background->getZOrder());
}

}  // namespace
}  // namespace engine::test
