// The lobby popups played by taps through the real touch dispatch: what a modal popup lets through, the
// buttons that stay dead while an answer is out, and the main menu usable again once it has come; and the
// main menu's top bar, whose plus buttons lead to the shop's gold and crystal tabs.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Common/TileInfoLayer.h"
#include "Classes/Layers/Invite/InviteInputLayer.h"
#include "Classes/Layers/Mail/MailContentLayer.h"
#include "Classes/Layers/Mail/MailLayer.h"
#include "Classes/Layers/Mail/MailListLayer.h"
#include "Classes/Layers/Mail/MailScene.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Notice/AnnouncementCell.h"
#include "Classes/Layers/Notice/AnnouncementLayer.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/NoticeModle.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/ScrollView.h"
#include "Libs/Protocol/Message/SCMsgGetMailAttachmentsRspEx.h"
#include "Libs/Protocol/Message/SCMsgZhaoDaiHaoRspEx.h"
#include "Tests/Classes/Lobby2/LobbyListTest.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;

// The tests tap nodes of the real lobby screens and then read what came of it: the popup still
// found or gone, the front dialog, the scene name, the scenes asked for, and the message ids sent.
// Reading sentIds() also empties its record, so each check covers only the taps since the last
// read. Server answers are built by hand and handed in with deliver(), followed by a step() before
// the result is read. The two numbers below are message ids, the rest are button tags.
constexpr int kTakeAttachments = 1146;
constexpr int kInviteCode = 3000;
// These tags must match the ones the screens give their buttons. The first five are looked up with
// getChildByTag(), the last through StartLayer's getButton().
constexpr int kOpenButton = 301;
constexpr int kDeleteButton = 302;
constexpr int kCloseInvite = 14;
constexpr int kMyCode = 15;
constexpr int kSendCode = 16;
constexpr int kMailButton = 408;

using TapFlows = test::LobbyListTest;

TEST_F(TapFlows, AnOpenMailHoldsEveryTouchAndItsButtonsWaitForTheAnswer) {
  auto* mails = ModleFactory::shardModleFactory()->modle<MailModle>();
  MailInfo mail;
  mail.id = 4;
  mail.isNewMail = 1;
  mail.title = "プレゼント";
  // The 40 is the amount: with gold set to 0 below, the taken attachment must bring it to exactly
  // 40.
  mail.atts = {{2, 0, 40}};
  mails->AddNewMail(mail);
  mails->setAllLoaded(true);
  user()->gold = 0;
  ASSERT_NE(show<MailScene>(), nullptr);
  runFor(0.5f);
  MailLayer* screen = MailLayer::running();
  engine::TableViewCell* row = screen->getListLayer()->getTableView()->cellAtIndex(0);
  ASSERT_NE(row, nullptr);
  tap(row->getChildByTag(kOpenButton));
  runFor(0.4f);
  MailContentLayer* popup = find<MailContentLayer>();
  ASSERT_NE(popup, nullptr);
  // Throws away the ids sent while the mail was opened, so the later check sees the take buttons
  // alone.
  sentIds();

  // The row's delete button lies under the popup: the popup takes the touch.
  row = screen->getListLayer()->getTableView()->cellAtIndex(0);
  tap(row->getChildByTag(kDeleteButton));
  EXPECT_EQ(frontDialog(), nullptr);

  engine::Node* group = popup->getChildByTag(MailContentLayer::kAttachmentGroup);
  // Three taps, one request: the first sends it, and until the answer comes both the same button
  // and the second take button stay dead.
  tap(group->getChildByTag(MailContentLayer::kTakeButton));
  tap(group->getChildByTag(MailContentLayer::kTakeButton));
  tap(group->getChildByTag(MailContentLayer::kSecondTakeButton));
  EXPECT_EQ(sentIds(), std::vector<int>{kTakeAttachments});
  EXPECT_EQ(find<MailContentLayer>(), popup);

  // The answer names mail 4, the one opened above. Only after it does the popup close.
  proto::SCMsgGetMailAttachmentsRsp answer;
  answer.set_result(0);
  answer.set_mailid(4);
  deliver<proto::SCMsgGetMailAttachmentsRspEx>(answer);
  step();
  EXPECT_EQ(find<MailContentLayer>(), nullptr);
  EXPECT_EQ(user()->gold, 40);
}

TEST_F(TapFlows, AfterACodeIsRefusedTheMainMenuAnswersAgain) {
  ASSERT_NE(show<MainScene>(), nullptr);
  runFor(1.0f);
  find<StartLayer>()->buttonInviteCallback(nullptr);
  runFor(0.5f);
  InviteInputLayer* popup = find<InviteInputLayer>();
  ASSERT_NE(popup, nullptr);
  engine::Node* panel = popup->getChildByTag(InviteInputLayer::kPanel);
  // The menu's buttons lie under the backdrop.
  tap(find<StartLayer>()->getButton(kMailButton));
  // This same button opens the mail screen at the end of the test, so staying here shows that the
  // popup took the touch, not that the button does nothing.
  EXPECT_EQ(sceneName(), "MainScene");

  tap(popup->getCodeBox());
  // The text goes in only if the tap gave the box the input focus, so the test stops here
  // otherwise.
  ASSERT_TRUE(popup->getCodeBox()->isEditing());
  popup->getCodeBox()->insertText("NOPE-1");
  tap(panel->getChildByTag(kSendCode));
  EXPECT_EQ(sentIds(), std::vector<int>{kInviteCode});
  ASSERT_NE(LoadingWidget::current(), nullptr);
  // Send, close and my-code are each tapped while the answer is out: nothing more is sent and the
  // popup stays.
  for (int control : {kSendCode, kCloseInvite, kMyCode}) tap(panel->getChildByTag(control));
  EXPECT_TRUE(sentIds().empty());
  EXPECT_EQ(find<InviteInputLayer>(), popup);

  // Registered before the refusal is delivered, because it is what turns result -20002 into the
  // dialog text checked below. cleanupMessages() undoes it once the dialog is gone.
  ErrorSystem::sharedErrorSystem()->registerMessages();
  proto::SCMsgZhaoDaiHaoRsp refused;
  refused.set_result(-20002);
  deliver<proto::SCMsgZhaoDaiHaoRspEx>(refused);
  step();
  EXPECT_EQ(find<InviteInputLayer>(), nullptr);
  EXPECT_EQ(LoadingWidget::current(), nullptr);
  // The refusal says why, and its OK leaves the menu as it was.
  EXPECT_EQ(dialogText(), "この招待コードはすでに使われています。");
  ASSERT_NE(frontDialog(), nullptr);
  // Gives the dialog time to finish opening, so that the tap finds its button in place.
  runFor(0.5f);
  tap(frontDialog()->getSureButton());
  runFor(0.5f);
  EXPECT_EQ(frontDialog(), nullptr);
  EXPECT_EQ(sceneName(), "MainScene");
  ErrorSystem::sharedErrorSystem()->cleanupMessages();
  tap(find<StartLayer>()->getButton(kMailButton));
  step();
  EXPECT_EQ(sceneName(), "MailScene");
}

TEST_F(TapFlows, AnnouncementButtonsWorkAboveThePopupsOwnTouchCatcher) {
  auto* notices = ModleFactory::shardModleFactory()->modle<NoticeModle>();
  NoticeProperty sale;
  sale.type = 1;
  sale.title = "セール";
  sale.content = "ショップでセール中！";
  // The card's button must turn this jump value into a request for the shop with argument 0.
  sale.jump = 3;
  notices->addNotice(sale);
  ASSERT_NE(show<MainScene>(), nullptr);
  runFor(0.5f);
  auto* popup = find<AnnouncementLayer>();
  ASSERT_NE(popup, nullptr);
  // One notice was added, so the first child of the scroll container is its card.
  auto* card = dynamic_cast<AnnouncementCell*>(popup->getScrollView()->getContainer()->getChildren().front());
  ASSERT_NE(card, nullptr);
  tap(card->getJumpButton());
  EXPECT_EQ(asked, std::vector<std::string>{"ShopScene:0"});
}

TEST_F(TapFlows, TheMenusTopBarShowsTheMoneyAndItsPlusButtonsOpenTheShopOnTheGoldAndCrystalTabs) {
  // Two different amounts, so labels that were mixed up would be noticed.
  user()->gold = 1234;
  user()->crystal = 56;
  // Each plus button tapped where it is drawn, on a menu of its own that has finished its opening.
  for (size_t plus = 0; plus < 2; ++plus) {
    ASSERT_NE(show<MainScene>(), nullptr);
    runFor(1.0f);
    auto* bar = findIn<TileInfoLayer>(find<StartLayer>());
    ASSERT_NE(bar, nullptr);
    engine::Node* container = bar->getChildByTag(TileInfoLayer::kContainer);
    ASSERT_NE(container, nullptr);
    auto* gold = dynamic_cast<engine::LabelProtocol*>(container->getChildByTag(TileInfoLayer::kGoldLabel));
    auto* crystal =
        dynamic_cast<engine::LabelProtocol*>(container->getChildByTag(TileInfoLayer::kCrystalLabel));
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(gold->getString(), "1234");
    EXPECT_EQ(crystal->getString(), "56");
    // Collected in child order: index 0 must be the gold button and index 1 the crystal one, as
    // the tabs expected at the end depend on it.
    std::vector<engine::ControlButton*> buttons;
    for (engine::Node* child : container->getChildren()) {
      if (auto* button = dynamic_cast<engine::ControlButton*>(child)) buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 2u);
    tap(buttons[plus]);
  }
  // The record is not cleared between the passes: pass 0 adds tab 1 and pass 1 adds tab 2, in that
  // order.
  EXPECT_EQ(asked, (std::vector<std::string>{"ShopScene:1", "ShopScene:2"}));
}

}  // namespace
}  // namespace kz
