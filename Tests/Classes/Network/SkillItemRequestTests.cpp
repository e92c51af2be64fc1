// Skills and items: the choices sent, the answers posted with their codes, and the server's pushes of the
// skill and item state. An item for a slot that does not exist is left out.

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/UserRequest.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgAddSkillBookReqEx.h"
#include "Libs/Protocol/Message/CSMsgCarryItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgCarrySkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgLearnSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateSkillReqEx.h"
#include "Libs/Protocol/Message/SCMsgCarryItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgCarrySkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgLearnSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgSkillInfoEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgUserItemNotEx.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;
using test::intOf;
using test::row;

// Drives the shared user request from both sides: expectSends compares the bytes each call puts
// out, and deliver hands it server messages whose effect is then read from the models and from the
// messages recorded on the bus. SetUp writes the skill and item tables before it makes the models,
// then binds the request and names the message kinds to record. Answers to a choice end as a
// posted code, and a learned skill also changes the user model, while the two state pushes
// overwrite what the models held. The tests therefore seed old values first and check that they
// are gone.
class SkillsAndItems : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    // Both skills share trigger 3, so one trigger list can show the order of its skills. The price
    // of 30 on skill 12 is what the learning test sees taken from the crystal. Skill 20, used in
    // the push test, has no row here.
    files.writeTable(DataTable::kSkill,
                     test::dict({{"12", row({{"Id", "12"}, {"Trigger", "3"}, {"NeedMoney", "30"}})},
                                 {"14", row({{"Id", "14"}, {"Trigger", "3"}, {"NeedMoney", "10"}})}}));
    files.writeTable(DataTable::kItem, test::dict({{"5", row({{"Id", "5"}, {"BuyCount", "3"}})}}));
    makeModles();
    request = bind(UserRequest::sharedUserRequest());
    listen({kMsgCarrySkillResult, kMsgUpdateSkillResult, kMsgLearnSkillResult, kMsgResponseError});
  }
  UserModle& user() { return modle<UserModle>(); }
  UserRequest* request = nullptr;
};

TEST_F(SkillsAndItems, SendsTheChoices) {
  auto* slots = engine::Array::create();
  // Slot 1 is skipped, so the expected field ids 0 and 2 can only come from ItemSlotIndex and not
  // from the position in the array. The item id -1 must go out unchanged and its entry must not be
  // dropped.
  for (const auto& [slot, item] : std::initializer_list<std::pair<int, int>>{{0, 5}, {2, -1}}) {
    auto* entry = engine::Dictionary::create();
    entry->setObject(engine::Integer::create(slot), "ItemSlotIndex");
    entry->setObject(engine::Integer::create(item), "ItemId");
    slots->addObject(entry);
  }
  expectSends({
      {"items carried", [&] { request->sendCarryItems(slots); }, 1032,
       bytes<proto::CSMsgCarryItemReq>([](auto& b) {
         auto* first = b.add_carryitems();
         first->set_fieldid(0);
         first->set_itemid(5);
         auto* second = b.add_carryitems();
         second->set_fieldid(2);
         second->set_itemid(-1);
       })},
      {"skills carried", [&] { request->sendSkillSellected(12, 0, 14); }, 1033,
       bytes<proto::CSMsgCarrySkillReq>([](auto& b) {
         // The 0 in the middle is sent too: the list keeps three places, so 14 stays third and
         // does not move up to second.
         for (const int id : {12, 0, 14}) b.add_skillid(id);
       })},
      {"a skill learned", [&] { request->LearnsSkill(12); }, 1071,
       bytes<proto::CSMsgLearnSkillReq>([](auto& b) { b.set_skillid(12); })},
      {"a skill levelled with crystal", [&] { request->UpdateSkill(12, 1); }, 1072,
       bytes<proto::CSMsgUpdateSkillReq>([](auto& b) {
         // The second argument of UpdateSkill goes out as the isautousejewel field.
         b.set_skillid(12);
         b.set_isautousejewel(1);
       })},
      {"skill books", [&] { request->GetSkillBook(7, 3); }, 1076,
       bytes<proto::CSMsgAddSkillBookReq>([](auto& b) {
         b.set_bookid(7);
         b.set_count(3);
       })},
  });
}

TEST_F(SkillsAndItems, AnswersCarryTheirCodesToTheScreens) {
  proto::SCMsgCarryItemRsp items;
  // A carry answer with result 0 posts no error. A negative one posts its code as ErrorId, unlike
  // the skill answers below, which carry theirs as "result" in a message of their own.
  items.set_result(0);
  deliver<proto::SCMsgCarryItemRspEx>(items);
  EXPECT_EQ(bus->count(kMsgResponseError), 0);
  items.set_result(-4001);
  deliver<proto::SCMsgCarryItemRspEx>(items);
  EXPECT_EQ(intOf(lastPayload(kMsgResponseError), "ErrorId"), -4001);

  proto::SCMsgCarrySkillRsp skills;
  skills.set_result(-4100);
  deliver<proto::SCMsgCarrySkillRspEx>(skills);
  EXPECT_EQ(intOf(lastPayload(kMsgCarrySkillResult), "result"), -4100);

  proto::SCMsgUpdateSkillRsp levelled;
  levelled.set_result(0);
  deliver<proto::SCMsgUpdateSkillRspEx>(levelled);
  // No skill id has been set in the answer yet, so NewSkillID reads 0 although the result is a
  // success.
  const DictionaryUtil noSkill(lastPayload(kMsgUpdateSkillResult));
  EXPECT_EQ(noSkill.getInt("NewSkillID"), 0);
  levelled.set_skillid(14);
  deliver<proto::SCMsgUpdateSkillRspEx>(levelled);
  const DictionaryUtil updated(lastPayload(kMsgUpdateSkillResult));
  EXPECT_EQ(updated.getInt("result"), 0);
  EXPECT_EQ(updated.getInt("NewSkillID"), 14);
  // The answer is given only a result and the new id, so the old id reads 0 in the payload.
  EXPECT_EQ(updated.getInt("OldSkillID"), 0);
  EXPECT_TRUE(user().getuesdSkillID().empty());  // the screen updates the lists itself
}

TEST_F(SkillsAndItems, ALearnedSkillIsListedOnceAndPaidEachTime) {
  user().crystal = 100;
  proto::SCMsgLearnSkillRsp learned;
  // The refused answer names skill 12 all the same. The payload must give skillId 0 with the code,
  // and neither the list nor the crystal may change.
  learned.set_result(-4200);
  learned.set_skillid(12);
  deliver<proto::SCMsgLearnSkillRspEx>(learned);
  EXPECT_EQ(intOf(lastPayload(kMsgLearnSkillResult), "skillId"), 0);
  EXPECT_EQ(intOf(lastPayload(kMsgLearnSkillResult), "result"), -4200);
  EXPECT_TRUE(user().getuesdSkillID().empty());
  EXPECT_EQ(user().crystal, 100);

  // The same success arrives twice. The skill list takes 12 once, but the price is taken at each
  // delivery: 100 - 30 - 30 = 40.
  learned.set_result(0);
  deliver<proto::SCMsgLearnSkillRspEx>(learned);
  deliver<proto::SCMsgLearnSkillRspEx>(learned);
  EXPECT_EQ(user().getuesdSkillID(), (std::vector<int>{12}));
  EXPECT_EQ(user().crystal, 40);
  EXPECT_EQ(intOf(lastPayload(kMsgLearnSkillResult), "skillId"), 12);
  EXPECT_EQ(intOf(lastPayload(kMsgLearnSkillResult), "result"), 0);
}

TEST_F(SkillsAndItems, TheSkillPushReplacesCarriedLearnedTriggersAndBooks) {
  proto::SCMsgSkillInfoNot info;
  // The carried and the learned lists are in different orders on purpose. The trigger map must
  // come out as 3 -> {14, 12}, which follows the carried order and leaves out skill 20, learned
  // but not carried.
  for (const int id : {14, 12}) info.add_carryskills(id);
  for (const int id : {12, 14, 20}) info.add_allskills(id);
  auto* book = info.add_skillbooks();
  book->set_id(7);
  book->set_count(4);
  // Old state that the push does not mention: skill 99 must leave the carried list and book 8 must
  // read 0 afterwards, so a push replaces and does not merge.
  user().setCarrySkillID(99);
  user().setSkillBook(8, 2);
  deliver<proto::SCMsgSkillInfoEx>(info);
  EXPECT_EQ(user().getCarrySkillID(), (std::vector<int>{14, 12}));
  EXPECT_EQ(user().getuesdSkillID(), (std::vector<int>{12, 14, 20}));
  EXPECT_EQ(user().getSkillBookNum(7), 4);
  EXPECT_EQ(user().getSkillBookNum(8), 0);
  EXPECT_EQ(modle<SkillModle>().getSkillTriggerMap(), (std::map<int, std::vector<int>>{{3, {14, 12}}}));

  // An empty message is a valid state, not one to skip: it clears both lists, the books and the
  // trigger map.
  deliver<proto::SCMsgSkillInfoEx>({});
  EXPECT_TRUE(user().getCarrySkillID().empty());
  EXPECT_TRUE(user().getuesdSkillID().empty());
  EXPECT_EQ(user().getSkillBookNum(7), 0);
  EXPECT_TRUE(modle<SkillModle>().getSkillTriggerMap().empty());
}

TEST_F(SkillsAndItems, TheItemPushFillsOnlyTheSlotsThatExist) {
  // Slot 0 is filled beforehand and the push does not name it, so it must be empty afterwards.
  user().setSlotItem(0, 5);
  proto::SCMsgUserItemNot items;
  // Slots 3 and -1 lie just outside the range on either side. Each is logged and left out, and
  // neither stops slot 2 from being filled.
  for (const auto& [slot, item] : std::initializer_list<std::pair<int, int>>{{2, 5}, {3, 6}, {-1, 7}}) {
    auto* entry = items.add_items();
    entry->set_itemid(item);
    entry->set_count(2);
    entry->set_field(slot);
  }
  items.add_unlockitems(5);
  items.add_unlockitems(9);
  // The unlocks are replaced as well: 4 is set here, is missing from the push and must be locked
  // again, while 5 and 9 take its place.
  modle<EntityModle>().setItemPayUnlock(4);
  deliver<proto::SCMsgUserItemNotEx>(items);
  EXPECT_EQ(user().getUserItemSlotData(0), ItemSlotData{});
  EXPECT_EQ(user().getUserItemSlotData(1), ItemSlotData{});
  EXPECT_EQ(user().getUserItemSlotData(2), (ItemSlotData{5, 2, true}));
  EXPECT_TRUE(logged("no item slot 3"));
  EXPECT_TRUE(logged("no item slot -1"));
  auto& entities = modle<EntityModle>();
  EXPECT_TRUE(entities.isItemPayUnlock(5));
  EXPECT_TRUE(entities.isItemPayUnlock(9));
  EXPECT_FALSE(entities.isItemPayUnlock(4));
}

}  // namespace
}  // namespace kz
