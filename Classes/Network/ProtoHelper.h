#pragma once
// The frame codec of every connection. A frame is a little-endian 32-bit total length (header included), a
// little-endian 32-bit message id and the protobuf-lite body; a frame is at most 4096 bytes.

#include <memory>

#include "Classes/Network/MessageBlock.h"
#include "Libs/Protocol/IProtoMessage.h"
#include "Libs/Protocol/IProtoProvider.h"

namespace Oro::Game::Protocol {

class ProtoHelper {
 public:
  static constexpr int kHeaderBytes = 8;
  static constexpr int kMaxFrameBytes = 4096;
  static constexpr int kMaxBodyBytes = kMaxFrameBytes - kHeaderBytes;

  // Results of decodeMessage.
  static constexpr int kDecoded = 1;
  static constexpr int kNeedMore = 0;
  static constexpr int kBadLength = -1;
  static constexpr int kNoMessage = -2;
  static constexpr int kBadBody = -3;

  // Appends one frame of the message: 0, or -1 with nothing written when the body exceeds kMaxBodyBytes or
  // the block has no room for the frame.
  static int encodeMessage(MessageBlock& block, IProtoMessage& message);
  // Takes one frame from the block into `out`: kDecoded, kNeedMore (nothing consumed), or one of the
  // negative results above for a stream that cannot go on.
  static int decodeMessage(MessageBlock& block, std::unique_ptr<IProtoMessage>& out,
                           const IProtoProvider& provider);
};

}  // namespace Oro::Game::Protocol
