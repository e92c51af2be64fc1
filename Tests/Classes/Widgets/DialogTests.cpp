// The dialog and the wait spinner over a running scene, read from the game's own layouts: the answer on the
// bus, one or two buttons, and the touches they block.

#include <gtest/gtest.h>

#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Widgets/PopupTest.h"

namespace kz::test {
namespace {

// Shows dialogs over the running scene and listens for their answers on the shared bus. A test
// shows a dialog, registers its listeners, and then taps, because an answer goes to those
// registered at that moment.
class DialogTest : public PopupTest {
 protected:
  // The returned pointer holds no reference. A test that looks at the dialog after it has been
  // answered must take a Ref first.
  Dialog* show(const char* title, const char* text, int buttons, engine::Dictionary* extra) {
    Dialog* dialog = Dialog::showDialog(title, text, buttons, extra);
    EXPECT_NE(dialog, nullptr);
    runFor(0.5f);  // the bounce ends
    return dialog;
  }
  // The sender acts as a filter: a dialog limits the listener to that dialog's answers, and null
  // lets in answers from whichever dialog sends them.
  void listen(Answers* answers, engine::Object* sender) {
    CCMessageManager::defaultManager()->registerReceiver(answers, kMsgDialogResult, sender,
                                                         &Answers::onAnswer, answers);
  }
  void TearDown() override {
    // The bus outlives the test, so registrations are cleared here; otherwise they would carry
    // over into the next test.
    CCMessageManager::defaultManager()->reset();
    PopupTest::TearDown();
  }
};

bool sure(const engine::Dictionary* answer) {
  // The cast also yields null for a missing entry or one of another type, so both read as false,
  // as a cancel does.
  auto* box = dynamic_cast<engine::Bool*>(answer->objectForKey("sure"));
  return box && box->getValue();
}

TEST_F(DialogTest, OneButtonCentredAndAnAnswerWithoutExtraData) {
  auto answers = engine::Ref<Answers>::adopt(new Answers());
  Dialog* dialog = show("", "通信に失敗しました。", 1, nullptr);
  ASSERT_NE(dialog, nullptr);
  dialog->setAnswerTarget(answers);
  listen(answers, dialog);
  EXPECT_EQ(dialog->getParent(), front());
  EXPECT_EQ(dialog->getZOrder(), Dialog::kZOrder);
  EXPECT_EQ(dialog->getTitleLabel()->getString(), "");
  ASSERT_NE(dialog->getTitleRibbon(), nullptr);
  EXPECT_FALSE(dialog->getTitleRibbon()->isVisible());  // no empty ribbon above a dialog without a title
  EXPECT_EQ(dialog->getTextLabel()->getString(), "通信に失敗しました。");
  EXPECT_FALSE(dialog->getCancelButton()->isVisible());
  // Midway between the layout's two places.
  EXPECT_EQ(dialog->getSureButton()->getPosition(), engine::Point(0, -128));

  // Answering takes the dialog out of its parent, which may hold the last reference. This one
  // keeps it readable for the parent check after the tap.
  engine::Ref<Dialog> keep(dialog);
  tap(dialog->getSureButton());
  EXPECT_EQ(dialog->getParent(), nullptr);
  ASSERT_EQ(answers->payloads.size(), 1u);
  EXPECT_TRUE(sure(answers->payloads[0]));
  // Null extra data leaves the entry out of the answer, so a listener has to expect null under
  // this key.
  EXPECT_EQ(answers->payloads[0]->objectForKey("ExtData"), nullptr);
}

TEST_F(DialogTest, TwoButtonsAnswerWhichOneWithTheSameExtraData) {
  for (bool pressSure : {true, false}) {
    auto answers = engine::Ref<Answers>::adopt(new Answers());
    engine::Ref<engine::Dictionary> extra = engine::Dictionary::create();
    Dialog* dialog = show("確認", "スキルを覚えますか？", 2, extra);
    dialog->setAnswerTarget(answers);
    listen(answers, dialog);
    EXPECT_TRUE(dialog->getTitleRibbon()->isVisible());
    EXPECT_TRUE(dialog->getSureButton()->isVisible());
    EXPECT_TRUE(dialog->getCancelButton()->isVisible());
    tap(pressSure ? dialog->getSureButton() : dialog->getCancelButton());
    ASSERT_EQ(answers->payloads.size(), 1u);
    EXPECT_EQ(sure(answers->payloads[0]), pressSure);
    // Pointers are compared: the listener gets the very dictionary passed to showDialog, not a
    // copy with equal contents.
    EXPECT_EQ(answers->payloads[0]->objectForKey("ExtData"), extra.get());
  }
}

TEST_F(DialogTest, AnswersReachTheirOwnListenersAndBroadcastsReachEveryone) {
  auto first = engine::Ref<Answers>::adopt(new Answers());
  auto everyone = engine::Ref<Answers>::adopt(new Answers());
  auto alsoEveryone = engine::Ref<Answers>::adopt(new Answers());
  Dialog* one = show("一", "ひとつめ", 1, nullptr);
  Dialog* two = show("二", "ふたつめ", 1, nullptr);
  EXPECT_EQ(one->getZOrder(), Dialog::kZOrder);
  // Both have the same z order, so the order of showing decides which lies on top. That is why the
  // second dialog is answered first.
  EXPECT_EQ(two->getZOrder(), Dialog::kZOrder);
  listen(first, one);
  listen(everyone, nullptr);
  listen(alsoEveryone, nullptr);

  tap(two->getSureButton());  // the later dialog lies on top
  // This listener was registered for the first dialog, so the second one's answer passes it by.
  EXPECT_TRUE(first->payloads.empty());
  EXPECT_EQ(everyone->payloads.size(), 1u);
  EXPECT_EQ(alsoEveryone->payloads.size(), 1u);
  tap(one->getSureButton());
  EXPECT_EQ(first->payloads.size(), 1u);
  // A listener without a sender has now heard both dialogs, one answer from each tap.
  EXPECT_EQ(everyone->payloads.size(), 2u);
}

TEST_F(DialogTest, NothingUnderADialogTakesATouch) {
  screenButton(engine::Point(100, 100));
  tapAt(engine::Point(100, 100));
  // The first tap proves that the button works at this point. Without it, an unchanged count under
  // the dialog would prove nothing.
  ASSERT_EQ(presses(), 1);
  show("", "待って", 1, nullptr);
  tapAt(engine::Point(100, 100));
  EXPECT_EQ(presses(), 1);
}

TEST_F(DialogTest, OneSpinnerAtATimeAndHidingTwiceIsHarmless) {
  LoadingWidget::showLoadingWidget();
  LoadingWidget* first = LoadingWidget::current();
  ASSERT_NE(first, nullptr);
  LoadingWidget::showLoadingWidget();
  step();
  // The children are counted by type because current() names a single spinner and couldn't reveal
  // a second one left in the scene.
  int spinners = 0;
  for (engine::Node* child : front()->getChildren())
    spinners += dynamic_cast<LoadingWidget*>(child) != nullptr;
  EXPECT_EQ(spinners, 1);
  EXPECT_NE(LoadingWidget::current(), nullptr);

  LoadingWidget::hideLoadingWidget();
  EXPECT_EQ(LoadingWidget::current(), nullptr);
  // Hiding takes the node out of the scene as well as clearing current(); the spinners were all
  // that this layer held.
  EXPECT_TRUE(front()->getChildren().empty());
  LoadingWidget::hideLoadingWidget();
  EXPECT_EQ(LoadingWidget::current(), nullptr);
}

TEST_F(DialogTest, TheSpinnerBlocksTheScreenButNotADialogsButtons) {
  auto answers = engine::Ref<Answers>::adopt(new Answers());
  screenButton(engine::Point(100, 100));
  Dialog* dialog = show("", "再接続しますか？", 1, nullptr);
  listen(answers, nullptr);
  LoadingWidget::showLoadingWidget();
  step();
  tapAt(engine::Point(100, 100));
  EXPECT_EQ(presses(), 0);
  // The spinner was shown after the dialog and is still up, yet the dialog's button gets the
  // touch. A dialog can therefore be answered during a wait.
  tap(dialog->getSureButton());
  EXPECT_EQ(answers->payloads.size(), 1u);
}

TEST_F(DialogTest, ASceneChangeTakesTheSpinnerWithIt) {
  LoadingWidget::showLoadingWidget();
  ASSERT_NE(LoadingWidget::current(), nullptr);
  // The spinner is removed without hideLoadingWidget, as when its scene goes away. current() must
  // notice by itself, or later calls would work on a node that is gone.
  front()->removeAllChildren();
  EXPECT_EQ(LoadingWidget::current(), nullptr);
}

}  // namespace
}  // namespace kz::test
