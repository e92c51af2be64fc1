/*
 * Turns messages into length-prefixed frames in a MessageBlock and back. Too little room when
 * encoding, or too few bytes when decoding, leaves the block's positions as they were, so the call
 * can be repeated later.
 */
#include "Classes/Network/ProtoHelper.h"

#include <google/protobuf/message_lite.h>

namespace Oro::Game::Protocol {

int ProtoHelper::encodeMessage(MessageBlock& block, IProtoMessage& message) {
  google::protobuf::MessageLite* body = message.getMessage();
  const size_t size = body ? body->ByteSizeLong() : 0;
  if (size > static_cast<size_t>(kMaxBodyBytes)) return -1;
  const int bodyBytes = static_cast<int>(size);
  if (block.getSpace() < bodyBytes + kHeaderBytes) return -1;
  block.wrInt(bodyBytes + kHeaderBytes);
  block.wrInt(message.getId());
  // Serializing does not move the write position, so a failure has only the header to take back.
  if (body && !body->SerializePartialToArray(block.wrPtr(), bodyBytes)) {
    block.wrPtr(-kHeaderBytes);
    return -1;
  }
  block.wrPtr(bodyBytes);
  return 0;
}

int ProtoHelper::decodeMessage(MessageBlock& block, std::unique_ptr<IProtoMessage>& out,
                               const IProtoProvider& provider) {
  if (block.getLength() < kHeaderBytes) return kNeedMore;
  const int32_t length = block.rdInt();
  const int32_t id = block.rdInt();
  auto message = provider.createMessageById(id);
  // Below 8 or above 4096 wraps past the largest body.
  const uint32_t bodyBytes = static_cast<uint32_t>(length) - static_cast<uint32_t>(kHeaderBytes);
  // A length of 4 wraps to 4294967292 and is refused here, while 8 is a valid frame with an empty
  // body.
  if (bodyBytes > static_cast<uint32_t>(kMaxBodyBytes)) return kBadLength;
  if (!message) return kNoMessage;
  if (block.getLength() < static_cast<int>(bodyBytes)) {
    // Puts the header back, so that the next call reads the length and id again.
    block.rdPtr(-kHeaderBytes);
    return kNeedMore;
  }
  google::protobuf::MessageLite* body = message->getMessage();
  const bool parsed =
      body ? body->ParseFromArray(block.rdPtr(), static_cast<int>(bodyBytes)) : bodyBytes == 0;
  if (!parsed) return kBadBody;
  block.rdPtr(static_cast<int>(bodyBytes));
  out = std::move(message);
  return kDecoded;
}

}  // namespace Oro::Game::Protocol
