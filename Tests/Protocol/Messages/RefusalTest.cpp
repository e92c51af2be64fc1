// Bodies that the network client must refuse, refused without a fault.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Libs/Protocol/Message/SCMsgAskRobotInfoRspEx.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNotEx.h"
#include "Libs/Protocol/Message/SCMsgNewElemNotEx.h"
#include "Libs/Protocol/Message/SCMsgNewMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgPetInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgShowNoticeNotEx.h"
#include "Libs/Protocol/Message/SCMsgUserItemNotEx.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRspEx.h"
#include "Libs/Protocol/PlayProtoProvider.h"
#include "Tests/Protocol/Messages/Bytes.h"

namespace {

namespace DiraduvER = Oro::DiraduvER::Protocol;
using Oro::Game::Protocol::IProtoMessage;
using Oro::Game::Protocol::PlayProtoProvider;

// Creates the message for `id`, parses `body` into it and returns the parser's verdict. The
// created pointer is dereferenced unchecked, so `id` has to be one that the provider creates a
// message for; 0 gives the placeholder.
bool receive(int id, const std::string& body) {
  const std::unique_ptr<IProtoMessage> message = PlayProtoProvider().createMessageById(id);
  const bool parsed = parseBody(*message, body);
  // Whatever is accepted is complete, records included.
  if (parsed) {
    // IsInitialized looks into nested records as well. EXPECT rather than ASSERT, because a fatal
    // assertion returns void and cannot stand in a function that returns bool.
    EXPECT_TRUE(message->getMessage()->IsInitialized());
  }
  return parsed;
}

// The complete body arrives; the same body without the field that `remove` clears does not.
template <typename Wrapper, typename Remove>
void expectRefusedWithout(const typename Wrapper::Message& complete, Remove remove) {
  // `remove` works on a copy, so `complete` can still be serialised whole below.
  typename Wrapper::Message lacking = complete;
  remove(lacking);
  // The complete body has to pass first: that pins the refusal below on the one cleared field and
  // not on some other gap in the sample.
  EXPECT_TRUE(receive(Wrapper::kId, complete.SerializeAsString()));
  // A message that lacks a required field can be written only by the Partial variant;
  // SerializeAsString checks that the message is complete.
  EXPECT_FALSE(receive(Wrapper::kId, lacking.SerializePartialAsString()));
}

// Sets each required field, since the tests expect this body to be accepted. The values lean to
// the awkward side: multi-byte text, a fraction, 32 set bits and a negative count.
DiraduvER::SCMsgMatchResultNot opponent() {
  DiraduvER::SCMsgMatchResultNot found;
  found.set_headid(2);
  found.set_socialid(77);
  found.set_name("あいて");
  found.set_racelevel(1);
  found.set_score(1500.75);
  found.set_rank(0xFFFFFFFFu);
  found.set_pvpcontinuewincount(-5);
  found.set_level(12);
  return found;
}

// A body made of one top-level field, the mail record, which in turn holds text, numbers and
// nested records. The cutting and the corrupting tests use it for that depth.
DiraduvER::SCMsgNewMailNot newMail() {
  DiraduvER::SCMsgNewMailNot arrived;
  DiraduvER::MailInfo* mail = arrived.mutable_mail();
  // Has 57 significant bits, more than a 32-bit value can hold; as a varint it takes nine bytes.
  mail->set_id(0x0123456789ABCDEFu);
  mail->set_mailtype(1);
  mail->set_isnewmail(1);
  mail->set_senderhead(3);
  mail->set_sendername("運営");
  mail->set_title("MailTitleWelcome");
  mail->set_content("%s%n");
  mail->set_sendtime(1700000000);
  // Two attachments, so that length-prefixed records sit inside the length of the mail record
  // itself.
  for (int kind : {2, 3}) {
    DiraduvER::MailAttachment* attachment = mail->add_atts();
    attachment->set_type(kind);
    attachment->set_param(1);
    attachment->set_count(50);
  }
  // proto2 tracks whether a field was set, so this zero is written to the body like any other
  // value.
  mail->set_expiretime(0);
  return arrived;
}

DiraduvER::NoticeInfo notice() {
  DiraduvER::NoticeInfo shown;
  shown.set_id(9);
  // The first mutable_content() call creates the record and the next one returns the same record,
  // so text and colour end up together.
  shown.mutable_content()->set_text("メンテナンス");
  shown.mutable_content()->set_color(0xFF8000);
  shown.set_type(1);
  shown.set_level(3);
  shown.set_starttime(1);
  shown.set_endtime(2);
  return shown;
}

TEST(Refusal, ABodyThatLacksARequiredFieldIsRefused) {
  DiraduvER::SCMsgWaitMatchRsp waiting;
  // Zero is a set value here. The body with result 0 passes and the one without result fails, so
  // presence decides and not the value.
  waiting.set_result(0);
  expectRefusedWithout<Oro::Game::Protocol::SCMsgWaitMatchRspEx>(waiting,
                                                                 [](auto& body) { body.clear_result(); });

  DiraduvER::SCMsgPetInfoNot pets;
  pets.add_petid(1);
  pets.add_petid(2);
  pets.set_curpetid(2);
  expectRefusedWithout<DiraduvER::SCMsgPetInfoNotEx>(pets, [](auto& body) { body.clear_curpetid(); });

  expectRefusedWithout<DiraduvER::SCMsgMatchResultNotEx>(opponent(), [](auto& body) { body.clear_level(); });

  // A record's own required fields count although the record itself is optional or repeated.
  DiraduvER::SCMsgNewElemNot special;
  // Clearing the row later leaves `elem` itself in the body, with two of its three numbers.
  special.mutable_elem()->set_elemid(5);
  special.mutable_elem()->set_row(2);
  special.mutable_elem()->set_column(3);
  expectRefusedWithout<DiraduvER::SCMsgNewElemNotEx>(special,
                                                     [](auto& body) { body.mutable_elem()->clear_row(); });

  DiraduvER::SCMsgUserItemNot slots;
  for (int slot : {0, 2}) {
    DiraduvER::SCMsgUserItemNot_ItemInfo* item = slots.add_items();
    item->set_itemid(100 + slot);
    item->set_count(3);
    item->set_field(slot);
  }
  // The field is cleared in the second record while the first stays complete, so a check that
  // stopped at the first record would let this body through.
  expectRefusedWithout<DiraduvER::SCMsgUserItemNotEx>(
      slots, [](auto& body) { body.mutable_items(1)->clear_count(); });

  DiraduvER::SCMsgShowNoticeNot shown;
  *shown.mutable_notice() = notice();  // without its optional title
  expectRefusedWithout<DiraduvER::SCMsgShowNoticeNotEx>(
      shown, [](auto& body) { body.mutable_notice()->clear_content(); });

  expectRefusedWithout<DiraduvER::SCMsgNewMailNotEx>(newMail(),
                                                     [](auto& body) { body.mutable_mail()->clear_title(); });

  DiraduvER::SCMsgAskRobotInfoRsp robot;
  // `card` points into `robot`, which owns the record; filling it in fills in the message.
  DiraduvER::TopListPlayerInfo* card = robot.mutable_playerinfo();
  card->set_name("ロボ");
  card->set_level(5);
  card->set_headid(1);
  card->set_authid("robot");
  card->set_fightstrength(0);
  card->set_score(900);
  expectRefusedWithout<DiraduvER::SCMsgAskRobotInfoRspEx>(
      robot, [](auto& body) { body.mutable_playerinfo()->clear_score(); });
}

TEST(Refusal, EveryCutOfACompleteBodyIsRefused) {
  const std::pair<int, std::string> complete[] = {
      {DiraduvER::SCMsgMatchResultNotEx::kId, opponent().SerializeAsString()},
      {DiraduvER::SCMsgNewMailNotEx::kId, newMail().SerializeAsString()},
  };
  for (const auto& [id, body] : complete) {
    // Fatal on failure: if the whole body were refused, the refusal of its prefixes would prove
    // nothing.
    ASSERT_TRUE(receive(id, body));
    // Runs from the empty body to one byte short of the whole. A cut inside a field breaks a
    // varint, a fixed-width value or a declared length. A cut between two fields leaves
    // well-formed bytes, refused only because a required field is missing, so the last field
    // written for the opponent must be a required one.
    for (size_t length = 0; length < body.size(); ++length) {
      EXPECT_FALSE(receive(id, body.substr(0, length))) << id << " cut to " << length << " bytes";
    }
  }
}

// A tag is the field number times 8 plus the wire type. 08 01 sets field 1 to 1; the next tag
// belongs to field 2 in most rows, as in 0x16 = 2 * 8 + 6 or 0x13 = 2 * 8 + 3, the start of a
// group. A varint has at most ten bytes, so ten 0xFF bytes, each announcing another, run too long.
TEST(Refusal, AGarbledBodyIsRefusedEvenByThePlaceholder) {
  // Each body carries the attack's one required field and then the fault.
  const std::pair<const char*, std::string> garbled[] = {
      {"a varint cut short", bytes({0x08, 0x01, 0x10, 0x80})},
      {"a varint of eleven bytes", bytes({0x08, 0x01, 0x10}) + std::string(10, '\xFF') + bytes({0x01})},
      {"wire type 6", bytes({0x08, 0x01, 0x16, 0x00})},
      {"wire type 7", bytes({0x08, 0x01, 0x17, 0x00})},
      {"a zero byte in place of a tag", bytes({0x08, 0x01, 0x00})},
      {"an end-group tag", bytes({0x08, 0x01, 0x14})},
      {"a length beyond the end", bytes({0x08, 0x01, 0x12, 0x05, 0x01})},
      {"a group that never ends", bytes({0x08, 0x01, 0x13, 0x08, 0x01})},
      {"a fixed64 cut short", bytes({0x08, 0x01, 0x11, 0x00, 0x00, 0x00})},
  };
  for (const int id : {DiraduvER::SCMsgAttackNotEx::kId, 0}) {
    // The prefix shared by the garbled bodies passes by itself, so whatever follows it causes
    // their refusal.
    EXPECT_TRUE(receive(id, bytes({0x08, 0x01})));
    // Field 2 holds the varint 5 and field 3 (0x1A = 3 * 8 + 2) two raw bytes. They stand on both
    // sides of the required field, so skipping them must leave the reader at the right place.
    EXPECT_TRUE(receive(id, bytes({0x10, 0x05, 0x08, 0x01, 0x1A, 0x02, 0xAA, 0xBB})));  // unknown fields
    for (const auto& [what, body] : garbled) EXPECT_FALSE(receive(id, body)) << id << ": " << what;
  }
  // The placeholder takes any well-formed body, the empty one too.
  EXPECT_TRUE(receive(0, ""));
  // The same empty body is refused here, for want of the attack's required field.
  EXPECT_FALSE(receive(DiraduvER::SCMsgAttackNotEx::kId, ""));
}

// Under the sanitizers a fault anywhere in the parser fails this test.
TEST(Refusal, CorruptedBytesAreParsedOrRefusedWithoutAFault) {
  const std::string body = newMail().SerializeAsString();
  for (size_t at = 0; at < body.size(); ++at) {
    // Besides four fixed extremes, each byte gets its top bit flipped, which lengthens or shortens
    // a varint, and is raised by one, which shifts a tag, a length or a value slightly. The sums
    // are ints; the cast below keeps their low eight bits.
    for (const int value : {0x00, 0x7F, 0x80, 0xFF, body[at] ^ 0x80, body[at] + 1}) {
      std::string corrupted = body;
      corrupted[at] = static_cast<char>(value);
      // The result is dropped on purpose, because a changed byte can still leave a valid body, for
      // instance with another letter in the title. Should the body be accepted, receive() still
      // checks that it is complete.
      receive(DiraduvER::SCMsgNewMailNotEx::kId, corrupted);
      receive(0, corrupted);
    }
  }
}

}  // namespace
