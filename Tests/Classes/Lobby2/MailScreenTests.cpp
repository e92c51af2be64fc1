// The mail screen: its rows and count by how much of the list has arrived, a row's look and its server
// texts, opening a mail, taking its presents (one request, no way out before the answer), deleting with and
// without the question (a refresh or leaving in between), loading more, and the screen drawn.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Mail/MailContentLayer.h"
#include "Classes/Layers/Mail/MailContentListLayer.h"
#include "Classes/Layers/Mail/MailContentViewCell.h"
#include "Classes/Layers/Mail/MailLayer.h"
#include "Classes/Layers/Mail/MailListLayer.h"
#include "Classes/Layers/Mail/MailScene.h"
#include "Classes/Layers/Mail/MailViewCell.h"
#include "Classes/Layers/Mail/MailbuttonCell.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/LabelTTF.h"
#include "Libs/Protocol/Message/CSMsgDeleteMailReqEx.h"
#include "Libs/Protocol/Message/CSMsgMailListReqEx.h"
#include "Libs/Protocol/Message/SCMsgDeleteMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgGetMailAttachmentsRspEx.h"
#include "Tests/Classes/Lobby2/LobbyListTest.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;

// The model is filled first and the scene opened second; then a row's button callback is called
// directly, or the button is tapped, and the model, the labels and the caught requests are read
// back. A server answer goes in through the network dispatcher, while the arrival of a list is a
// bare message sent after the model has been changed by hand. The model is shared by the visits
// within a test, so a loop clears it before filling it again. Reading the caught requests also
// empties the record, so each check sees just what was sent since the one before.
constexpr int kReadMail = 1139;
constexpr int kDeleteMail = 1141;
constexpr int kMailList = 1142;
constexpr int kTakeAttachments = 1146;
// The child tag of a row's delete button, for the case that needs a touch on the button itself
// instead of a direct call of its callback.
constexpr int kDeleteButton = 302;

// The id is written into the title and the text, so two rows can be told apart. The expiry is left
// at its default, which the row shows as a mail without expiry.
MailInfo mail(uint64_t id, std::vector<MailAttachment> atts = {}, int unread = 1) {
  MailInfo m;
  m.id = id;
  m.isNewMail = unread;
  m.title = "おしらせ" + std::to_string(id);
  m.content = "本文" + std::to_string(id);
  m.atts = std::move(atts);
  return m;
}

class MailScreen : public test::LobbyListTest {
 protected:
  MailModle& mails() { return *ModleFactory::shardModleFactory()->modle<MailModle>(); }
  // Mails held, oldest last, and the list's completeness, as the list reply leaves them.
  void hold(int count, bool complete, int firstId = 1) {
    // Ids count upwards from firstId: hold(5, false) pushes mails 1 to 5.
    for (int i = 0; i < count; ++i) mails().PushOldMail(mail(firstId + i));
    mails().setAllLoaded(complete);
  }
  // Null means the mail scene did not come up, so callers assert on the result before using it.
  MailLayer* open() {
    if (!show<MailScene>()) return nullptr;
    return MailLayer::running();
  }
  // The message carries no mails. New ones have to be in the model before this is called, or the
  // table refreshes to the same rows.
  void listArrived() {
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgMailListReady, nullptr, nullptr);
  }
  KZTableView* table(MailLayer* screen) { return screen->getListLayer()->getTableView(); }
  // The row on screen, or (past the visible rows) the row the table would build there.
  template <typename Cell>
  Cell* row(MailLayer* screen, unsigned index) {
    // The cast gives null when the row is of another kind. A null for MailbuttonCell therefore
    // tells that the row is a mail and not the load-more button.
    if (engine::TableViewCell* shown = table(screen)->cellAtIndex(index)) return dynamic_cast<Cell*>(shown);
    return dynamic_cast<Cell*>(screen->getListLayer()->tableCellAtIndex(table(screen), index));
  }
  std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    // The marker keeps a missing node, or a node that is no label, apart from a label whose text
    // is empty. A null node is fine here, since the cast of null is null.
    return label ? label->getString() : "<none>";
  }
  std::string countLabel(MailLayer* screen) {
    return text(childByTag(screen->getChildByTag(MailLayer::kFrame), MailLayer::kCountLabel));
  }
  MailContentLayer* popup() { return find<MailContentLayer>(); }
};

TEST_F(MailScreen, RowsFollowWhatHasArrived) {
  // An open list adds one row to the mails held: 5 held gives 6 rows. The mails shown in the count
  // stop at 20, so 20 held gives 21 rows with the button last, and 25 held still gives 21 rows and
  // the count 20/20.
  struct Case {
    int held;
    bool complete;
    unsigned rows;
    bool lastIsMore;
    const char* count;
  } cases[] = {
      {0, true, 0, false, "0/20"},
      {0, false, 1, true, "0/20"},
      {7, true, 7, false, "7/20"},
      {5, false, 6, true, "5/20"},
      {20, false, 21, true, "20/20"},
      // Past 20 with the list still open, the extra row is a mail as well.
      {25, false, 21, false, "20/20"},
  };
  for (const Case& c : cases) {
    // hold adds to what is there, so mails left in the model would shift the row count of this
    // case.
    mails().clearMail();
    hold(c.held, c.complete);
    MailLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(rows(table(screen)), c.rows) << c.held;
    EXPECT_EQ(countLabel(screen), c.count) << c.held;
    // With no rows, c.rows - 1 would wrap round to the largest unsigned value and ask for a row
    // that cannot exist.
    if (c.rows > 0) {
      EXPECT_EQ(row<MailbuttonCell>(screen, c.rows - 1) != nullptr, c.lastIsMore) << c.held;
    }
    // Leaving empties the model: every visit starts from the list the menu asked for.
    leave();
    EXPECT_EQ(mails().getMailSize(), 0u);
  }
}

TEST_F(MailScreen, ARowShowsItsMailAndServerTextsAsTheyCame) {
  MailInfo plain = mail(1, {{2, 1, 50}}, 1);
  // The percent signs would be eaten or misread if the title were ever passed on as a format
  // string; the row has to show them unchanged.
  plain.title = "100% 当選 %s%n";
  plain.content = "一行目\n二行目";
  plain.expireTime = 3;
  MailInfo keyed = mail(2, {}, 0);
  // This title is a key of the string table, so the row shows the table's text for it. The first
  // mail's title is no key and appears as it came.
  keyed.title = "MailWelcomeTitle";
  mails().PushOldMail(plain);
  mails().PushOldMail(keyed);
  mails().setAllLoaded(true);
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);

  auto* first = row<MailViewCell>(screen, 0);
  auto* second = row<MailViewCell>(screen, 1);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->getChildByTag(MailViewCell::kUnreadFrame)->isVisible());
  EXPECT_FALSE(first->getChildByTag(MailViewCell::kReadFrame)->isVisible());
  engine::Node* unread = first->getChildByTag(MailViewCell::kUnreadFrame);
  EXPECT_TRUE(unread->getChildByTag(MailViewCell::kAttachmentMark)->isVisible());
  EXPECT_FALSE(unread->getChildByTag(MailViewCell::kNoAttachmentMark)->isVisible());
  EXPECT_EQ(text(first->getChildByTag(MailViewCell::kTitleLabel)), "100% 当選 %s%n");
  // The preview drops the line break and joins the two lines, since the row has one line for it.
  // The opened mail keeps the break.
  EXPECT_EQ(text(first->getChildByTag(MailViewCell::kBodyLabel)), "一行目二行目");
  EXPECT_EQ(text(first->getChildByTag(MailViewCell::kExpiryLabel)), "あと3日");
  EXPECT_FALSE(first->getChildByTag(MailViewCell::kNoExpiry)->isVisible());

  engine::Node* read = second->getChildByTag(MailViewCell::kReadFrame);
  EXPECT_TRUE(read->isVisible());
  EXPECT_TRUE(read->getChildByTag(MailViewCell::kNoAttachmentMark)->isVisible());
  EXPECT_EQ(text(second->getChildByTag(MailViewCell::kTitleLabel)), "ポムピクへようこそ！");
  // mail() sets no expiry, so the sign for no expiry takes the place of the label with the days
  // left. The two exclude each other, as the first row shows the other way round.
  EXPECT_TRUE(second->getChildByTag(MailViewCell::kNoExpiry)->isVisible());
  EXPECT_FALSE(second->getChildByTag(MailViewCell::kExpiryLabel)->isVisible());
}

TEST_F(MailScreen, ALongTitleAndPreviewEndInAnEllipsisOnTheirOneLine) {
  MailInfo longOne = mail(1);
  longOne.title = "メンテナンスのお知らせとおわびのごほうびについて";
  longOne.content = "1月5日の10時から12時まで、サーバーのメンテナンスをおこないます。";
  mails().PushOldMail(longOne);
  mails().setAllLoaded(true);
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  auto* cell = row<MailViewCell>(screen, 0);
  ASSERT_NE(cell, nullptr);
  for (int tag : {MailViewCell::kTitleLabel, MailViewCell::kBodyLabel}) {
    auto* label = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(tag));
    ASSERT_NE(label, nullptr);
    const std::string shown = label->getString();
    // The length is checked through the laid-out lines, because a text that wrapped could still
    // end in an ellipsis.
    EXPECT_EQ(label->getLines().size(), 1u) << shown;
    // Sizes are in bytes, and the ellipsis takes three in UTF-8. A shorter text would make the
    // subtraction below wrap, and a label holding nothing but the ellipsis fails here too.
    ASSERT_GT(shown.size(), std::string("…").size());
    EXPECT_EQ(shown.substr(shown.size() - std::string("…").size()), "…") << shown;
  }
  // rfind with position 0 looks at the start of the text alone, so this asks whether the title
  // still begins with its own first word and was cut at the end.
  EXPECT_EQ(text(cell->getChildByTag(MailViewCell::kTitleLabel)).rfind("メンテナンス", 0), 0u);
}

TEST_F(MailScreen, OpeningAMailMarksItReadAndShowsItsPresents) {
  MailInfo m = mail(7, {{2, 1, 50}, {3, 4, 2}, {1, 0, 300}, {6, 9, 5}});
  m.content = "一行目\n二行目";
  mails().AddNewMail(m);
  // The number of new mails is set apart from the mail itself, as adding one here is not relied on
  // to raise it. The badge needs it above zero, and opening the mail brings it from 1 to 0.
  mails().setNewMailNum(1);
  mails().setAllLoaded(true);
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  engine::Node* badge = screen->getChildByTag(MailLayer::kFrame)->getChildByTag(MailLayer::kBadge);
  EXPECT_TRUE(badge->isVisible());

  row<MailViewCell>(screen, 0)->buttonReceiveCallBack(nullptr);
  EXPECT_EQ(sentIds(), std::vector<int>{kReadMail});
  EXPECT_EQ(mails().getNewMailNum(), 0);
  EXPECT_FALSE(badge->isVisible());
  // The row is fetched again instead of kept from before the call, as opening the mail may have
  // made the table put another cell there.
  EXPECT_FALSE(row<MailViewCell>(screen, 0)->getChildByTag(MailViewCell::kUnreadFrame)->isVisible());

  MailContentLayer* shown = popup();
  ASSERT_NE(shown, nullptr);
  // The opened mail hangs on the screen's own layer and not in the front layer, where frontDialog
  // looks for questions and notices.
  EXPECT_EQ(shown->getParent(), screen);
  EXPECT_EQ(text(shown->getChildByTag(MailContentLayer::kContentLabel)), "一行目\n二行目");
  EXPECT_TRUE(shown->getChildByTag(MailContentLayer::kAttachmentGroup)->isVisible());
  EXPECT_FALSE(shown->getChildByTag(MailContentLayer::kNoAttachmentGroup)->isVisible());
  std::vector<std::string> rewards;
  // Each reward is flattened to "Type,Value,Number", so that one comparison covers the content and
  // the order of the list.
  for (engine::Object* reward : *shown->getListLayer()->getRewards()) {
    const DictionaryUtil r(dynamic_cast<engine::Dictionary*>(reward));
    rewards.push_back(std::to_string(r.getInt("Type")) + "," + std::to_string(r.getInt("Value")) + "," +
                      std::to_string(r.getInt("Number")));
  }
  // The attachments' own numbers are translated on the way: {2, 1, 50} becomes type 201 with value
  // 1, {1, 0, 300} gets value 1 in place of 0, and {6, 9, 5} gets value 1 in place of 9. {3, 4, 2}
  // passes through unchanged, and the amount stays the same in all four.
  EXPECT_EQ(rewards, (std::vector<std::string>{"201,1,50", "3,4,2", "1,1,300", "6,1,5"}));
  EXPECT_EQ(rows(shown->getListLayer()->getTableView()), 4u);
}

TEST_F(MailScreen, TakingPresentsAsksOnceAndWaitsForTheAnswer) {
  // 0 is success, and 1005 stands for a refusal. Both run through the same steps, and the checks
  // below choose the expected value by the result.
  for (int result : {0, 1005}) {
    mails().clearMail();
    mails().AddNewMail(mail(9, {{2, 0, 40}, {2, 1, 3}}));
    mails().setAllLoaded(true);
    // Set anew on each pass, because the successful first pass has already raised both amounts.
    user()->gold = 100;
    user()->crystal = 10;
    MailLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    row<MailViewCell>(screen, 0)->buttonReceiveCallBack(nullptr);
    // Opening the mail has sent its read request. Dropping it here leaves the take request alone
    // in the check below.
    sentIds();
    MailContentLayer* shown = popup();
    ASSERT_NE(shown, nullptr);

    shown->buttonGetAttsCallback(nullptr);
    shown->buttonGetAttsCallback(nullptr);
    EXPECT_EQ(sentIds(), std::vector<int>{kTakeAttachments});
    // Closing now would lose the presents that the server is crediting.
    shown->buttonOKCallBack(nullptr);
    EXPECT_EQ(popup(), shown);

    proto::SCMsgGetMailAttachmentsRsp answer;
    answer.set_result(result);
    answer.set_mailid(9);
    deliver<proto::SCMsgGetMailAttachmentsRspEx>(answer);
    step();
    // The mail closes on either answer. On success {2, 0, 40} takes gold from 100 to 140 and {2,
    // 1, 3} takes crystals from 10 to 13; on a refusal both stay, the mail keeps its presents, and
    // a dialog comes up.
    EXPECT_EQ(popup(), nullptr) << result;
    EXPECT_EQ(user()->gold, result == 0 ? 140 : 100);
    EXPECT_EQ(user()->crystal, result == 0 ? 13 : 10);
    EXPECT_EQ(mails().IsMailHaveAtts(9), result != 0);
    EXPECT_EQ(frontDialog() != nullptr, result != 0);
    leave();
  }
}

TEST_F(MailScreen, AnAnswerNobodyAskedForLeavesAnOpenMailAlone) {
  mails().AddNewMail(mail(9, {{2, 0, 40}}));
  mails().setAllLoaded(true);
  user()->gold = 100;
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  row<MailViewCell>(screen, 0)->buttonReceiveCallBack(nullptr);
  ASSERT_NE(popup(), nullptr);
  // A success that follows no request of this mail. If it were accepted, the popup would close and
  // the 40 gold would be added.
  engine::Ref<engine::Dictionary> payload = engine::Dictionary::create();
  payload->setObject(engine::Integer::create(0), "result");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgMailAttachmentsResult, nullptr, nullptr,
                                                              payload);
  EXPECT_NE(popup(), nullptr);
  EXPECT_EQ(user()->gold, 100);
}

TEST_F(MailScreen, DeletingAsksOnlyWhilePresentsRemain) {
  mails().PushOldMail(mail(1));
  mails().PushOldMail(mail(2, {{2, 0, 40}}));
  mails().setAllLoaded(true);
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);

  row<MailViewCell>(screen, 0)->buttonDeleteCallBack(nullptr);
  // A mail without presents goes at once: the request names id 1, and the model has dropped the
  // mail before the server has answered.
  EXPECT_EQ(takeSent(),
            (std::vector<std::pair<int, std::string>>{
                {kDeleteMail, test::bytes<proto::CSMsgDeleteMailReq>([](auto& b) { b.add_mailid(1); })}}));
  ASSERT_EQ(mails().getMailSize(), 1u);
  EXPECT_EQ(rows(table(screen)), 1u);

  // Row 0 is now mail 2, which still has presents, so this call asks first and sends nothing.
  row<MailViewCell>(screen, 0)->buttonDeleteCallBack(nullptr);
  Dialog* question = frontDialog();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("MailDeleteTip1"));
  // Another dialog's yes, and a refresh of the list that drops the asking row, change nothing.
  answer(nullptr, true);
  listArrived();
  EXPECT_EQ(mails().getMailSize(), 1u);
  answer(question, false);
  EXPECT_EQ(mails().getMailSize(), 1u);
  EXPECT_TRUE(sentIds().empty());

  row<MailViewCell>(screen, 0)->buttonDeleteCallBack(nullptr);
  // answer only dispatches the message and does not close the dialog itself, so the first question
  // may still be in the front layer. frontDialog would then find that older one; the newest child
  // is the last.
  question = dynamic_cast<Dialog*>(baseScene()->getFrontLayer()->getChildren().back());
  listArrived();
  answer(question, true);
  EXPECT_EQ(mails().getMailSize(), 0u);
  EXPECT_EQ(sentIds(), std::vector<int>{kDeleteMail});
  // The question was answered: a later yes from it deletes nothing more.
  EXPECT_FALSE(CCMessageManager::defaultManager()->isRegisterReceiver(screen, kMsgDialogResult, question,
                                                                      &MailViewCell::AcceptDialogMessage));
}

TEST_F(MailScreen, TheServersWordOnAMailAlreadyGoneLeavesATapOnTheNextRowStanding) {
  for (int mailId : {1, 2, 3}) mails().PushOldMail(mail(mailId));
  mails().setAllLoaded(true);
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  // The row leaves the list on the tap and not on the confirmation, which is why two mails are
  // left here and row 0 is already mail 2.
  tap(row<MailViewCell>(screen, 0)->getChildByTag(kDeleteButton));
  ASSERT_EQ(mails().getMailSize(), 2u);
  sentIds();

  // The first deletion's confirmation arrives while the finger is on the next row's delete button.
  proto::SCMsgDeleteMailNot confirmed;
  confirmed.set_mailid(1);
  tap(row<MailViewCell>(screen, 0)->getChildByTag(kDeleteButton),
      [&] { deliver<proto::SCMsgDeleteMailNotEx>(confirmed); });
  // The confirmation for mail 1 finds nothing to remove. Had it rebuilt the rows, the button under
  // the finger would have been replaced and the tap lost; instead mail 2 is deleted and mail 3
  // remains.
  EXPECT_EQ(sentIds(), std::vector<int>{kDeleteMail});
  ASSERT_EQ(mails().getMailSize(), 1u);
  EXPECT_EQ(mails().getMailMessageByPos(0).id, 3u);

  // A mail that the server deleted on its own still goes from the list.
  confirmed.set_mailid(3);
  deliver<proto::SCMsgDeleteMailNotEx>(confirmed);
  EXPECT_EQ(mails().getMailSize(), 0u);
  EXPECT_EQ(rows(table(screen)), 0u);
}

TEST_F(MailScreen, LeavingWithTheQuestionOpenTakesTheQuestionAlong) {
  mails().PushOldMail(mail(2, {{2, 0, 40}}));
  mails().setAllLoaded(true);
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  row<MailViewCell>(screen, 0)->buttonDeleteCallBack(nullptr);
  Dialog* question = frontDialog();
  ASSERT_NE(question, nullptr);
  // The scene takes the dialog with it when it goes. This reference keeps the object alive, so the
  // later answer has a valid sender, and no new dialog can come to have the same address.
  const engine::Ref<Dialog> keep(question);
  leave();
  // The next visit holds the same mail; the old question's yes reaches nobody.
  mails().PushOldMail(mail(2, {{2, 0, 40}}));
  ASSERT_NE(open(), nullptr);
  answer(question, true);
  EXPECT_EQ(mails().getMailSize(), 1u);
  EXPECT_TRUE(sentIds().empty());
}

TEST_F(MailScreen, LoadingMoreAsksOnceUntilThePageArrivesAndStopsAtTwenty) {
  // Mails 1 to 5 fill rows 0 to 4, so the button is row 5.
  hold(5, false);
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  auto* more = row<MailbuttonCell>(screen, 5);
  ASSERT_NE(more, nullptr);
  more->buttonContinueCallBack(nullptr);
  more->buttonContinueCallBack(nullptr);
  // Two presses give one request, and it starts from 5, the number of mails already held.
  EXPECT_EQ(takeSent(),
            (std::vector<std::pair<int, std::string>>{
                {kMailList, test::bytes<proto::CSMsgMailListReq>([](auto& b) { b.set_from(5); })}}));
  // Fifteen more make 20, with ids from 100 so that they do not repeat 1 to 5. The list is still
  // marked open, so the button stays and moves to row 20.
  for (int i = 0; i < 15; ++i) mails().PushOldMail(mail(100 + i));
  listArrived();
  more = row<MailbuttonCell>(screen, 20);
  ASSERT_NE(more, nullptr);
  // No dialog is up yet, so the text read below must come from the press that follows. At 20 mails
  // the button explains itself instead of asking for more.
  EXPECT_EQ(frontDialog(), nullptr);
  more->buttonContinueCallBack(nullptr);
  EXPECT_TRUE(sentIds().empty());
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("MailFullTip"));
}

TEST_F(MailScreen, TheScreenAndAMailAreDrawn) {
  engine::test::OffscreenRenderer offscreen;
  MailInfo first = mail(1, {{2, 0, 500}, {2, 1, 20}});
  first.title = "MailWelcomeTitle";
  first.content = "MailWelcomeContent";
  first.expireTime = 7;
  mails().PushOldMail(first);
  MailInfo second = mail(2, {}, 0);
  second.title = "メンテナンスのお知らせ";
  second.content = "1月5日の10時から12時まで、メンテナンスを行います。ご協力ありがとうございます。";
  mails().PushOldMail(second);
  // Mails 3 and 5 are unread and mail 4 is read, so the picture holds both looks of a row. The
  // list is left open to bring in the load-more row as well.
  for (int i = 3; i <= 5; ++i) mails().PushOldMail(mail(i, {}, i % 2));
  mails().setAllLoaded(false);
  mails().setNewMailNum(2);
  MailLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  runFor(0.6f);
  writeScreenshot(offscreen, "mail.png");
  row<MailViewCell>(screen, 0)->buttonReceiveCallBack(nullptr);
  runFor(0.5f);
  writeScreenshot(offscreen, "mail-open.png");
}

}  // namespace
}  // namespace kz
