#pragma once

#include <memory>

#include "Libs/Protocol/IProtoMessage.h"

namespace Oro::Game::Protocol {

// Turns the id of a received frame into an empty message to parse the frame's body into. A connection keeps a
// reference to the provider it was given; the provider outlives it and is never deleted through this base.
class IProtoProvider {
 public:
  // Never null: an id that the provider does not know gives a placeholder.
  virtual std::unique_ptr<IProtoMessage> createMessageById(int id) const = 0;

 protected:
  ~IProtoProvider() = default;
};

}  // namespace Oro::Game::Protocol
