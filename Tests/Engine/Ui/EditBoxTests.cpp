/*
 * Drives an EditBox in a live scene through taps and through the TextInput sink, then compares its
 * text, labels and delegate log. A tap makes the box the active sink and turns the platform input
 * on. Typed and composing text then reach the box through that sink, and ending the edit switches
 * the input off again. The fixture owns the listener and the record of platform switches, and
 * every box it adds shares that one listener. Its text is cleared as editing begins, so expected
 * values start from an empty box.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/TextInput.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Tests/Engine/Ui/UiTest.h"

namespace engine::test {
namespace {

constexpr Size kBoxSize{300, 60};
constexpr Point kBoxAt{320, 480};
constexpr Color3B kInk{20, 30, 40};
constexpr Color3B kHint{150, 160, 170};

// Listens the way the creation screen does: the text is cleared when editing begins.
class Listener : public EditBoxDelegate {
 public:
  void editBoxEditingDidBegin(EditBox* box) override {
    log.push_back("began");
    // Runs inside the start of editing, so text set before the tap is gone by the time the first
    // character is typed.
    box->setText("");
  }
  void editBoxEditingDidEnd(EditBox*) override { log.push_back("ended"); }
  void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
  void editBoxReturn(EditBox*) override { log.push_back("returned"); }
  std::vector<std::string> log;
};

class EditBoxTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The callback captures this fixture, while the switch is set through the TextInput class
    // itself; TearDown has to clear it before the fixture goes away.
    TextInput::setPlatformSwitch([this](bool on) { platform.push_back(on); });
  }
  void TearDown() override {
    TextInput::setPlatformSwitch(nullptr);
    UiTest::TearDown();
  }

  EditBox* addBox(Point at = kBoxAt) {
    Node* background = Node::create();
    EditBox* box = EditBox::create(kBoxSize, background);
    box->setFont(LabelTTF::kDefaultFontName, 28);
    box->setFontColor(kInk);
    box->setPlaceHolder("ニックネーム");
    box->setPlaceholderFontColor(kHint);
    box->setReturnType(EditBoxReturnType::kDone);
    box->setDelegate(&listener);
    box->setPosition(at);
    scene()->addChild(box);
    return box;
  }
  // What the player sees, which differs from getText() during composition and in password mode.
  static std::string shown(EditBox* box) { return box->getTextLabel()->getString(); }

  Listener listener;
  std::vector<bool> platform;
};

TEST_F(EditBoxTest, TypesJapaneseWithTheComposingTextShownInline) {
  EditBox* box = addBox();
  box->setText("old");
  tap(kBoxAt);
  ASSERT_TRUE(box->isEditing());
  EXPECT_EQ(TextInput::getActive(), box);
  EXPECT_EQ(platform, std::vector<bool>{true});
  EXPECT_EQ(box->getText(), "") << "the delegate cleared it as editing began";

  TextInputSink* sink = TextInput::getActive();
  sink->setComposingText("にほん");
  EXPECT_EQ(shown(box), "にほん");
  EXPECT_EQ(box->getText(), "");
  EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
  sink->insertText("日本");
  // The committed text is already in the box, so emptying the composition must leave it as it is.
  sink->setComposingText("");
  sink->insertText("語");
  EXPECT_EQ(box->getText(), "日本語");
  EXPECT_EQ(shown(box), "日本語");
  sink->keyPressed(TextKey::kBackspace);
  EXPECT_EQ(box->getText(), "日本");

  // While the input method composes, backspace is its own.
  sink->setComposingText("ご");
  // The key leaves both the composition and the committed text alone: 日本 plus ご is still shown.
  sink->keyPressed(TextKey::kBackspace);
  EXPECT_EQ(shown(box), "日本ご");

  sink->keyPressed(TextKey::kReturn);
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(TextInput::getActive(), nullptr);
  EXPECT_EQ(platform, (std::vector<bool>{true, false}));
  EXPECT_EQ(shown(box), "日本") << "an unfinished composition is dropped";
  // Composing steps and the delegate's own setText("") leave no "changed" entry; the two
  // insertions and the one effective backspace do. "ended" comes before "returned".
  EXPECT_EQ(listener.log, (std::vector<std::string>{"began", "changed 日本", "changed 日本語", "changed 日本",
                                                    "ended", "returned"}));
  box->insertText("後");
  EXPECT_EQ(box->getText(), "日本") << "nothing is typed into a box that is not editing";
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharacters) {
  EditBox* box = addBox();
  box->setMaxLength(4);
  tap(kBoxAt);
  // Five characters but fifteen bytes in UTF-8. The limit of 4 keeps the first four whole, where a
  // byte count would cut inside the second.
  box->insertText("あいうえお");
  EXPECT_EQ(box->getText(), "あいうえ");
  box->insertText("x");
  EXPECT_EQ(box->getText(), "あいうえ");
  // Text set by code is held to the same limit as typed text.
  box->setText("abcdef");
  EXPECT_EQ(box->getText(), "abcd");
}

TEST_F(EditBoxTest, PasswordModeShowsDots) {
  EditBox* box = addBox();
  box->setInputFlag(EditBoxInputFlag::kPassword);
  tap(kBoxAt);
  box->insertText("pa");
  box->insertText("ss");
  box->setComposingText("ひ");
  EXPECT_EQ(box->getText(), "pass");
  // Four committed characters and one composing character give five dots, while getText() still
  // returns the plain text.
  EXPECT_EQ(shown(box), "●●●●●");
}

TEST_F(EditBoxTest, ThePlaceholderShowsInItsOwnColourWhileTheTextIsEmpty) {
  EditBox* box = addBox();
  EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
  EXPECT_EQ(box->getPlaceHolder(), "ニックネーム");
  EXPECT_EQ(box->getPlaceholderLabel()->getColor(), kHint);
  EXPECT_EQ(box->getTextLabel()->getColor(), kInk);
  // Faded, so that a placeholder given the text's own colour still reads as a hint; both start clear of
  // the field's rounded edge.
  EXPECT_LT(box->getPlaceholderLabel()->getOpacity(), box->getTextLabel()->getOpacity());
  EXPECT_GE(box->getPlaceholderLabel()->getPosition().x, 16);
  EXPECT_GE(box->getTextLabel()->getPosition().x, 16);
  tap(kBoxAt);
  box->insertText("a");
  EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
  box->keyPressed(TextKey::kBackspace);
  EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
}

TEST_F(EditBoxTest, InputModesAdmitTheirCharacters) {
  EditBox* box = addBox();
  box->setInputMode(EditBoxInputMode::kNumeric);
  tap(kBoxAt);
  // The letter, the line break and the full-width ４ are dropped one by one; the ASCII digits
  // around them stay, so the rest of the string is not refused.
  box->insertText("12a3\n４5");
  EXPECT_EQ(box->getText(), "1235");
  box->setText("");
  box->setInputMode(EditBoxInputMode::kAny);
  box->insertText("a\tb\nc");
  EXPECT_EQ(box->getText(), "abc") << "one line: no control characters";
}

TEST_F(EditBoxTest, ATapElsewhereEscapeOrAnotherBoxEndsEditing) {
  Ref<Target> target = Ref<Target>::adopt(new Target());
  EditBox* box = addBox();
  ControlButton* button = ControlButton::create(Node::create());
  button->setPreferredSize({100, 100});
  button->setPosition({100, 100});
  button->addTargetWithActionForControlEvents(target, &Target::pressed, Control::kEventTouchUpInside);
  scene()->addChild(button);

  tap(kBoxAt);
  // This point is the button's position, well outside the box.
  tap({100, 100});
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(target->count("pressed"), 1u) << "the tap that ends editing still reaches the button";

  tap(kBoxAt);
  tap(kBoxAt);  // a tap on the box itself keeps it editing
  EXPECT_TRUE(box->isEditing());
  box->keyPressed(TextKey::kEscape);
  EXPECT_FALSE(box->isEditing());

  // Both boxes are now in the scene, so one tap has to end the first edit and start the second.
  EditBox* other = addBox({320, 200});
  tap(kBoxAt);
  tap({320, 200});
  EXPECT_FALSE(box->isEditing());
  EXPECT_TRUE(other->isEditing());
  EXPECT_EQ(TextInput::getActive(), other);
  other->removeFromParent();
  EXPECT_EQ(TextInput::getActive(), nullptr) << "a box that leaves lets go of the input";
  // The last switch recorded must be off, or the keyboard would stay up with no box to type into.
  EXPECT_EQ(platform.back(), false);
}

}  // namespace
}  // namespace engine::test
