#include "Classes/Network/ResponseMessageParser.h"

#include "Classes/Network/KZNetwork.h"
#include "Engine/Core/Log.h"
#include "Libs/Protocol/Message/SCMsgUseItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRspEx.h"

namespace kz {

void ResponseMessageParser::registerMessage() {
  KZNetwork::sharedKZNetwork()->registerMessage(kWaitMatchRspId, this,
                                                &ResponseMessageParser::handleErrorMessage);
}

void ResponseMessageParser::handleErrorMessage(Oro::Game::Protocol::IProtoMessage* message) {
  using namespace Oro::DiraduvER::Protocol;
  engine::log("handleErrorMessage:%d", message->getId());
  int result = 0;
  if (message->getId() == kWaitMatchRspId) {
    result = static_cast<SCMsgWaitMatchRsp*>(message->getMessage())->result();
  } else if (message->getId() == kUseItemRspId) {
    result = static_cast<SCMsgUseItemRsp*>(message->getMessage())->result();
  }
  KZNetwork::checkResponseResultError(result);
}

}  // namespace kz
