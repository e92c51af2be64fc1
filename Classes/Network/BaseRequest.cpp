/*
 * Moves a request's reply handlers between clients: the old client drops them before the new one
 * is stored and registerMessage runs.
 */
#include "Classes/Network/BaseRequest.h"

#include "Classes/Network/KZNetwork.h"

namespace kz {

void BaseRequest::cleanupMessage() {
  if (client_) client_->unregisterMessageAllForTarget(this);
}

void BaseRequest::setClient(IClient* client) {
  if (client_) client_->unregisterMessageAllForTarget(this);
  client_ = client;
  registerMessage();
}

IClient* BaseRequest::sharedClient() { return KZNetwork::sharedKZNetwork(); }

}  // namespace kz
