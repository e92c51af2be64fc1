/*
 * Builds the switch from a message id to a new wrapper by including the id table between macros
 * that turn each row into a case or into nothing.
 */
#include "Libs/Protocol/PlayProtoProvider.h"

#include "Libs/Protocol/Wrappers.h"

namespace Oro::Game::Protocol {

#define POMUPIKU_FACTORY_CASE_true(id, wrapper) \
  case id:                                      \
    return std::make_unique<wrapper>();
#define POMUPIKU_FACTORY_CASE_false(id, wrapper)
// `built` is pasted into a macro name, so a row must spell it as a bare true or false.
#define POMUPIKU_PROTOCOL_MESSAGE(id, wrapper, message, sender, built) \
  POMUPIKU_FACTORY_CASE_##built(id, wrapper)
#define POMUPIKU_PROTOCOL_ALIAS(id, wrapper) POMUPIKU_FACTORY_CASE_true(id, wrapper)

std::unique_ptr<IProtoMessage> PlayProtoProvider::createMessageById(int id) const {
  switch (id) {
#include "Libs/Protocol/MessageTable.inc"
    default:
      return std::make_unique<SCMsgUnknowEx>();
  }
}

}  // namespace Oro::Game::Protocol
