/*
 * Packs a kind and an amount into one request and sends it; neither is range-checked here.
 */
#include "Classes/Network/DebugRequest.h"

#include "Libs/Protocol/Message/CSMsgDebugValAddReqEx.h"

namespace kz {

void DebugRequest::sendAddUserProperty(int kind, int value) {
  Oro::DiraduvER::Protocol::CSMsgDebugValAddReq request;
  request.set_type(kind);
  request.set_val(value);
  send<Oro::DiraduvER::Protocol::CSMsgDebugValAddReqEx>(request);
}

}  // namespace kz
