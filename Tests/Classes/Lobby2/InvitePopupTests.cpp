// The invitation popups: the code field made once the popup has opened, a code sent once and the popup
// closed only by the answer (accepted: the rewards popup, which hands its rewards over; refused: nothing),
// the own code with the first two rewards of entering one, and the three popups drawn.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Config/DataFactory.h"
#include "Classes/Layers/Invite/InviteInfoLayer.h"
#include "Classes/Layers/Invite/InviteInputLayer.h"
#include "Classes/Layers/Invite/InviteRewardItemCell.h"
#include "Classes/Layers/Invite/InviteRewardLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Modles/InviteModle.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Libs/Protocol/Message/CSMsgZhaoDaiHaoReqEx.h"
#include "Libs/Protocol/Message/SCMsgZhaoDaiHaoRspEx.h"
#include "Tests/Classes/Lobby2/LobbyListTest.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;

// Follows an invitation from the menu's button into the input popup and on to the rewards popup or
// the own-code popup, looking each one up in the scene after the callback that opens it. The code
// field is missing until the opening has played, so a test that types runs the game for half a
// second first. A sent code then waits, with the loading widget up, until answerCode() feeds in
// the server's reply. The amounts in the own-code popup come from a data table that rewardTable()
// replaces.
constexpr int kInviteCode = 3000;

// Add() returns a new entry that belongs to the list, so there is nothing to free here.
void addReward(google::protobuf::RepeatedPtrField<proto::RewardInfo>* rewards, int type, int value,
               int count) {
  proto::RewardInfo* reward = rewards->Add();
  reward->set_type(type);
  reward->set_rewardval(value);
  reward->set_rewardcount(count);
}

class InvitePopups : public test::LobbyListTest {
 protected:
  // The menu's invitation button, and the popup's opening bounce played out.
  InviteInputLayer* openFromMenu() {
    director().replaceScene(MainScene::create());
    step();
    auto* menu = find<StartLayer>();
    if (!menu) return nullptr;
    menu->buttonInviteCallback(nullptr);
    return find<InviteInputLayer>();
  }
  // Writes a table with a single row, under key 3, and sets the factory up again so that the new
  // values are the ones in use. Has to run before the own-code popup opens.
  void rewardTable(const std::string& columns) {
    files().writeTable(DataTable::kZhaoDaiHaoReward, "<dict><key>3</key><dict>" + columns + "</dict></dict>");
    DataFactory::sharedDataFactory()->setup();
  }
  // Result 0 accepts the code. The first of the three rewards is the 500 gold that the test
  // follows into the player's record.
  void answerCode(int result, bool withRewards) {
    proto::SCMsgZhaoDaiHaoRsp answer;
    answer.set_result(result);
    if (withRewards) {
      addReward(answer.mutable_rewards(), 2, 0, 500);
      addReward(answer.mutable_rewards(), 2, 1, 20);
      addReward(answer.mutable_rewards(), 1, 1, 300);
    }
    deliver<proto::SCMsgZhaoDaiHaoRspEx>(answer);
    step();
  }
};

TEST_F(InvitePopups, TheFieldComesOnceThePopupHasOpenedAndAnEmptyCodeSendsNothing) {
  InviteInputLayer* popup = openFromMenu();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getCodeBox(), nullptr);
  // Sending before the field exists is sending nothing.
  popup->buttonGetRewardCallback(nullptr);
  EXPECT_TRUE(sentIds().empty());
  EXPECT_EQ(LoadingWidget::current(), nullptr);
  runFor(0.5f);
  engine::EditBox* box = popup->getCodeBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getPlaceHolder(), "コードを入力");
  // A second call for the end of the opening keeps the field there is; a new one would lose what
  // had been typed.
  popup->animationComplete();
  EXPECT_EQ(popup->getCodeBox(), box);
  // Now the field exists but is empty: still nothing is sent, and the popup stays open.
  popup->buttonGetRewardCallback(nullptr);
  EXPECT_TRUE(sentIds().empty());
  EXPECT_EQ(find<InviteInputLayer>(), popup);
}

TEST_F(InvitePopups, ACodeIsSentOnceAndOnlyTheAnswerClosesThePopup) {
  for (bool accepted : {true, false}) {
    // Set in each round, because the accepted code leaves the player with 600.
    user()->gold = 100;
    InviteInputLayer* popup = openFromMenu();
    ASSERT_NE(popup, nullptr);
    runFor(0.5f);
    ASSERT_NE(popup->getCodeBox(), nullptr);
    popup->getCodeBox()->setText("ZX-81");
    popup->buttonGetRewardCallback(nullptr);
    // The second press comes before the answer and adds no message.
    popup->buttonGetRewardCallback(nullptr);
    EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{
                              {kInviteCode, test::bytes<proto::CSMsgZhaoDaiHaoReq>([](auto& b) {
                                 b.set_type(1);
                                 b.set_number("ZX-81");
                               })}}));
    EXPECT_NE(LoadingWidget::current(), nullptr);
    // Leaving now would leave the spinner up for good.
    popup->buttonCloseCallback(nullptr);
    // The button for the own code is held back in the same way as closing while the answer is
    // awaited.
    popup->buttonMyInviteCodeCallback(nullptr);
    EXPECT_EQ(find<InviteInputLayer>(), popup);
    EXPECT_EQ(find<InviteInfoLayer>(), nullptr);

    // Either answer closes the input popup and takes the loading widget down; the refusal brings
    // no rewards and opens nothing.
    answerCode(accepted ? 0 : -7001, accepted);
    EXPECT_EQ(find<InviteInputLayer>(), nullptr);
    EXPECT_EQ(LoadingWidget::current(), nullptr);
    auto* rewards = find<InviteRewardLayer>();
    // Stops the test unless the rewards popup is there exactly when the code was accepted, so the
    // lines after the refusal's continue can use it.
    ASSERT_EQ(rewards != nullptr, accepted);
    if (!accepted) continue;
    runFor(0.5f);
    EXPECT_EQ(rows(rewards->getTableView()), 3u);
    auto* first = dynamic_cast<InviteRewardItemCell*>(rewards->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNumber()->getString(), "x500");
    EXPECT_EQ(user()->gold, 100);  // handed over when the popup goes
    rewards->buttonSureCallback(nullptr);
    step();
    // The 500 gold reaches the record with the confirming press: 100 + 500.
    EXPECT_EQ(user()->gold, 600);
    EXPECT_EQ(find<InviteRewardLayer>(), nullptr);
  }
}

TEST_F(InvitePopups, TheOwnCodeShowsTheFirstTwoRewardsOfEnteringOne) {
  // Amounts of 0 are passed over and the rest move up: in the first case experience is 0, so the
  // 500 takes the first place, and with the second money also 0 the second pair is hidden.
  // firstAmount is compared only where the first pair is shown.
  struct Case {
    const char* columns;
    bool first, second;
    const char* firstAmount;
  } cases[] = {
      {"<key>RewardExp</key><string>0</string><key>RewardMoney1</key><string>500</string>"
       "<key>RewardMoney2</key><string>0</string>",
       true, false, "x500"},
      {"<key>RewardMoney1</key><string>500</string><key>RewardMoney2</key><string>30</string>", true, true,
       "x500"},
      // Nothing to give: the first pair goes, the second stays as the layout draws it.
      {"<key>RewardExp</key><string>0</string>", false, true, ""},
  };
  for (const Case& c : cases) {
    rewardTable(c.columns);
    ModleFactory::shardModleFactory()->modle<InviteModle>()->setInviteCode("POMU-2025");
    InviteInputLayer* input = openFromMenu();
    ASSERT_NE(input, nullptr);
    // This button works before the code field has appeared, and the own-code popup takes the place
    // of the input popup.
    input->buttonMyInviteCodeCallback(nullptr);
    step();
    EXPECT_EQ(find<InviteInputLayer>(), nullptr);
    auto* info = find<InviteInfoLayer>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getCodeLabel()->getString(), "POMU-2025");
    EXPECT_EQ(info->getRewardIcon(0)->isVisible(), c.first) << c.columns;
    EXPECT_EQ(info->getRewardLabel(0)->isVisible(), c.first) << c.columns;
    EXPECT_EQ(info->getRewardIcon(1)->isVisible(), c.second) << c.columns;
    if (c.first) {
      EXPECT_EQ(info->getRewardLabel(0)->getString(), c.firstAmount);
    }
    info->buttonCloseCallback(nullptr);
    EXPECT_EQ(find<InviteInfoLayer>(), nullptr);
  }
}

TEST_F(InvitePopups, ThePopupsAreDrawn) {
  engine::test::OffscreenRenderer offscreen;
  rewardTable("<key>RewardMoney1</key><string>500</string><key>RewardMoney2</key><string>30</string>");
  ModleFactory::shardModleFactory()->modle<InviteModle>()->setInviteCode("POMU-2025");
  InviteInputLayer* popup = openFromMenu();
  ASSERT_NE(popup, nullptr);
  runFor(0.5f);
  writeScreenshot(offscreen, "invite-input.png");
  popup->getCodeBox()->setText("ZX-81");
  popup->buttonGetRewardCallback(nullptr);
  answerCode(0, true);
  runFor(0.5f);
  writeScreenshot(offscreen, "invite-rewards.png");
  find<InviteRewardLayer>()->buttonCloseCallback(nullptr);
  // The menu is still there under the closed popup, so its button opens the input popup again
  // without entering the scene anew.
  find<StartLayer>()->buttonInviteCallback(nullptr);
  find<InviteInputLayer>()->buttonMyInviteCodeCallback(nullptr);
  runFor(0.5f);
  writeScreenshot(offscreen, "invite-own-code.png");
}

}  // namespace
}  // namespace kz
