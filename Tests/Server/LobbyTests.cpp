// The lobby's requests: items, skills, the shop and the store, mail, tasks, rankings, announcements, the
// event, invitation codes and the developer request; after each, a new login gives the totals the client
// reckoned itself.

#include <gtest/gtest.h>

#include "Libs/Protocol/Message/CSMsgActivityDataReqEx.h"
#include "Libs/Protocol/Message/CSMsgActivityRewardReqEx.h"
#include "Libs/Protocol/Message/CSMsgBuyAppItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgBuyPowerReqEx.h"
#include "Libs/Protocol/Message/CSMsgCarryItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgCarrySkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgDebugValAddReqEx.h"
#include "Libs/Protocol/Message/CSMsgExchangeMoneyReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetMailAttachmentsReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetNoticeListReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetOtherTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgHeatBeatReqEx.h"
#include "Libs/Protocol/Message/CSMsgLearnSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgMailListReqEx.h"
#include "Libs/Protocol/Message/CSMsgPveGameEndReqEx.h"
#include "Libs/Protocol/Message/CSMsgPveGameStartReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskAcceptReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRefreshReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRewardReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgZhaoDaiHaoReqEx.h"
#include "Libs/Protocol/Message/SCMsgActivityDataRspEx.h"
#include "Libs/Protocol/Message/SCMsgActivityRewardRspEx.h"
#include "Libs/Protocol/Message/SCMsgBuyAppItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgBuyPowerRspEx.h"
#include "Libs/Protocol/Message/SCMsgCarryItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgCarrySkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgExchangeMoneyRspEx.h"
#include "Libs/Protocol/Message/SCMsgGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameStartNotEx.h"
#include "Libs/Protocol/Message/SCMsgGetMailAttachmentsRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetNoticeListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetOtherTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgHeatBeatRspEx.h"
#include "Libs/Protocol/Message/SCMsgLearnSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Libs/Protocol/Message/SCMsgMailInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgMailListRspEx.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNotEx.h"
#include "Libs/Protocol/Message/SCMsgPveGameEndRspEx.h"
#include "Libs/Protocol/Message/SCMsgSelfZhaoDaiHaoEx.h"
#include "Libs/Protocol/Message/SCMsgSkillInfoEx.h"
#include "Libs/Protocol/Message/SCMsgTaskAcceptRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRefreshRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRewardRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskUpdateNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgUserItemNotEx.h"
#include "Libs/Protocol/Message/SCMsgZhaoDaiHaoRspEx.h"
#include "Server/Core/Crypto.h"
#include "Tests/Server/Support/Battle.h"

namespace server::testing {
namespace {

using namespace Oro::DiraduvER::Protocol;

// Each test runs its own server and scripted connections, so nothing carries over from one test to
// the next. Requests are checked first by their answers and then, in many tests, by logging the
// same device in again and comparing the balance with these two constants plus and minus what the
// test earned and spent. A change to the starting gold, the login reward or the starting crystals
// therefore has to be made here, and the sums in the tests follow.
constexpr int64_t kGold = 3010;  // the start with the first day's login reward
// In the login's answer money(0) is the gold and money(1) the crystals.
constexpr int64_t kCrystal = 101;

// The place in the list is the slot and -1 leaves a slot empty, so {-1, 1, -1} puts item 1 into
// slot 1. The request always describes the slots as a whole. Returns the server's result: 0 when
// accepted, a negative code when refused.
int carry(LoggedIn& player, std::initializer_list<int> itemsBySlot) {
  CSMsgCarryItemReq request;
  int slot = 0;
  for (int item : itemsBySlot) {
    auto* entry = request.add_carryitems();
    entry->set_fieldid(slot++);
    entry->set_itemid(item);
  }
  player.game.send<CSMsgCarryItemReqEx>(request);
  return player.game.expect<SCMsgCarryItemRspEx>().result();
}

// A versus battle that `winner` fights with the items carried (the helpers' start empties the slots);
// `loser` fills his board.
void battleKeepingItems(LoggedIn& winner, LoggedIn& loser) {
  // Both requests go out before either side waits, since no match can be reported until both
  // players have asked for one. Waiting inside the first loop would hang on the first player.
  for (LoggedIn* side : {&winner, &loser}) side->game.sendRaw(1003, "");
  for (LoggedIn* side : {&winner, &loser}) side->game.waitFor<SCMsgMatchResultNotEx>();
  // The start likewise needs both players. Only the loser waits for it, because he sends next; the
  // winner's start frame is still unread, so the caller has to look for later messages with
  // waitFor.
  for (LoggedIn* side : {&winner, &loser}) side->game.sendRaw(1006, "");
  loser.game.waitFor<SCMsgGameStartNotEx>();
  loser.game.sendRaw(1016, "");
}

// Follows one purchase through its whole life: paid, repeated, moved, refused, given back, bought
// for all three slots and at last used in a battle. The new logins in between read the gold and
// the slots as the server holds them.
TEST(Lobby, ItemsArePaidPerPurchaseRefundedWhenUnusedAndUsedUpByBattles) {
  TestServer server;
  LoggedIn player = newNamedPlayer(server, "device-a", "もの");
  EXPECT_EQ(carry(player, {1, -1, -1}), 0);  // 100 gold for 3 battles
  EXPECT_EQ(carry(player, {1, -1, -1}), 0);  // the second 1032 before a battle costs nothing
  EXPECT_EQ(carry(player, {-1, 1, -1}), 0);  // moved: refunded and bought again
  EXPECT_EQ(carry(player, {-1, -1, 2}), -1012) << "item 2 unlocks at level 10";
  LoggedIn again = login(server, "device-a");
  // Four requests have cost 100 gold in all: the repeat was free, the move paid back what it
  // charged, and the refused one changed neither the gold nor the slots.
  EXPECT_EQ(again.answer.money(0), kGold - 100);
  const auto items = again.push<SCMsgUserItemNotEx>();
  ASSERT_EQ(items.items_size(), 1);
  // The item sits in slot 1, where the third request moved it, and empty slots are not listed at
  // all.
  EXPECT_EQ(items.items(0).field(), 1);
  EXPECT_EQ(items.items(0).count(), 3);
  EXPECT_EQ(carry(again, {-1, -1, -1}), 0);  // taken out unused: the 100 gold come back
  LoggedIn refunded = login(server, "device-a");
  EXPECT_EQ(refunded.answer.money(0), kGold);
  EXPECT_EQ(carry(refunded, {1, 1, 1}), 0);
  // Three slots at 100 gold each make 300, and sending the same choice again does not charge it
  // twice.
  EXPECT_EQ(carry(refunded, {1, 1, 1}), 0);
  // A battle takes one use of each; the slots still hold uses, so the next battle costs nothing more.
  LoggedIn opponent = newNamedPlayer(server, "device-b", "あいて");
  battleKeepingItems(refunded, opponent);
  EXPECT_EQ(refunded.game.waitFor<SCMsgGameEndNotEx>().iswinner(), 1);
  refunded.game.drain();
  const LoggedIn poorer = login(server, "device-a");
  // 3010 - 300 for the items + 200 for the win makes 2910. Had the battle charged for new uses,
  // the sum would be lower.
  EXPECT_EQ(poorer.answer.money(0), kGold - 300 + 200);
  const auto used = poorer.push<SCMsgUserItemNotEx>();
  ASSERT_EQ(used.items_size(), 3);
  // Each purchase gives three uses, and one battle leaves two.
  EXPECT_EQ(used.items(0).count(), 2);
}

// The item is chosen again before every try but paid for once: its uses go 3, 2, 1, 0, and the
// choice made with one use left still costs nothing.
TEST(Lobby, AnItemUsedUpStaysInItsSlotWithNoUsesLeft) {
  TestServer server;
  LoggedIn player = newNamedPlayer(server, "device-a", "つかう");
  // Three tower tries use up the item's three battles.
  for (int battle = 0; battle < 3; ++battle) {
    EXPECT_EQ(carry(player, {1, -1, -1}), 0);
    CSMsgPveGameStartReq start;
    start.set_floor(1);
    player.game.send<CSMsgPveGameStartReqEx>(start);
    CSMsgPveGameEndReq end;
    // The tries are lost on purpose. A lost battle uses up the item as well, and it pays no gold
    // that would blur the sum below.
    end.set_iswin(0);
    player.game.send<CSMsgPveGameEndReqEx>(end);
    player.game.expect<SCMsgPveGameEndRspEx>();
    // Clears what follows the answer, so that the next round's reply to the item request is not
    // mixed up with it.
    player.game.drain();
  }
  // The client keeps the item chosen, to buy its uses again before the next battle: so does a new login.
  const LoggedIn again = login(server, "device-a");
  EXPECT_EQ(again.answer.money(0), kGold - 100);
  const auto items = again.push<SCMsgUserItemNotEx>();
  ASSERT_EQ(items.items_size(), 1);
  EXPECT_EQ(items.items(0).field(), 0);
  EXPECT_EQ(items.items(0).itemid(), 1);
  EXPECT_EQ(items.items(0).count(), 0);
}

// Each refusal is followed by a request that succeeds or by the totals at the end, which shows
// that a refused request takes no payment and leaves the skills as they were.
TEST(Lobby, SkillsAreLearnedCarriedAndLevelledAsTheClientPaysForThem) {
  TestServer server;
  LoggedIn player = newNamedPlayer(server, "device-a", "わざ");
  CSMsgLearnSkillReq learn;
  learn.set_skillid(11);
  player.game.send<CSMsgLearnSkillReqEx>(learn);
  EXPECT_EQ(player.game.expect<SCMsgLearnSkillRspEx>().result(), 0);  // 20 crystals
  // Learning a skill already known is refused and costs nothing: the crystals at the end are short
  // by 20 once.
  player.game.send<CSMsgLearnSkillReqEx>(learn);
  EXPECT_EQ(player.game.expect<SCMsgLearnSkillRspEx>().result(), -4006);
  learn.set_skillid(31);
  player.game.send<CSMsgLearnSkillReqEx>(learn);
  EXPECT_EQ(player.game.expect<SCMsgLearnSkillRspEx>().result(), -4008) << "needs level 5";
  CSMsgCarrySkillReq carried;
  // A 0 stands for an empty place. The login further down lists a single carried skill, so the
  // zeros are not handed back.
  for (int id : {11, 0, 0}) carried.add_skillid(id);
  player.game.send<CSMsgCarrySkillReqEx>(carried);
  EXPECT_EQ(player.game.expect<SCMsgCarrySkillRspEx>().result(), 0);
  // Level 2 costs 500 gold and two books of 7 crystals; without the switch the missing books refuse it.
  CSMsgUpdateSkillReq update;
  update.set_skillid(11);
  update.set_isautousejewel(0);
  player.game.send<CSMsgUpdateSkillReqEx>(update);
  EXPECT_EQ(player.game.expect<SCMsgUpdateSkillRspEx>().result(), -4010);
  // With the switch on, the two missing books are paid for in crystals, 2 * 7 = 14, on top of the
  // 500 gold.
  update.set_isautousejewel(1);
  player.game.send<CSMsgUpdateSkillReqEx>(update);
  const auto levelled = player.game.expect<SCMsgUpdateSkillRspEx>();
  EXPECT_EQ(levelled.result(), 0);
  // Every level is a skill id of its own: level 2 of skill 11 is skill 12.
  EXPECT_EQ(levelled.skillid(), 12);
  const LoggedIn back = login(server, "device-a");
  EXPECT_EQ(back.answer.money(0), kGold - 500);
  // 101 - 20 for learning - 14 for the books leaves 67.
  EXPECT_EQ(back.answer.money(1), kCrystal - 20 - 14);
  const auto skills = back.push<SCMsgSkillInfoEx>();
  ASSERT_EQ(skills.carryskills_size(), 1);
  // The carried place follows the skill to its new id. Without that the player would go on
  // carrying 11, which he no longer has.
  EXPECT_EQ(skills.carryskills(0), 12);
  // Skill 12 takes the place of 11 and is not added beside it.
  ASSERT_EQ(skills.allskills_size(), 1);
  EXPECT_EQ(skills.allskills(0), 12);
}

// Builds a receipt and its signature, the HMAC-SHA256 of the whole receipt text under the server's
// default store key. Product and order are both covered, so changing either one afterwards makes
// the signature wrong.
std::pair<std::string, std::string> sandboxReceipt(const std::string& product, const std::string& order) {
  const std::string receipt = "product=" + product + ";order=" + order;
  return {receipt, crypto::hmacSha256Hex(ServerApp::kDefaultStoreKey, receipt)};
}

SCMsgBuyAppItemRsp buyCrystals(LoggedIn& player, const std::pair<std::string, std::string>& receipt) {
  CSMsgBuyAppItemReq request;
  // The item id stays 0 for each order; the product is named in the receipt. The signature travels
  // in the receiver field.
  request.set_itemid(0);
  request.set_receipt(receipt.first);
  request.set_receiver(receipt.second);
  player.game.send<CSMsgBuyAppItemReqEx>(request);
  return player.game.expect<SCMsgBuyAppItemRspEx>();
}

TEST(Lobby, LearningLevellingAndBattlingWithAnItemCountForTheirTasks) {
  TestServer server;
  LoggedIn player = newNamedPlayer(server, "device-a", "まなぶ");
  acceptTasks(player.game, {2, 3, 5});  // learn a skill, battle with an item, level a skill up
  // Expects an update that holds the given task alone, and complete. A failed ASSERT leaves only
  // this lambda, so the test itself would carry on with its next step.
  const auto completes = [&](int task) {
    const auto update = player.game.expect<SCMsgTaskUpdateNotEx>();
    ASSERT_EQ(update.tasks_size(), 1) << task;
    EXPECT_EQ(update.tasks(0).taskid(), task);
    EXPECT_EQ(update.tasks(0).iscomplete(), 1) << task;
  };
  CSMsgLearnSkillReq learn;
  learn.set_skillid(11);
  player.game.send<CSMsgLearnSkillReqEx>(learn);
  EXPECT_EQ(player.game.expect<SCMsgLearnSkillRspEx>().result(), 0);
  completes(2);
  CSMsgUpdateSkillReq update;
  update.set_skillid(11);
  update.set_isautousejewel(0);  // refused for want of books: nothing counts
  player.game.send<CSMsgUpdateSkillReqEx>(update);
  EXPECT_EQ(player.game.expect<SCMsgUpdateSkillRspEx>().result(), -4010);
  // The refused request must not be followed by an update. Were one sent by mistake, the
  // completes(5) below could take it for the result of the request that succeeds.
  EXPECT_FALSE(player.game.next(std::chrono::milliseconds(200)));
  update.set_isautousejewel(1);
  player.game.send<CSMsgUpdateSkillReqEx>(update);
  EXPECT_EQ(player.game.expect<SCMsgUpdateSkillRspEx>().result(), 0);
  completes(5);
  // A battle fought carrying an item.
  EXPECT_EQ(carry(player, {1, -1, -1}), 0);
  LoggedIn opponent = newNamedPlayer(server, "device-b", "あいて");
  // Needs the helper that keeps the items: a start that empties the slots would leave task 3
  // without the item it asks for.
  battleKeepingItems(player, opponent);
  const auto battled = player.game.waitFor<SCMsgTaskUpdateNotEx>();
  // Tasks 2 and 5 were complete before the battle and are not reported again.
  ASSERT_EQ(battled.tasks_size(), 1);
  EXPECT_EQ(battled.tasks(0).taskid(), 3);
  EXPECT_EQ(battled.tasks(0).iscomplete(), 1);
}

// The first half spends crystals in the shop and the second half credits them from the store. The
// login at the end adds both up, so a refusal that still charged or credited anything would show
// there.
TEST(Lobby, TheShopSellsForCrystalsAndTheStoreCreditsEachSandboxOrderOnce) {
  TestServer server;
  LoggedIn player = newNamedPlayer(server, "device-a", "かう");
  CSMsgBuyPowerReq power;
  power.set_shoppoweritemid(2);  // 5 energy for 20 crystals
  player.game.send<CSMsgBuyPowerReqEx>(power);
  EXPECT_EQ(player.game.expect<SCMsgBuyPowerRspEx>().result(), 0);
  // An item that the shop does not have is refused, and the 81 crystals stay as they are.
  power.set_shoppoweritemid(99);
  player.game.send<CSMsgBuyPowerReqEx>(power);
  EXPECT_EQ(player.game.expect<SCMsgBuyPowerRspEx>().result(), -6008);
  CSMsgExchangeMoneyReq gold;
  gold.set_shopgloditemid(3);  // 10000 gold for 80 of the 81 crystals left
  player.game.send<CSMsgExchangeMoneyReqEx>(gold);
  EXPECT_EQ(player.game.expect<SCMsgExchangeMoneyRspEx>().result(), 0);
  gold.set_shopgloditemid(1);  // 1000 gold for 10 crystals: more than is left
  player.game.send<CSMsgExchangeMoneyReqEx>(gold);
  // One crystal is left after the purchase before, 101 - 20 - 80, and this one would take 10.
  EXPECT_EQ(player.game.expect<SCMsgExchangeMoneyRspEx>().result(), -10001);

  const auto bought = buyCrystals(player, sandboxReceipt("vovuva2", "GPA.0001"));
  EXPECT_EQ(bought.result(), 0);
  // On success this holds the crystals credited and no status code.
  EXPECT_EQ(bought.verifyresult(), 330);
  EXPECT_EQ(bought.orderid(), "GPA.0001");
  // The store hands the order in again after a restart: it is settled, not credited twice.
  const auto again = buyCrystals(player, sandboxReceipt("vovuva2", "GPA.0001"));
  EXPECT_EQ(again.result(), -12006);
  // The order number comes back although nothing is credited, so the client can tell which order
  // is settled. The forged receipt below gets no order number.
  EXPECT_EQ(again.orderid(), "GPA.0001");
  auto forged = sandboxReceipt("vovuva3", "GPA.0002");
  // Changes the first digit of the signature to one that surely differs, whichever it was. Length
  // and alphabet stay right, so it is the comparison that must refuse it and not a check of the
  // form.
  forged.second[0] = forged.second[0] == 'a' ? 'b' : 'a';
  const auto refused = buyCrystals(player, forged);
  EXPECT_EQ(refused.result(), -12007);
  EXPECT_EQ(refused.orderid(), "");

  const LoggedIn back = login(server, "device-a");
  // 5 energy at the start and 5 bought.
  EXPECT_EQ(back.answer.power(), 10);
  EXPECT_EQ(back.answer.money(0), kGold + 10000);
  // 101 - 20 - 80 + 330 = 331: the order handed in twice counts once and the forged one not at
  // all.
  EXPECT_EQ(back.answer.money(1), kCrystal - 20 - 80 + 330);
}

TEST(Lobby, TheWelcomeMailsAttachmentsAreCreditedOnce) {
  TestServer server;
  LoggedIn player = newNamedPlayer(server, "device-a", "てがみ");
  // This message came along with the login, so no request is needed to read it.
  const auto counts = player.push<SCMsgMailInfoNotEx>();
  EXPECT_EQ(counts.mailcount(), 1);
  EXPECT_EQ(counts.newmailcount(), 1);
  CSMsgMailListReq list;
  list.set_from(0);
  player.game.send<CSMsgMailListReqEx>(list);
  const auto page = player.game.expect<SCMsgMailListRspEx>();
  ASSERT_EQ(page.mails_size(), 1);
  ASSERT_EQ(page.mails(0).atts_size(), 2);
  // The list starts at the given position. With a single mail, position 1 lies just behind the
  // end, and the answer is an empty page, not an error.
  list.set_from(1);
  player.game.send<CSMsgMailListReqEx>(list);
  EXPECT_EQ(player.game.expect<SCMsgMailListRspEx>().mails_size(), 0) << "a shorter page ends the list";
  CSMsgGetMailAttachmentsReq take;
  // The id is given out by the server, so it has to be read from the list.
  take.set_mailid(page.mails(0).id());
  player.game.send<CSMsgGetMailAttachmentsReqEx>(take);
  EXPECT_EQ(player.game.expect<SCMsgGetMailAttachmentsRspEx>().result(), 0);
  player.game.send<CSMsgGetMailAttachmentsReqEx>(take);
  EXPECT_EQ(player.game.expect<SCMsgGetMailAttachmentsRspEx>().result(), -14002);
  // Another player cannot take them either.
  LoggedIn other = login(server, "device-b");
  other.game.send<CSMsgGetMailAttachmentsReqEx>(take);
  // The mail exists but belongs to someone else, and this is refused with a different code from
  // the one for attachments already taken.
  EXPECT_EQ(other.game.expect<SCMsgGetMailAttachmentsRspEx>().result(), -14003);
  const LoggedIn back = login(server, "device-a");
  // Both attachments, 1000 gold and 20 crystals, arrive exactly once in spite of the three
  // requests.
  EXPECT_EQ(back.answer.money(0), kGold + 1000);
  EXPECT_EQ(back.answer.money(1), kCrystal + 20);
}

// Leads one task through its states in order: offered, accepted, claimed too early, completed,
// rewarded and claimed again. Each request out of turn has its own code: -8001 for a second
// accept, -8007 for a claim before the goal and -8005 for a second claim.
TEST(Lobby, TasksAreOfferedCountedByBattlesAndRewardedOnce) {
  TestServer server;
  LoggedIn player = newNamedPlayer(server, "device-a", "しごと");
  CSMsgTaskRefreshReq refresh;
  refresh.set_refreshtype(0);
  player.game.send<CSMsgTaskRefreshReqEx>(refresh);
  const auto offered = player.game.expect<SCMsgTaskRefreshRspEx>();
  EXPECT_EQ(offered.result(), 0);
  EXPECT_EQ(offered.taskid_size(), 10) << "the nine guide tasks and the daily task";
  // The free refresh is answered with the same list while it is not due.
  player.game.send<CSMsgTaskRefreshReqEx>(refresh);
  EXPECT_EQ(player.game.expect<SCMsgTaskRefreshRspEx>().taskid_size(), 10);
  CSMsgTaskAcceptReq accept;
  accept.set_taskid(101);  // a daily task that counts tower wins
  player.game.send<CSMsgTaskAcceptReqEx>(accept);
  EXPECT_EQ(player.game.expect<SCMsgTaskAcceptRspEx>().result(), 0);
  player.game.send<CSMsgTaskAcceptReqEx>(accept);
  EXPECT_EQ(player.game.expect<SCMsgTaskAcceptRspEx>().result(), -8001);
  CSMsgTaskRewardReq claim;
  claim.set_taskid(101);
  player.game.send<CSMsgTaskRewardReqEx>(claim);
  EXPECT_EQ(player.game.expect<SCMsgTaskRewardRspEx>().result(), -8007);

  // A won tower floor counts as a win.
  carryNothing(player.game);
  // Starts tower floor 1; the next message reports it as won.
  player.game.sendRaw(1089, std::string("\x08\x01", 2));
  player.game.sendRaw(1091, std::string("\x08\x01", 2));
  const auto update = player.game.waitFor<SCMsgTaskUpdateNotEx>();
  ASSERT_EQ(update.tasks_size(), 1);
  EXPECT_EQ(update.tasks(0).iscomplete(), 1);
  player.game.send<CSMsgTaskRewardReqEx>(claim);
  const auto reward = player.game.expect<SCMsgTaskRewardRspEx>();
  EXPECT_EQ(reward.result(), 0);
  ASSERT_EQ(reward.rewards_size(), 2);  // 5 experience, 70 gold
  player.game.send<CSMsgTaskRewardReqEx>(claim);
  EXPECT_EQ(player.game.expect<SCMsgTaskRewardRspEx>().result(), -8005);
  const LoggedIn back = login(server, "device-a");
  // 100 gold come from the floor and 70 from the task; the experience below is made up the same
  // way, 10 + 5.
  EXPECT_EQ(back.answer.money(0), kGold + 100 + 70);
  EXPECT_EQ(back.answer.exp(), 10u + 5);
  EXPECT_EQ(back.push<SCMsgTaskInfoNotEx>().completetaskcount(), 1);
}

// Wins the tower floors `first` to `last`, each answered.
void climbTower(ScriptClient& game, int first, int last) {
  for (int floor = first; floor <= last; ++floor) {
    // The slots are emptied before every floor, not only before the first.
    carryNothing(game);
    // The body is protobuf written by hand: 0x08 marks field 1 as a varint and the floor follows
    // as a single byte. That holds only for floors below 128.
    game.sendRaw(1089, std::string{'\x08', static_cast<char>(floor)});
    game.sendRaw(1091, std::string("\x08\x01", 2));
    // Waits for the answer before going on, so the floors are cleared strictly in order. A failed
    // ASSERT ends only this function, and the calling test continues.
    ASSERT_EQ(game.waitFor<SCMsgPveGameEndRspEx>().ret(), 0) << floor;
  }
}

// Covers both orders of events. The first player accepts and then climbs, with a new login halfway
// to show that the task is kept and still open; the second climbs first and must get the update
// from the accept alone.
TEST(Lobby, AFloorTaskIsReachedByClearingItsFloorOrAtOnceWhenAlreadyCleared) {
  TestServer server;
  LoggedIn climber = newNamedPlayer(server, "device-a", "のぼる");
  acceptTasks(climber.game, {1});  // clear floor 3
  climbTower(climber.game, 1, 2);
  LoggedIn halfway = login(server, "device-a");
  const auto held = halfway.push<SCMsgTaskInfoNotEx>();
  ASSERT_EQ(held.tasks_size(), 1);
  EXPECT_EQ(held.tasks(0).iscomplete(), 0) << "floors below the mark do not count";
  climbTower(halfway.game, 3, 3);
  const auto update = halfway.game.waitFor<SCMsgTaskUpdateNotEx>();
  ASSERT_EQ(update.tasks_size(), 1);
  EXPECT_EQ(update.tasks(0).taskid(), 1);
  EXPECT_EQ(update.tasks(0).iscomplete(), 1);

  // A player who cleared the floor before accepting has the task done on accepting it.
  LoggedIn ahead = newNamedPlayer(server, "device-b", "さきに");
  climbTower(ahead.game, 1, 3);
  acceptTasks(ahead.game, {1});
  const auto reached = ahead.game.expect<SCMsgTaskUpdateNotEx>();
  ASSERT_EQ(reached.tasks_size(), 1);
  EXPECT_EQ(reached.tasks(0).iscomplete(), 1);
}

TEST(Lobby, ALevelTaskIsReachedWithTheLevel) {
  // The test raises the experience with the developer request, which has no effect unless this
  // switch is on.
  TestServer server([](ServerOptions& options) { options.developer = true; });
  LoggedIn player = newNamedPlayer(server, "device-a", "そだつ");
  acceptTasks(player.game, {7});  // reach level 10
  // Level 10 takes 2250 experience; the first floor gives the last 10.
  CSMsgDebugValAddReq experience;
  experience.set_type(5);
  // 2240 + 10 from the first floor is exactly 2250, so the level is reached by the floor and not
  // by the developer request.
  experience.set_val(2240);
  player.game.send<CSMsgDebugValAddReqEx>(experience);
  climbTower(player.game, 1, 1);
  const auto update = player.game.waitFor<SCMsgTaskUpdateNotEx>();
  ASSERT_EQ(update.tasks_size(), 1);
  EXPECT_EQ(update.tasks(0).taskid(), 7);
  EXPECT_EQ(update.tasks(0).iscomplete(), 1);
  // The level-up is looked for after the task's update, in the order the server sends them.
  // Swapping the two waits would read past the update.
  EXPECT_EQ(player.game.waitFor<SCMsgLevelUpNotEx>().curlevel(), 10u);
}

// Several small requests share one pair of players. Refused ones are mixed in with the accepted
// ones, and the login at the end shows that only the invitation changed the balance.
TEST(Lobby, RankingsAnswerEveryPageAndTheEventAndInvitationsRewardOnce) {
  TestServer server;
  LoggedIn inviter = newNamedPlayer(server, "device-a", "さそう");
  LoggedIn player = newNamedPlayer(server, "device-b", "くる");
  CSMsgGetTopListReq top;
  top.set_page(4);
  player.game.send<CSMsgGetTopListReqEx>(top);
  const auto empty = player.game.expect<SCMsgGetTopListRspEx>();
  // A page far behind the last entry is answered with its own number and no entries, not with an
  // error.
  EXPECT_EQ(empty.page(), 4);
  EXPECT_EQ(empty.playerinfo_size(), 0);
  CSMsgGetOtherTopListReq other;
  other.set_page(0);
  other.set_type(2);
  player.game.send<CSMsgGetOtherTopListReqEx>(other);
  const auto scores = player.game.expect<SCMsgGetOtherTopListRspEx>();
  EXPECT_EQ(scores.type(), 2);
  ASSERT_EQ(scores.playerinfo_size(), 2);
  // Nobody has fought yet, so the list shows the score that every new player starts with.
  EXPECT_EQ(scores.playerinfo(0).fightstrength(), 1000);
  EXPECT_NE(scores.playerinfo(0).authid(), "device-a");

  // The announcements published now, with the texts the client shows as they stand.
  player.game.send<CSMsgGetNoticeListReqEx>({});
  const auto notices = player.game.expect<SCMsgGetNoticeListRspEx>();
  ASSERT_EQ(notices.notices_size(), 1);
  EXPECT_EQ(notices.notices(0).type(), 1);
  EXPECT_EQ(notices.notices(0).title().text(), "ようこそ、ポムピクの世界へ！");
  EXPECT_EQ(notices.notices(0).content().color(), 0x6B4A2Bu);

  CSMsgZhaoDaiHaoReq code;
  code.set_type(1);
  // The player's own code, which came with the login, is refused. The refusal does not use up the
  // chance to enter someone else's code next.
  code.set_number(player.push<SCMsgSelfZhaoDaiHaoEx>().number());
  player.game.send<CSMsgZhaoDaiHaoReqEx>(code);
  EXPECT_EQ(player.game.expect<SCMsgZhaoDaiHaoRspEx>().result(), -20004);
  code.set_number(inviter.push<SCMsgSelfZhaoDaiHaoEx>().number());
  player.game.send<CSMsgZhaoDaiHaoReqEx>(code);
  EXPECT_EQ(player.game.expect<SCMsgZhaoDaiHaoRspEx>().rewards_size(), 3);  // 300 gold, 5 crystals, 2 energy
  player.game.send<CSMsgZhaoDaiHaoReqEx>(code);
  // One invitation is all a player may enter: the same code a second time brings a refusal and no
  // further reward.
  EXPECT_EQ(player.game.expect<SCMsgZhaoDaiHaoRspEx>().result(), -20003);

  CSMsgActivityDataReq eventRequest;
  eventRequest.set_activityid(0);
  player.game.send<CSMsgActivityDataReqEx>(eventRequest);
  const auto event = player.game.expect<SCMsgActivityDataRspEx>();
  // The request asked for id 0 and the answer names event 1, the id that the claim below has to
  // use.
  EXPECT_EQ(event.id(), 1);
  ASSERT_EQ(event.rewarddesc_size(), 3);
  // Three numbers are packed into one: 1 in the top byte, 2 in the byte below it and 1 in the low
  // half, together 0x01020001.
  EXPECT_EQ(event.rewarddesc(0).data1(), (1 << 24) | (2 << 16) | 1);
  CSMsgActivityRewardReq claim;
  claim.set_activityid(1);
  claim.set_rewardid(1);
  player.game.send<CSMsgActivityRewardReqEx>(claim);
  EXPECT_EQ(player.game.expect<SCMsgActivityRewardRspEx>().result(), -15001) << "no win yet";

  const LoggedIn back = login(server, "device-b");
  EXPECT_EQ(back.answer.money(0), kGold + 300);
  EXPECT_EQ(back.answer.money(1), kCrystal + 5);
  // 5 + 2 from the invitation.
  EXPECT_EQ(back.answer.power(), 7);
}

TEST(Lobby, TheDeveloperRequestWorksOnlyWithTheDeveloperSwitch) {
  // Both settings run the same steps, each on a fresh server, so the switch is the only thing that
  // differs between them.
  for (bool developer : {false, true}) {
    TestServer server([developer](ServerOptions& options) { options.developer = developer; });
    LoggedIn player = login(server, "device-a");
    CSMsgDebugValAddReq add;
    add.set_type(3);
    add.set_val(777);
    player.game.send<CSMsgDebugValAddReqEx>(add);
    // The developer request brings no answer to wait for. The heartbeat goes out behind it on the
    // same connection, so its reply shows that the request has been dealt with, and also that a
    // server without the switch does not drop the player for sending it.
    player.game.send<CSMsgHeatBeatReqEx>(CSMsgHeatBeatReq());
    player.game.expect<SCMsgHeatBeatRspEx>();
    // With the switch on the gold is 3010 + 777 = 3787; with it off it stays at 3010.
    EXPECT_EQ(login(server, "device-a").answer.money(0), kGold + (developer ? 777 : 0));
  }
}

}  // namespace
}  // namespace server::testing
