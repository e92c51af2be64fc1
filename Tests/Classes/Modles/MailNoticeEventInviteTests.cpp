// Mail, notices, events and invitations: order of mails and notices, the unread counts, attachments, the
// event's claimed rewards, the invitation reward, and what a lost connection forgets.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/EventModle.h"
#include "Classes/Modles/InviteModle.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/NoticeModle.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;

MailInfo mail(uint64_t id, int unread, int attachments = 0) {
  MailInfo made;
  made.id = id;
  made.isNewMail = unread;
  made.atts.resize(attachments, MailAttachment{1, 1, 10});
  return made;
}

std::vector<uint64_t> ids(const MailModle& mails) {
  std::vector<uint64_t> held;
  for (const MailInfo& each : mails.getMails()) held.push_back(each.id);
  return held;
}

class Mailbox : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    makeModles();
  }
  MailModle& mails() { return modle<MailModle>(); }
};

TEST_F(Mailbox, NewMailsGoToTheFront) {
  mails().AddNewMail(mail(1, 0));
  mails().AddNewMail(mail(2, 0));
  mails().PushOldMail(mail(3, 0));
  EXPECT_EQ(ids(mails()), (std::vector<uint64_t>{2, 1, 3}));
  EXPECT_EQ(mails().getMailMessageByPos(0).id, 2u);
}

TEST_F(Mailbox, ReadingAndDeletingLowerTheNewMailCountButNotBelowZero) {
  mails().AddNewMail(mail(7, 1));
  mails().AddNewMail(mail(8, 1));
  mails().AddNewMail(mail(8, 1));
  mails().setMailRead(7);  // the count is 0: it stays there
  EXPECT_EQ(mails().getNewMailNum(), 0);
  EXPECT_EQ(mails().getMailMessageByPos(2).isNewMail, 0);

  mails().addNewMailNum();
  mails().setMailRead(7);  // already read
  EXPECT_EQ(mails().getNewMailNum(), 1);
  mails().setMailRead(8);  // the first unread one only
  EXPECT_EQ(mails().getNewMailNum(), 0);
  EXPECT_EQ(mails().getMailMessageByPos(0).isNewMail, 0);
  EXPECT_EQ(mails().getMailMessageByPos(1).isNewMail, 1);

  mails().setNewMailNum(3);
  mails().DeleteMail(8);  // both mails with the id; one was unread
  EXPECT_EQ(ids(mails()), (std::vector<uint64_t>{7}));
  EXPECT_EQ(mails().getNewMailNum(), 2);
  mails().DeleteMail(99);
  EXPECT_EQ(mails().getNewMailNum(), 2);
}

TEST_F(Mailbox, TakenAttachmentsAreGoneFromEveryMailWithTheId) {
  mails().AddNewMail(mail(5, 0, 2));
  mails().AddNewMail(mail(5, 0, 1));
  mails().AddNewMail(mail(6, 0, 0));
  EXPECT_TRUE(mails().IsMailHaveAtts(5));
  EXPECT_FALSE(mails().IsMailHaveAtts(6));
  EXPECT_FALSE(mails().IsMailHaveAtts(42));
  mails().getMailAtts(5);
  EXPECT_FALSE(mails().IsMailHaveAtts(5));
  EXPECT_TRUE(mails().getMailMessageByPos(2).atts.empty());
}

TEST_F(Mailbox, NewMailIsSignalledByTheFlagAnUnreadMailOrTheCount) {
  EXPECT_FALSE(mails().getisHaveNewMail());
  mails().setNewMailFlag(true);
  EXPECT_TRUE(mails().getisHaveNewMail());
  mails().clearMail();
  EXPECT_FALSE(mails().getisHaveNewMail());
  mails().AddNewMail(mail(1, 1));
  EXPECT_TRUE(mails().getisHaveNewMail());
  mails().clearMail();
  mails().addNewMailNum();
  EXPECT_TRUE(mails().getisHaveNewMail());
}

TEST_F(Mailbox, ClearingKeepsTheNewMailCount) {
  mails().AddNewMail(mail(1, 1));
  mails().addNewMailNum();
  mails().setAllLoaded(true);
  mails().setNewMailFlag(true);
  mails().clearMail();
  EXPECT_EQ(mails().getMailSize(), 0u);
  EXPECT_FALSE(mails().isAllLoaded());
  EXPECT_FALSE(mails().getNewMailFlag());
  EXPECT_EQ(mails().getNewMailNum(), 1);
}

NoticeProperty notice(int id, int type, int level) {
  NoticeProperty made;
  made.id = id;
  made.type = type;
  made.level = level;
  return made;
}

TEST(Notices, EachTypeIsOrderedByLevelAndEqualLevelsKeepTheirArrival) {
  engine::Ref<NoticeModle> notices = engine::Ref<NoticeModle>::adopt(new NoticeModle());
  int id = 0;
  for (int level : {3, 5, 5, 1}) notices->addNotice(notice(++id, 1, level));
  notices->addNotice(notice(9, 2, 0));
  std::vector<int> order;
  for (const NoticeProperty& held : notices->getNoticesByType(1)) order.push_back(held.id);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 4}));
  EXPECT_TRUE(notices->hasNoticeOfType(2));
  EXPECT_EQ(notices->getNoticesByType(1).front().titleColor, engine::colors::kWhite);

  EXPECT_TRUE(notices->getNoticesByType(7).empty());
  EXPECT_FALSE(notices->hasNoticeOfType(7));
  notices->cleanup();
  EXPECT_FALSE(notices->hasNoticeOfType(1));
}

TEST(Events, ClaimedRewardsAndProgressInSixtyFourBits) {
  engine::Ref<EventProperty> event = EventProperty::create();
  event->progress = int64_t{1} << 40;
  EXPECT_TRUE(event->canGetReward(int64_t{1} << 40));
  EXPECT_FALSE(event->canGetReward((int64_t{1} << 40) + 1));
  EXPECT_FALSE(event->isGetedRewared(3));
  event->setGetedRewared(3);
  EXPECT_TRUE(event->isGetedRewared(3));
}

class Invitation : public test::ModleTest {
 protected:
  std::vector<std::vector<int>> rewards() {
    std::vector<std::vector<int>> records;
    for (engine::Object* each : *modle<InviteModle>().getMyRewardData()) {
      DictionaryUtil record(dynamic_cast<engine::Dictionary*>(each));
      records.push_back({record.getInt("Type"), record.getInt("Value"), record.getInt("Number")});
    }
    return records;
  }
};

TEST_F(Invitation, OnlyPositiveAmountsOfRowThreeAreRewarded) {
  files.writeTable(DataTable::kZhaoDaiHaoReward,
                   test::dict({{"3", row({{"RewardMoney2", "100"}, {"RewardExp", "-5"}})}}));
  makeModles();
  EXPECT_EQ(rewards(), (std::vector<std::vector<int>>{{201, 1, 100}}));
}

TEST_F(Invitation, EveryKindOfRewardInItsOrder) {
  files.writeTable(DataTable::kZhaoDaiHaoReward, test::dict({{"3", row({{"RewardPower", "2"},
                                                                        {"RewardSkillBookId", "4"},
                                                                        {"RewardSkillBookCount", "3"},
                                                                        {"RewardMoney2", "20"},
                                                                        {"RewardMoney1", "500"},
                                                                        {"RewardExp", "50"}})}}));
  makeModles();
  EXPECT_EQ(rewards(),
            (std::vector<std::vector<int>>{{1, 1, 50}, {200, 1, 500}, {201, 1, 20}, {3, 4, 3}, {6, 1, 2}}));
}

TEST_F(Invitation, NoRowGivesNoReward) {
  files.writeTable(DataTable::kZhaoDaiHaoReward, test::dict({{"1", row({{"RewardExp", "50"}})}}));
  makeModles();
  EXPECT_TRUE(rewards().empty());
  EXPECT_NE(modle<InviteModle>().getRewardData(1), nullptr);
}

using AccountReset = test::ModleTest;

TEST_F(AccountReset, ALostConnectionForgetsTheMailsTheEventAndTheCodeButNotTheNotices) {
  makeModles();
  modle<MailModle>().AddNewMail(mail(1, 1));
  modle<MailModle>().addNewMailNum();
  modle<EventModle>().setEvent(EventProperty::create());
  modle<InviteModle>().setInviteCode("AB12");
  modle<NoticeModle>().addNotice(notice(1, 1, 1));

  ModleFactory::shardModleFactory()->cleanupModlesData();
  EXPECT_EQ(modle<MailModle>().getMailSize(), 0u);
  EXPECT_EQ(modle<MailModle>().getNewMailNum(), 1);
  EXPECT_EQ(modle<EventModle>().getEvent(), nullptr);
  EXPECT_EQ(modle<InviteModle>().getInviteCode(), "");
  EXPECT_TRUE(modle<NoticeModle>().hasNoticeOfType(1));
}

}  // namespace
}  // namespace kz
