#pragma once

#include "Libs/Protocol/IProtoProvider.h"

namespace server {

// The servers' side of the protocol's factory: a received id becomes the wrapper of the client request with
// that id, and any other id the placeholder (id 0), which the servers drop. Stateless.
class ClientProtoProvider final : public Oro::Game::Protocol::IProtoProvider {
 public:
  std::unique_ptr<Oro::Game::Protocol::IProtoMessage> createMessageById(int id) const override;
};

}  // namespace server
