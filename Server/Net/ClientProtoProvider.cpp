/*
 * Builds an empty message object for a received id by expanding the shared message table into the
 * cases of one switch; an id without a case gets the placeholder.
 */
#include "Server/Net/ClientProtoProvider.h"

#include "Libs/Protocol/Wrappers.h"

namespace server {

// Table rows whose sender is client become cases, while server and nobody rows expand to nothing
// and so fall to the default.
#define POMUPIKU_SERVER_CASE_client(id, wrapper) \
  case id:                                       \
    return std::make_unique<wrapper>();
#define POMUPIKU_SERVER_CASE_server(id, wrapper)
#define POMUPIKU_SERVER_CASE_nobody(id, wrapper)
#define POMUPIKU_PROTOCOL_MESSAGE(id, wrapper, message, sender, built) \
  POMUPIKU_SERVER_CASE_##sender(id, wrapper)
#define POMUPIKU_PROTOCOL_ALIAS(id, wrapper)

std::unique_ptr<Oro::Game::Protocol::IProtoMessage> ClientProtoProvider::createMessageById(int id) const {
  switch (id) {
#include "Libs/Protocol/MessageTable.inc"
    default:
      return std::make_unique<Oro::Game::Protocol::SCMsgUnknowEx>();
  }
}

}  // namespace server
