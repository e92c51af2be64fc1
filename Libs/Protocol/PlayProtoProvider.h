#pragma once

#include "Libs/Protocol/IProtoProvider.h"

namespace Oro::Game::Protocol {

// The game's provider: a fixed mapping, made from the id table, from a received id to a new wrapper with an
// empty body. It keeps no state, so any number of them behave alike and any thread may use one.
class PlayProtoProvider final : public IProtoProvider {
 public:
  // The wrapper of every message that the server sends, of the five client requests that the id table marks
  // as built, and of the wait-match answer for the ladder's id 1065; SCMsgUnknowEx (id 0) for any other id.
  std::unique_ptr<IProtoMessage> createMessageById(int id) const override;
};

}  // namespace Oro::Game::Protocol
