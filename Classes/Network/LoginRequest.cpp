/*
 * Trades the platform token for the game server's. sendAuthtoken sends it with the client version,
 * and the answer arrives through the handler that registerMessage put on the client. A usable
 * answer is split into parts: the account goes to the user model and the statistics event, then
 * the whole token goes out on the bus with the host and port. A refused or too short token stops
 * the login chain before any of that happens.
 */
#include "Classes/Network/LoginRequest.h"

#include <charconv>
#include <vector>

#include "Classes/GameGlobals.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Network/SessionToken.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/SDKMessage.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/LoginByAuthTokenAckEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenReqEx.h"

namespace kz {

namespace {

using namespace Oro::DiraduvER::Protocol;

// The leading decimal digits; 0 when there are none or too many.
int leadingNumber(const std::string& text) {
  int value = 0;
  // Text after the digits is ignored, so "8005x" gives 8005. A minus sign is accepted by the
  // parse, so "-5" comes out as -5 and the range check turns it into 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && value >= 0 ? value : 0;
}

}  // namespace

void LoginRequest::registerMessage() {
  if (getClient()) getClient()->registerMessage(kAuthAckId, this, &LoginRequest::onAuthAck);
}

void LoginRequest::sendAuthtoken(const std::string& token) {
  LoginByAuthTokenReq request;
  request.set_authtoken(token);
  request.set_clientversion(kClinetVersionToServer);
  send<LoginByAuthTokenReqEx>(request);
}

void LoginRequest::onNetworkConnetSuccess(CCMessage*) {
  auto* bus = CCMessageManager::defaultManager();
  // The registration goes before the login is sent, so that a later ready event does not send a
  // second one.
  bus->removeReceiver(bus->getBusObject(), kMsgConnectionReady, &LoginRequest::onNetworkConnetSuccess);
  UserRequest::sharedUserRequest()->sendLogin(KZNetwork::sharedKZNetwork()->getAuthToken());
}

void LoginRequest::onAuthAck(Oro::Game::Protocol::IProtoMessage* message) {
  const auto& ack = bodyOf<LoginByAuthTokenAck>(message);
  LoginModle* chain = LoginModle::shared();
  if (!KZNetwork::checkResponseResultError(ack.result())) {
    if (chain) chain->stopLogin(false);
    return;
  }
  const std::string& token = ack.sessiontoken();
  const std::vector<std::string> parts = splitSessionToken(token);
  // The parts are picked by index below, so a token with too few has to stop here; extra parts are
  // let through.
  if (parts.size() < kSessionParts) {
    engine::log("LoginRequest::onAuthAck: a token of %zu parts", parts.size());
    if (chain) chain->stopLogin(true);
    return;
  }
  if (auto* user = ModleFactory::shardModleFactory()->modle<UserModle>())
    user->accountId = parts[kSessionAccountPart];
  auto* event = engine::Dictionary::create();
  event->setObject(engine::String::create(parts[kSessionAccountPart]), "uid");
  SDKMessage::getInstance()->StatisticsMessage("fastgame", event);

  auto* answer = engine::Dictionary::create();
  // The token is passed on unsplit; the address and port are only copies of two of its parts. A
  // port part without leading digits goes out as 0.
  answer->setObject(engine::String::create(token), "AuthToken");
  answer->setObject(engine::String::create(parts[kSessionHostPart]), "ServerAddress");
  answer->setObject(engine::Integer::create(leadingNumber(parts[kSessionPortPart])), "ServerPort");
  // Posted last, so that receivers already find the account id in the user model.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgAuthTokenReady, this, nullptr, answer);
}

}  // namespace kz
