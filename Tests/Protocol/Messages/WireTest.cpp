// What the messages look like on the wire, and what survives the trip.

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Libs/Protocol/Message/CSMsgAttackReqEx.h"
#include "Libs/Protocol/Message/CSMsgCarryItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgHeatBeatReqEx.h"
#include "Libs/Protocol/Message/CSMsgRiseSoilReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateClientDataReqEx.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameStartNotEx.h"
#include "Libs/Protocol/Message/SCMsgLoginRspEx.h"
#include "Libs/Protocol/Message/SCMsgNewElemNotEx.h"
#include "Libs/Protocol/Message/SCMsgRaceGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgSkillInfoEx.h"
#include "Libs/Protocol/PlayProtoProvider.h"
#include "Tests/Protocol/Messages/Bytes.h"

namespace {

namespace DiraduvER = Oro::DiraduvER::Protocol;
using Oro::Game::Protocol::IProtoMessage;
using Oro::Game::Protocol::PlayProtoProvider;
using testing::ElementsAre;

// The varint of -1: its 64-bit sign extension, ten bytes.
const std::string kMinusOne = bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});

// Serialises a body, receives it under the wrapper's id as the network client does, and hands back what
// arrived.
template <typename Wrapper>
typename Wrapper::Message receive(const typename Wrapper::Message& sent) {
  // The wrapper is chosen by id alone, so the provider's table takes part in the test as well as
  // the parser.
  const std::unique_ptr<IProtoMessage> received = PlayProtoProvider().createMessageById(Wrapper::kId);
  // The temporary wrapper lives until the end of this statement, long enough for its message to be
  // serialised.
  EXPECT_TRUE(parseBody(*received, Wrapper(sent).getMessage()->SerializeAsString()));
  // The cast is valid only if the provider ties kId to this very Message type. The result is a
  // copy, because `received` destroys its message on return.
  return *static_cast<typename Wrapper::Message*>(received->getMessage());
}

TEST(Wire, AttackOfTwoFruitsOfEntityThree) {
  DiraduvER::CSMsgAttackReq attack;
  // 3 * 65536 + 2 * 256 = 197120. In groups of seven bits, lowest first, that is 0, 4 and 12; all
  // but the last get the top bit, which gives 80 84 0C after the tag 08 of field 1.
  attack.set_attackparam(3 * 65536 + 2 * 256);
  EXPECT_EQ(DiraduvER::CSMsgAttackReqEx(attack).getMessage()->SerializeAsString(),
            bytes({0x08, 0x80, 0x84, 0x0C}));
}

TEST(Wire, SoilRowEntriesAndTheirArrival) {
  DiraduvER::CSMsgRiseSoilReq row;
  DiraduvER::SoilInfo* held = row.add_soils();
  // 5 * 65536 + 2 = 327682, written as 82 80 14.
  held->set_soil(5 * 65536 + 2);
  // 268435456 + 49152 = 268484608. Bit 28 lies in the fifth group of seven bits, so the varint
  // takes five bytes: 80 80 83 80 01.
  held->set_insideelem((1 << 28) + 3 * (1 << 14));
  // 0A opens a record in field 1 and the second 0A is its length of ten: a tag and three bytes for
  // the soil, a tag and five bytes for the element.
  const std::string heldEntry =
      bytes({0x0A, 0x0A, 0x08, 0x82, 0x80, 0x14, 0x10, 0x80, 0x80, 0x83, 0x80, 0x01});
  EXPECT_EQ(row.SerializeAsString(), heldEntry);

  DiraduvER::CSMsgRiseSoilReq fullColumn;
  DiraduvER::SoilInfo* none = fullColumn.add_soils();
  // Both zeros are set explicitly. Leaving them out would drop their tags from the bytes and make
  // the entry incomplete if the fields are required.
  none->set_soil(0);
  none->set_insideelem(0);
  const std::string noneEntry = bytes({0x0A, 0x04, 0x08, 0x00, 0x10, 0x00});
  EXPECT_EQ(fullColumn.SerializeAsString(), noneEntry);

  // Bytes built from the client's request are read as the server's notice, so the two messages
  // must keep the same layout for their soil entries.
  const std::unique_ptr<IProtoMessage> received =
      PlayProtoProvider().createMessageById(DiraduvER::SCMsgEnemySoilRiseNotEx::kId);
  // Entries of a repeated field simply follow one another on the wire, so joining two serialised
  // bodies gives one body with both entries, in that order.
  ASSERT_TRUE(parseBody(*received, heldEntry + noneEntry));
  // A reference into the message that `received` owns; it is valid only while `received` lives.
  const auto& soils = static_cast<DiraduvER::SCMsgEnemySoilRiseNot*>(received->getMessage())->soils();
  ASSERT_EQ(soils.size(), 2);
  EXPECT_EQ(soils[0].soil(), 327682);
  EXPECT_EQ(soils[0].insideelem(), 268484608);
  // A zero that was sent can be told from a field that was not, which the value alone would not
  // show.
  EXPECT_TRUE(soils[1].has_insideelem());
  EXPECT_EQ(soils[1].soil(), 0);
}

TEST(Wire, MinusOneTakesTenBytesAndReadsBack) {
  DiraduvER::CSMsgCarryItemReq carry;
  DiraduvER::CSMsgCarryItemReq_CarryItemInfo* emptySlot = carry.add_carryitems();
  emptySlot->set_fieldid(0);
  emptySlot->set_itemid(-1);
  const std::string body = carry.SerializeAsString();
  // The record is 13 bytes long (0x0D): two for field id 0, one for the tag 0x10 and ten for the
  // -1.
  EXPECT_EQ(body, bytes({0x0A, 0x0D, 0x08, 0x00, 0x10}) + kMinusOne);

  DiraduvER::CSMsgCarryItemReq back;
  ASSERT_TRUE(back.ParseFromString(body));
  EXPECT_EQ(back.carryitems(0).itemid(), -1);

  // The same ten bytes in a uint32 field keep their low 32 bits.
  DiraduvER::SCMsgSkillInfoNot_SkillBookInfo book;
  ASSERT_TRUE(book.ParseFromString(bytes({0x08, 0x01, 0x10}) + kMinusOne));
  // 4294967295 is 2^32 - 1, all 32 bits set. The parser cuts the value down instead of refusing
  // the body.
  EXPECT_EQ(book.count(), 4294967295u);
}

TEST(Wire, RepeatedNumbersAreWrittenUnpackedAndReadInEitherForm) {
  // The unpacked form repeats the tag 08 before each number. 300 is 2 * 128 + 44, hence AC 02.
  const std::string unpacked = bytes({0x08, 0x01, 0x08}) + kMinusOne + bytes({0x08, 0xAC, 0x02});
  // The packed form has one tag, 0A, then the byte count: 1 + 10 + 2 = 13.
  const std::string packed = bytes({0x0A, 0x0D, 0x01}) + kMinusOne + bytes({0xAC, 0x02});
  // One number with its own tag, then a packed run of 10 + 2 = 12 bytes. The parser appends both
  // to the same list in order of arrival.
  const std::string mixed = bytes({0x08, 0x01, 0x0A, 0x0C}) + kMinusOne + bytes({0xAC, 0x02});
  for (const std::string& body : {unpacked, packed, mixed}) {
    DiraduvER::CSMsgUpdateClientDataReq slots;
    ASSERT_TRUE(slots.ParseFromString(body));
    EXPECT_THAT(slots.clientdata(), ElementsAre(1, -1, 300));
    // Whichever form was read, the message is written back unpacked, the proto2 default for a
    // field without the packed option.
    EXPECT_EQ(slots.SerializeAsString(), unpacked);
  }
}

TEST(Wire, RepeatedFieldsSurviveTheTrip) {
  DiraduvER::SCMsgGameStartNot start;
  // Negative, to show that the sign survives; the other seeds are small and distinct, so a mix-up
  // between fields would show in the ones checked.
  start.set_selfscenerandseed(-7);
  start.set_fruitrandseed(1);
  start.set_skillrandseed(2);
  start.set_createsoilrandseed(3);
  start.set_createsoilfruitrandseed(4);
  start.set_attackposrandseed(5);
  start.set_skillattackrandseed(6);
  start.add_fruitstowage(0x06040103);  // three kinds: 1, 4 and 6
  start.add_fruitstowage(0);
  const DiraduvER::SCMsgGameStartNot startArrived = receive<DiraduvER::SCMsgGameStartNotEx>(start);
  EXPECT_EQ(startArrived.selfscenerandseed(), -7);
  EXPECT_EQ(startArrived.skillattackrandseed(), 6);
  EXPECT_THAT(startArrived.fruitstowage(), ElementsAre(0x06040103, 0));

  DiraduvER::SCMsgLoginRsp login;
  login.set_resultcode(0);
  login.set_sessiontoken(600);
  login.set_name("");
  login.set_headid(2);
  // The top bit is set, so the value fits in 64 bits only when unsigned.
  login.set_socialid(0xFEDCBA9876543210u);
  // 2^32 + 25 = 4294967321; an amount cut to 32 bits would arrive as 25.
  login.add_money(4294967296u + 25);
  login.add_money(30);
  login.set_score(1234.5);
  login.set_power(4);
  login.set_dayusepowercount(1);
  login.set_reserverestorepowertime(90);
  login.set_racelevel(0);
  login.set_racecount(1);
  login.set_exp(10);
  login.set_level(2);
  login.set_pvefreegamecount(3);
  login.set_pvepaygamecount(0);
  login.set_pveunlockfloor(4);
  login.set_pvecurchallengefloor(0);
  login.set_pvelastchallengefloor(4);
  login.set_rank(20);
  login.set_pvpcontinuewincount(-1);
  login.set_fightstrength(12.25);
  login.add_clientdata(1);
  login.add_clientdata(-1);
  const DiraduvER::SCMsgLoginRsp loginArrived = receive<DiraduvER::SCMsgLoginRspEx>(login);
  EXPECT_EQ(loginArrived.socialid(), 0xFEDCBA9876543210u);
  EXPECT_THAT(loginArrived.money(), ElementsAre(4294967321u, 30u));
  EXPECT_EQ(loginArrived.pvpcontinuewincount(), -1);
  EXPECT_THAT(loginArrived.clientdata(), ElementsAre(1, -1));

  DiraduvER::SCMsgRaceGameEndNot race;
  race.set_iswinner(1);
  race.set_racelevel(2);
  for (int place = 0; place < 5; ++place) {
    DiraduvER::PlayerSimpleInfo* player = race.add_wininfo();
    player->set_name("プレイヤー" + std::to_string(place));
    player->set_headid(place + 1);
    // 2^63 plus the place, so each player has a distinct id above the signed 64-bit range.
    player->set_socialid(0x8000000000000000u + place);
  }
  DiraduvER::RewardInfo* reward = race.add_rewards();
  reward->set_type(2);
  reward->set_rewardval(1);
  reward->set_rewardcount(30);
  const DiraduvER::SCMsgRaceGameEndNot raceArrived = receive<DiraduvER::SCMsgRaceGameEndNotEx>(race);
  // Fatal on failure, since the lines below index the last player.
  ASSERT_EQ(raceArrived.wininfo_size(), 5);
  EXPECT_EQ(raceArrived.wininfo(4).name(), "プレイヤー4");
  EXPECT_EQ(raceArrived.wininfo(4).socialid(), 0x8000000000000004u);
  ASSERT_EQ(raceArrived.rewards_size(), 1);
  EXPECT_EQ(raceArrived.rewards(0).rewardcount(), 30);

  DiraduvER::SCMsgSkillInfoNot skills;
  skills.add_carryskills(5);
  // The same skill twice: a repeated field keeps duplicates and their order, and the check below
  // expects both.
  skills.add_carryskills(5);
  skills.add_allskills(5);
  DiraduvER::SCMsgSkillInfoNot_SkillBookInfo* book = skills.add_skillbooks();
  book->set_id(12);
  book->set_count(3);
  const DiraduvER::SCMsgSkillInfoNot skillsArrived = receive<DiraduvER::SCMsgSkillInfoEx>(skills);
  EXPECT_THAT(skillsArrived.carryskills(), ElementsAre(5, 5));
  EXPECT_THAT(skillsArrived.allskills(), ElementsAre(5));
  ASSERT_EQ(skillsArrived.skillbooks_size(), 1);
  EXPECT_EQ(skillsArrived.skillbooks(0).count(), 3u);
}

TEST(Wire, AMessageWithoutFieldsIsEmpty) {
  // A serialised message carries neither its id nor its own length, so without fields nothing is
  // left to write.
  EXPECT_EQ(DiraduvER::CSMsgHeatBeatReqEx().getMessage()->SerializeAsString(), "");
}

TEST(Wire, AnAbsentRecordReadsEmptyAndAMadeOneIsWritten) {
  DiraduvER::SCMsgNewElemNot made;
  // Reading an absent record gives the shared default instance and creates nothing, as the
  // has_elem() check after it confirms.
  EXPECT_FALSE(made.elem().has_row());
  EXPECT_FALSE(made.has_elem());
  // The record is optional, so its required fields do not count as long as it is absent.
  EXPECT_TRUE(made.IsInitialized());

  // Called for its side effect: asking for a mutable record creates it, even if nothing is then
  // set.
  made.mutable_elem();
  // Field 1 with length 0. The Partial variant is needed, because the new record still lacks its
  // required fields.
  EXPECT_EQ(made.SerializePartialAsString(), bytes({0x0A, 0x00}));
  EXPECT_FALSE(made.IsInitialized());
}

}  // namespace
