// The lobby's lists: ranking pages and their places, the mailbox page by page with its pushes and counts,
// the announcements and the shop. Server texts stay as they came, even when they look like formats, and a
// crystal item beyond the store's price table costs nothing.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/NoticeModle.h"
#include "Classes/Modles/ShopModle.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgDeleteMailReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetMailAttachmentsReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetOtherTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgMailListReqEx.h"
#include "Libs/Protocol/Message/CSMsgReadMailReqEx.h"
#include "Libs/Protocol/Message/SCMsgDeleteMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgGetMailAttachmentsRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetNoticeListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetOtherTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgMailInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgMailListRspEx.h"
#include "Libs/Protocol/Message/SCMsgNewMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgShopItemNotEx.h"
#include "Libs/Protocol/Message/SCMsgShowNoticeNotEx.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;
using test::intOf;

// Follows the lobby's lists from the server's reply to the model that holds them. A test fills a
// protocol message, delivers it to the shared UserRequest, and then checks the model and the bus
// message that tells the screens, including its sender. Requests in the other direction are
// compared by id and exact body bytes. The helpers here build mails that differ only in id, title
// and attachments. Much of the checking concerns the order of entries, counts at the limits of int
// and replies that must change nothing.
void fillMail(proto::MailInfo* mail, uint64_t id, const std::string& title, int attachments = 0) {
  mail->set_id(id);
  mail->set_mailtype(1);
  mail->set_isnewmail(1);
  mail->set_senderhead(-2);
  mail->set_sendername("運営");
  mail->set_title(title);
  mail->set_content(title + " body");
  mail->set_sendtime(1000);
  mail->set_expiretime(0);
  for (int i = 0; i < attachments; ++i) {
    auto* attachment = mail->add_atts();
    attachment->set_type(2);
    attachment->set_param(1);
    // Counts differ by position, 10 then 11, so a test can tell the second attachment from the
    // first.
    attachment->set_count(10 + i);
  }
}

void addMail(google::protobuf::RepeatedPtrField<proto::MailInfo>* mails, uint64_t id,
             const std::string& title, int attachments = 0) {
  fillMail(mails->Add(), id, title, attachments);
}

class Lists : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    // The models have to exist before any reply is delivered, since the reply handlers store into
    // them.
    makeModles();
    request = bind(UserRequest::sharedUserRequest());
    listen({kMsgTopListReady, kMsgMailListReady, kMsgNewMail, kMsgMailDeleted, kMsgMailAttachmentsResult,
            kMsgNoticeListReady, kMsgShowNotice});
  }
  MailModle& mails() { return modle<MailModle>(); }
  // Ids in the order the mailbox holds them, front first, which lets one comparison check both
  // content and order.
  std::vector<uint64_t> mailIds() {
    std::vector<uint64_t> ids;
    for (const auto& mail : mails().getMails()) ids.push_back(mail.id);
    return ids;
  }
  // Ids count upwards from firstId, but the mailbox puts each mail at the front: mailPage(2, 20)
  // brings 20 and 21 and is held as 21, 20.
  void mailPage(int count, uint64_t firstId) {
    proto::SCMsgMailListRsp page;
    page.set_from(0);
    for (int i = 0; i < count; ++i) addMail(page.mutable_mails(), firstId + i, "m");
    deliver<proto::SCMsgMailListRspEx>(page);
  }

  UserRequest* request = nullptr;
};

TEST_F(Lists, SendsTheListRequests) {
  // Each row gives a label, the call, the expected message id and the expected body. The id of the
  // mail read does not fit in 32 bits: cut short it would become 2, and the bytes would differ.
  // The request for the notices has an empty body.
  expectSends({
      {"the main ranking", [&] { request->sendGetToplist(2); }, 1109,
       bytes<proto::CSMsgGetTopListReq>([](auto& b) { b.set_page(2); })},
      {"another ranking", [&] { request->sendOtherToplist(1, 3); }, 1149,
       bytes<proto::CSMsgGetOtherTopListReq>([](auto& b) {
         // Page and type have different values, so swapped arguments would show in the bytes.
         b.set_page(1);
         b.set_type(3);
       })},
      {"more mails", [&] { request->sendMailListget(5); }, 1142,
       bytes<proto::CSMsgMailListReq>([](auto& b) { b.set_from(5); })},
      {"a mail read", [&] { request->sendMailRead(0x1'0000'0002ull); }, 1139,
       bytes<proto::CSMsgReadMailReq>([](auto& b) { b.set_mailid(0x1'0000'0002ull); })},
      {"a mail deleted", [&] { request->sendMailDelete(9); }, 1141,
       bytes<proto::CSMsgDeleteMailReq>([](auto& b) { b.add_mailid(9); })},
      {"attachments taken", [&] { request->sendGetMailAttachment(9); }, 1146,
       bytes<proto::CSMsgGetMailAttachmentsReq>([](auto& b) { b.set_mailid(9); })},
      {"the notices", [&] { request->sendGetNotice(); }, 1136, ""},
  });
}

TEST_F(Lists, RankingPagesAreNumberedAndMergedAroundTheShownOnes) {
  // Builds a page whose entries differ only in name and delivers it as a reply of the main ranking
  // or of another one; both kinds end up in the same shown list.
  const auto page = [&](int number, std::initializer_list<const char*> names, bool other) {
    google::protobuf::RepeatedPtrField<proto::TopListPlayerInfo> entries;
    for (const char* name : names) {
      auto* entry = entries.Add();
      entry->set_name(name);
      entry->set_level(7);
      entry->set_headid(2);
      entry->set_authid("auth");
      entry->set_fightstrength(150.5);
      entry->set_score(1);
    }
    if (other) {
      proto::SCMsgGetOtherTopListRsp reply;
      reply.set_page(number);
      reply.set_type(2);
      *reply.mutable_playerinfo() = entries;
      deliver<proto::SCMsgGetOtherTopListRspEx>(reply);
    } else {
      proto::SCMsgGetTopListRsp reply;
      reply.set_page(number);
      *reply.mutable_playerinfo() = entries;
      deliver<proto::SCMsgGetTopListRspEx>(reply);
    }
  };
  // Pages count from 0 with 20 places each, so an entry's place is page * 20 + index + 1: page 2
  // starts at 41, page 3 at 61 and page 1 at 21. Page 3 joins behind the shown page 2 and page 1
  // goes in front. The place depends on the page number alone, so a page with few entries does not
  // shift the next.
  page(2, {"a", "b", "c"}, false);
  page(3, {"d"}, true);
  page(1, {"z"}, false);
  std::vector<std::pair<std::string, int>> shown;
  for (const PlayerInfo& info : modle<FriendAndRankModle>().getShown())
    shown.emplace_back(info.name, info.rankPosition);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{
                       {"z", 21}, {"a", 41}, {"b", 42}, {"c", 43}, {"d", 61}}));
  const PlayerInfo& first = modle<FriendAndRankModle>().getShown().front();
  EXPECT_EQ(first.level, 7);
  EXPECT_EQ(first.headId, 2);
  EXPECT_EQ(first.authId, "auth");
  EXPECT_DOUBLE_EQ(first.fightStrength, 150.5);
  // One message per reply, whichever kind of ranking it came from.
  EXPECT_EQ(bus->count(kMsgTopListReady), 3);
}

TEST_F(Lists, ARankingPageOutsideTheRankingAddsNothingButEndsTheWait) {
  // One page before the first, one after the last, and both ends of int, where computing a place
  // from the page number would overflow.
  for (const int page : {-1, FriendAndRankModle::kLastPage + 1, std::numeric_limits<int>::max(),
                         std::numeric_limits<int>::min()}) {
    proto::SCMsgGetTopListRsp reply;
    reply.set_page(page);
    reply.add_playerinfo()->set_name("x");
    deliver<proto::SCMsgGetTopListRspEx>(reply);
  }
  EXPECT_TRUE(modle<FriendAndRankModle>().getShown().empty());
  EXPECT_TRUE(modle<FriendAndRankModle>().getPages().empty());
  // Each reply is still announced, because a screen that waits for its page would otherwise go on
  // waiting.
  EXPECT_EQ(bus->count(kMsgTopListReady), 4);
}

TEST_F(Lists, MailPagesGoToTheFrontAndSayWhenTheListIsComplete) {
  MailInfo held;
  // A mail already held must stay, behind the mails of the new page.
  held.id = 1;
  mails().AddNewMail(held);
  proto::SCMsgMailListRsp page;
  addMail(page.mutable_mails(), 10, "A", 2);
  addMail(page.mutable_mails(), 11, "B");
  addMail(page.mutable_mails(), 12, "C");
  deliver<proto::SCMsgMailListRspEx>(page);
  // A, B and C go to the front one after another, so the last of the page comes first and the held
  // mail stays at the end.
  EXPECT_EQ(mailIds(), (std::vector<uint64_t>{12, 11, 10, 1}));
  EXPECT_TRUE(mails().isAllLoaded());
  EXPECT_EQ(last(kMsgMailListReady)->getSender(), request);

  // Index 2 is mail A with id 10, the only one with attachments.
  const MailInfo& a = mails().getMails()[2];
  EXPECT_EQ(a.mailType, 1);
  EXPECT_EQ(a.isNewMail, 1);
  EXPECT_EQ(a.senderHead, -2);
  EXPECT_EQ(a.senderName, "運営");
  EXPECT_EQ(a.content, "A body");
  EXPECT_EQ(a.sendTime, 1000);
  ASSERT_EQ(a.atts.size(), 2u);
  EXPECT_EQ(a.atts[1].type, 2);
  EXPECT_EQ(a.atts[1].param, 1);
  EXPECT_EQ(a.atts[1].count, 11);

  struct Case {
    int count;
    bool complete;
  };
  // A page with fewer than five mails means that the server has no more. The counts 4 and 5 lie on
  // either side of that limit, and an empty page also completes the list. The flag is set anew by
  // every page: after a complete one it was true, and five mails make it false again.
  for (const auto& [count, complete] : {Case{5, false}, Case{10, false}, Case{0, true}, Case{4, true}}) {
    mailPage(count, 100);
    EXPECT_EQ(mails().isAllLoaded(), complete) << count << " mails";
  }
}

TEST_F(Lists, MailPushesAndCountsKeepTheMailbox) {
  proto::SCMsgMailInfoNot counts;
  counts.set_newmailcount(2);
  counts.set_mailcount(4);
  deliver<proto::SCMsgMailInfoNotEx>(counts);
  EXPECT_EQ(mails().getMailCount(), 4);
  EXPECT_EQ(mails().getNewMailNum(), 2);

  // A page of held mails leaves the server's counts alone; they are still 2 and 4 when the new
  // mail arrives and raises them to 3 and 5.
  mailPage(2, 20);
  proto::SCMsgNewMailNot arrived;
  fillMail(arrived.mutable_mail(), 30, "new", 1);
  deliver<proto::SCMsgNewMailNotEx>(arrived);
  EXPECT_EQ(mailIds(), (std::vector<uint64_t>{30, 21, 20}));
  EXPECT_EQ(mails().getNewMailNum(), 3);
  EXPECT_EQ(mails().getMailCount(), 5);
  EXPECT_TRUE(mails().getNewMailFlag());
  EXPECT_EQ(last(kMsgNewMail)->getSender(), request);

  // Attachments are emptied only when the server gave them.
  proto::SCMsgGetMailAttachmentsRsp taken;
  // A non-zero result leaves the attachments in place, but the code is still passed on, so that a
  // screen can show why.
  taken.set_result(-1401);
  taken.set_mailid(30);
  deliver<proto::SCMsgGetMailAttachmentsRspEx>(taken);
  EXPECT_TRUE(mails().IsMailHaveAtts(30));
  EXPECT_EQ(intOf(lastPayload(kMsgMailAttachmentsResult), "result"), -1401);
  taken.set_result(0);
  deliver<proto::SCMsgGetMailAttachmentsRspEx>(taken);
  EXPECT_FALSE(mails().IsMailHaveAtts(30));
  EXPECT_EQ(intOf(lastPayload(kMsgMailAttachmentsResult), "result"), 0);
  EXPECT_EQ(last(kMsgMailAttachmentsResult)->getSender(), nullptr);

  proto::SCMsgDeleteMailNot deleted;
  deleted.set_mailid(30);
  deliver<proto::SCMsgDeleteMailNotEx>(deleted);
  // Deleting removes the mail from the list and lowers the total from 5 to 4.
  EXPECT_EQ(mailIds(), (std::vector<uint64_t>{21, 20}));
  EXPECT_EQ(mails().getMailCount(), 4);
  EXPECT_EQ(mails().getNewMailNum(), 2);  // the deleted mail was unread
  EXPECT_EQ(bus->count(kMsgMailDeleted), 1);

  // Counts the server set at the ends of an int stay there.
  constexpr int kLargest = std::numeric_limits<int>::max();
  constexpr int kSmallest = std::numeric_limits<int>::min();
  // A plain increment at the largest int, or a decrement at the smallest, would overflow.
  counts.set_newmailcount(kLargest);
  counts.set_mailcount(kLargest);
  deliver<proto::SCMsgMailInfoNotEx>(counts);
  // Delivers mail 30 again, which also gives the delete below a mail to remove.
  deliver<proto::SCMsgNewMailNotEx>(arrived);
  EXPECT_EQ(mails().getNewMailNum(), kLargest);
  EXPECT_EQ(mails().getMailCount(), kLargest);
  counts.set_newmailcount(kSmallest);
  counts.set_mailcount(kSmallest);
  deliver<proto::SCMsgMailInfoNotEx>(counts);
  deliver<proto::SCMsgDeleteMailNotEx>(deleted);
  // The two counts behave differently here: the unread count ends at 0, while the total stays at
  // the smallest int.
  EXPECT_EQ(mails().getNewMailNum(), 0);
  EXPECT_EQ(mails().getMailCount(), kSmallest);
}

TEST_F(Lists, ServerTextsStayAsTheyCameAndLookUpUnchanged) {
  // A mail or a notice whose text looks like a format is shown as it stands, never formatted.
  const std::string title = "100%s%n%d";
  proto::SCMsgNewMailNot arrived;
  fillMail(arrived.mutable_mail(), 31, title);
  deliver<proto::SCMsgNewMailNotEx>(arrived);
  EXPECT_EQ(mails().getMails().front().title, title);
  EXPECT_EQ(mails().getMails().front().content, title + " body");
  // The lookup gets a text that is no key and must give it back as it is. Formatting it would read
  // arguments that were never passed.
  EXPECT_EQ(LocalizeSystem::sharedLocalizeSystem()->getString(mails().getMails().front().title), title);

  proto::SCMsgShowNoticeNot shown;
  shown.mutable_notice()->mutable_content()->set_text("%n%n%s");
  deliver<proto::SCMsgShowNoticeNotEx>(shown);
  // The pushed notice sets no type, so it is filed under the field's default, 0.
  const NoticeProperty& notice = modle<NoticeModle>().getNoticesByType(0).front();
  EXPECT_EQ(notice.content, "%n%n%s");
  EXPECT_EQ(LocalizeSystem::sharedLocalizeSystem()->getString(notice.content), "%n%n%s");
  // The text must not reach the log either.
  EXPECT_FALSE(logged("%n%n%s"));
}

TEST_F(Lists, NoticesAreReplacedWholeAndAnnouncedToTheLoginScreen) {
  auto& notices = modle<NoticeModle>();
  // Has a type that the new list does not contain, so it disappears only if the whole set is
  // replaced and not merely the types that arrive.
  NoticeProperty old;
  old.type = 1;
  notices.addNotice(old);

  proto::SCMsgGetNoticeListRsp list;
  // Both notices have type 2 and differ in id and level; the lower level comes first, so the order
  // checked below must come from sorting.
  for (const auto& [id, level] : std::initializer_list<std::pair<int, int>>{{5, 1}, {6, 3}}) {
    proto::NoticeInfo* notice = list.add_notices();
    notice->set_id(id);
    notice->mutable_title()->set_text("おしらせ");
    notice->mutable_title()->set_color(0xFF8000);
    notice->mutable_content()->set_text("本文");
    notice->mutable_content()->set_color(0x0080FF);
    notice->set_type(2);
    notice->set_level(level);
    notice->set_starttime(100);
    notice->set_endtime(200);
    notice->set_interval(30);
    notice->set_jump(4);
  }
  // A listener of the login screen's kind, under the bus's own object.
  engine::Ref<test::BusRecorder> screen =
      test::BusRecorder::listen({kMsgNoticeListReady}, CCMessageManager::defaultManager()->getBusObject());
  deliver<proto::SCMsgGetNoticeListRspEx>(list);
  EXPECT_FALSE(notices.hasNoticeOfType(1));
  const std::vector<NoticeProperty>& held = notices.getNoticesByType(2);
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].id, 6);  // the higher level first
  EXPECT_EQ(held[1].title, "おしらせ");
  // Red is the highest byte: 0xFF8000 splits into FF, 80, 00. The three parts differ in both
  // colours, so swapped channels would show.
  EXPECT_EQ(held[1].titleColor, (engine::Color3B{0xFF, 0x80, 0x00}));
  EXPECT_EQ(held[1].content, "本文");
  EXPECT_EQ(held[1].contentColor, (engine::Color3B{0x00, 0x80, 0xFF}));
  EXPECT_EQ(held[1].startTime, 100);
  EXPECT_EQ(held[1].endTime, 200);
  EXPECT_EQ(held[1].interval, 30);
  EXPECT_EQ(held[1].jump, 4);
  EXPECT_EQ(screen->count(kMsgNoticeListReady), 1);
  EXPECT_EQ(screen->messages.front()->getSender(), request);
  EXPECT_EQ(bus->count(kMsgNoticeListReady), 0);  // addressed to the bus's object only
  // The registration was made under the bus's own object, which lives on after the test, so it has
  // to be removed by hand.
  CCMessageManager::defaultManager()->removeReceiver(CCMessageManager::defaultManager()->getBusObject(),
                                                     kMsgNoticeListReady);

  proto::SCMsgShowNoticeNot pushed;
  pushed.mutable_notice()->set_id(7);
  pushed.mutable_notice()->set_type(2);
  pushed.mutable_notice()->set_level(9);
  deliver<proto::SCMsgShowNoticeNotEx>(pushed);
  // The pushed notice joins the list without replacing it and goes to the front, as its level 9 is
  // above 3.
  EXPECT_EQ(notices.getNoticesByType(2).front().id, 7);
  EXPECT_EQ(last(kMsgShowNotice)->getSender(), request);
}

TEST_F(Lists, ShopListsTakeStorePricesForCrystalsByPlace) {
  // Prices are stored by place in the store's list. Place 99 is the last of the 100, so the checks
  // cover both ends of the table.
  InterfaceAndroid::setArray("120", 0);
  InterfaceAndroid::setArray("360", 1);
  InterfaceAndroid::setArray("980", 99);
  // Every item has the cost 7.5, so a crystal price of 120 or 360 can only come from the store's
  // table.
  const auto shop = [&](int type, int count) {
    proto::SCMsgShopItemNot list;
    list.set_shoptype(type);
    for (int i = 0; i < count; ++i) {
      proto::ShopItem* item = list.add_shopitems();
      item->set_itemid(i + 1);
      item->set_cost(7.5);
      item->set_number(10 * (i + 1));
      item->set_pid("crystal_" + std::to_string(i + 1));
      item->set_name("ignored");
    }
    deliver<proto::SCMsgShopItemNotEx>(list);
  };
  auto& model = modle<ShopModle>();
  shop(kShopTypeGold, 1);
  ASSERT_EQ(model.getShopItems(kShopTypeGold).size(), 1u);
  // Gold keeps the cost the server sent, although the store's table has a price at the same place
  // 0.
  EXPECT_FLOAT_EQ(model.getShopItems(kShopTypeGold)[0].price, 7.5f);
  EXPECT_EQ(model.getShopItems(kShopTypeGold)[0].number, 10);
  EXPECT_EQ(model.getShopItems(kShopTypeGold)[0].productId, "crystal_1");
  EXPECT_EQ(model.getShopItems(kShopTypeGold)[0].shopType, kShopTypeGold);

  // 101 crystal items: the last one lies beyond the store's table of 100 prices.
  shop(kShopTypeCrystal, 101);
  const auto& crystals = model.getShopItems(kShopTypeCrystal);
  ASSERT_EQ(crystals.size(), 101u);
  EXPECT_FLOAT_EQ(crystals[0].price, 120);
  EXPECT_FLOAT_EQ(crystals[1].price, 360);
  EXPECT_FLOAT_EQ(crystals[99].price, 980);
  // Place 100 has no store price. The item stays in the list with its id and a price of 0, and
  // does not fall back to the 7.5 the server sent.
  EXPECT_FLOAT_EQ(crystals[100].price, 0);
  EXPECT_EQ(crystals[100].itemId, 101);

  // The list for an unknown type is ignored: gold still holds its one item and energy remains
  // empty.
  shop(4, 2);  // no such shop
  EXPECT_EQ(model.getShopItems(kShopTypeGold).size(), 1u);
  EXPECT_EQ(model.getShopItems(kShopTypeEnergy).size(), 0u);
}

}  // namespace
}  // namespace kz
