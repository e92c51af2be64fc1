// The byte buffer and the frame codec without a socket.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Network/MessageBlock.h"
#include "Classes/Network/ProtoHelper.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgSetNickNameRspEx.h"
#include "Libs/Protocol/PlayProtoProvider.h"

namespace kz::test {
namespace {

using namespace Oro::Game::Protocol;
using namespace Oro::DiraduvER::Protocol;

TEST(MessageBlockTest, IntsAreLittleEndianAndNeverReadOrWrittenPastTheEnds) {
  MessageBlock block(6);
  // A 6-byte block has room for one int, and the lowest byte goes first in memory: 0x04030201 is
  // stored as 01 02 03 04.
  EXPECT_EQ(block.wrInt(0x04030201), 0);
  EXPECT_EQ(std::string(block.rdPtr(), 4), std::string("\x01\x02\x03\x04"));
  // With 2 bytes free the int is refused whole, so the length stays 4.
  EXPECT_EQ(block.wrInt(5), -1);
  EXPECT_EQ(block.getLength(), 4);
  EXPECT_EQ(block.cpyData("ab", 2), 2);
  EXPECT_EQ(block.cpyData("c", 1), 0);
  EXPECT_EQ(block.rdInt(), 0x04030201);
  // The two bytes left, "ab", are too few for an int: the read gives 0 and leaves them unread. A
  // caller can't tell this 0 from a stored zero without checking the length.
  EXPECT_EQ(block.rdInt(), 0);
  EXPECT_EQ(block.getLength(), 2);
}

TEST(MessageBlockTest, CrunchMovesTheUnreadBytesOnlyPastAFifth) {
  MessageBlock block(20);
  block.cpyData("0123456789", 10);
  block.rdPtr(4);
  block.crunch();
  EXPECT_EQ(block.getSpace(), 10) << "4 is not above 20 / 5";
  block.rdPtr(1);
  // Five bytes read is above the limit of 4, so the 5 unread ones move to the front and the space
  // becomes 20 - 5 = 15.
  block.crunch();
  EXPECT_EQ(block.getSpace(), 15);
  EXPECT_EQ(std::string(block.rdPtr(), size_t(block.getLength())), "56789");
}

TEST(ProtoHelperTest, EncodesTheHeaderAndRefusesABodyThatDoesNotFit) {
  SCMsgAttackNot body;
  body.set_attackparam(1);
  SCMsgAttackNotEx message(body);
  MessageBlock block(ProtoHelper::kMaxFrameBytes);
  ASSERT_EQ(ProtoHelper::encodeMessage(block, message), 0);
  // The length counts the 8 header bytes too: 8 + 2 for the body, the field's tag and its one-byte
  // value.
  EXPECT_EQ(block.rdInt(), 10);
  EXPECT_EQ(block.rdInt(), SCMsgAttackNotEx::kId);

  SCMsgSetNickNameRsp large;
  large.set_result(0);
  // The text alone fills the limit, so its tag and length prefix push the body over it.
  large.set_nickname(std::string(ProtoHelper::kMaxBodyBytes, 'x'));
  SCMsgSetNickNameRspEx tooLarge(large);
  MessageBlock fresh(ProtoHelper::kMaxFrameBytes);
  EXPECT_EQ(ProtoHelper::encodeMessage(fresh, tooLarge), -1);
  EXPECT_EQ(fresh.getLength(), 0);
}

TEST(ProtoHelperTest, DecodingAPartialFrameConsumesNothing) {
  SCMsgAttackNot body;
  body.set_attackparam(3);
  SCMsgAttackNotEx message(body);
  MessageBlock encoded(64);
  ProtoHelper::encodeMessage(encoded, message);
  const std::string frame(encoded.rdPtr(), size_t(encoded.getLength()));

  PlayProtoProvider provider;
  MessageBlock block(64);
  std::unique_ptr<IProtoMessage> out;
  // Nine bytes hold the whole header and the start of the body, so the length is known but not yet
  // reached.
  block.cpyData(frame.data(), 9);
  EXPECT_EQ(ProtoHelper::decodeMessage(block, out, provider), ProtoHelper::kNeedMore);
  EXPECT_EQ(block.getLength(), 9);
  block.cpyData(frame.data() + 9, int(frame.size()) - 9);
  ASSERT_EQ(ProtoHelper::decodeMessage(block, out, provider), ProtoHelper::kDecoded);
  EXPECT_EQ(static_cast<SCMsgAttackNot*>(out->getMessage())->attackparam(), 3);
  EXPECT_EQ(block.getLength(), 0);
}

}  // namespace
}  // namespace kz::test
