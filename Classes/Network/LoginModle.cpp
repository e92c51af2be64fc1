/*
 * Walks a login through three servers in turn: the agent for a platform token, the login server
 * for the game server's address and token, then the game server itself. Each step registers bus
 * receivers, starts its connection and returns, and the next step begins inside a receiver. One
 * timer, restarted by startStep, guards the login and game steps, while the agent step relies on
 * LoginManager's own deadline. Ending a step also removes its timer and receivers, because
 * leftovers would act on the next login.
 */
#include "Classes/Network/LoginModle.h"

#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/BusRegistrations.h"
#include "Classes/Network/DNSCache.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Network/LoginManager.h"
#include "Classes/Network/LoginRequest.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Network/UserRequest.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// The bus messages that end the game step, and whether they must come from the shared network object.
struct StepEnd {
  unsigned type;
  bool fromGameServer;
};
constexpr StepEnd kGameStepEnds[] = {
    {kMsgLoggedIn, false},
    {kMsgResponseError, false},
    {kMsgConnectionFailure, true},
    {kMsgConnectionBreak, true},
};

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
engine::Object* busObject() { return bus()->getBusObject(); }
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

std::string deviceId() { return InterfaceAndroid::getInstance()->getMacAddress().value_or(""); }

// A missing payload or one that is not an Integer also gives 0, so such a break counts as a quiet
// one.
int breakCode(CCMessage* message) {
  auto* code = dynamic_cast<engine::Integer*>(message->getData());
  return code ? code->getValue() : 0;
}

}  // namespace

LoginModle* LoginModle::shared() { return ModleFactory::shardModleFactory()->modle<LoginModle>(); }

bool LoginModle::init() {
  if (!BaseModle::init()) return false;
  platformLogin_ = false;
  engine::log("isBegin ==== ");
  return true;
}

void LoginModle::sendPlatformAgentAuth(const std::string& name, const std::string& password) {
  bus()->dispatchMessageWithType(kMsgConnectStart, busObject(), nullptr);
  startAgentLogin(name, password, true);
}

// One term for each step: agent, login server, game server.
// KZNetwork::reportRequestWithoutConnection stays silent while this is true, so a term left set
// after a login has ended would hide later losses.
bool LoginModle::isLoggingIn() const { return LoginManager::hasInstance() || loginServer_ || gameStep_; }

void LoginModle::connectWhenBreak() {
  // Closing also stops the heartbeat, so its timeout cannot fire in the middle of the new login.
  KZNetwork::sharedKZNetwork()->closeServer();
  loginToGameServer();
}

void LoginModle::loginToGameServer() { startAgentLogin("", "", false); }

void LoginModle::startAgentLogin(const std::string& name, const std::string& password, bool logged) {
  registerOnce(busObject(), kMsgPlatformLoginSuccess, nullptr, &LoginModle::onLoginPlatformSuccess, this);
  const std::string address = getDomainIp(NetworkSettings::shared().serverHost);
  const int port = NetworkSettings::shared().agentPort;
  if (logged) engine::log("Login to agent server:%s,%d", address.c_str(), port);
  LoginManager* agent = LoginManager::getInstance();
  agent->connect(address, port);
  agent->login(name, password, deviceId(), kLoginState);
}

void LoginModle::onLoginPlatformSuccess(CCMessage* message) {
  bus()->removeReceiver(busObject(), kMsgPlatformLoginSuccess, &LoginModle::onLoginPlatformSuccess);
  platformLogin_ = true;
  auto* token = dynamic_cast<engine::String*>(message->getData());
  platformToken_ = token ? token->getValue() : std::string();
  const std::string address = getDomainIp(NetworkSettings::shared().serverHost);
  // Stays set until the game server is connected or a failed ending clears it.
  ErrorSystem::sharedErrorSystem()->setIgnoreQuietBreak(true);

  // A chain started again leaves no login server's object behind.
  dropLoginServer();
  loginServer_ = KZNetwork::create();
  loginServer_->setHost(address);
  loginServer_->setPort(NetworkSettings::shared().loginPort);
  loginServer_->connectServer();
  // Registering after connectServer is early enough, since connection events are handed out by
  // update in a later frame. The sender filter keeps the game connection's events away from these
  // handlers.
  bus()->registerReceiver(busObject(), kMsgConnectionReady, loginServer_,
                          &LoginModle::onConnectGameLoginServerSuccess, this);
  bus()->registerReceiver(busObject(), kMsgConnectionFailure, loginServer_, &LoginModle::onLoginServerLost,
                          this);
  bus()->registerReceiver(busObject(), kMsgConnectionBreak, loginServer_, &LoginModle::onLoginServerLost,
                          this);
  // LoginRequest talks to the login server until dropLoginServer points it back at the shared
  // network object.
  LoginRequest::sharedLoginRequest()->setClient(loginServer_);
  // Has to follow the assignment of loginServer_, by which startStep tells the login step from the
  // game step.
  startStep();
}

// The timer is not restarted here, so kStepSeconds covers both the connect and the wait for the
// token.
void LoginModle::onConnectGameLoginServerSuccess(CCMessage*) {
  bus()->removeReceiver(busObject(), kMsgConnectionReady, &LoginModle::onConnectGameLoginServerSuccess);
  registerOnce(busObject(), kMsgAuthTokenReady, nullptr, &LoginModle::onAuthSuccess, this);
  LoginRequest::sharedLoginRequest()->sendAuthtoken(platformToken_);
}

void LoginModle::onLoginServerLost(CCMessage* message) {
  // The error system ignores a quiet close while the chain runs, so before the answer it is reported here
  // as a failure. The error system may see this break after us: it must still find it quiet, so the flag
  // stays set (the next chain sets it anew, and the game server's connect clears it).
  const bool isBreak = message->getType() == kMsgConnectionBreak;
  // A break with code 0 is reported and leaves the flag set; a break with code 5 is not reported
  // here and leaves it set too. A failed connect clears the flag and is not reported again, as
  // KZNetwork has already posted it.
  endLogin(isBreak && breakCode(message) == 0, !isBreak);
}

void LoginModle::stopLogin(bool reportFailure) { endLogin(reportFailure, true); }

void LoginModle::endLogin(bool reportFailure, bool clearIgnoreFlag) {
  bus()->removeReceiver(busObject(), kMsgAuthTokenReady, &LoginModle::onAuthSuccess);
  dropLoginServer();
  endStep();
  if (clearIgnoreFlag) ErrorSystem::sharedErrorSystem()->setIgnoreQuietBreak(false);
  // Comes last because a receiver may start a new login at once, and the removals above would then
  // take away that login's receivers and timer.
  if (reportFailure) postConnectionFailure();
}

void LoginModle::onAuthSuccess(CCMessage* message) {
  bus()->removeReceiver(busObject(), kMsgAuthTokenReady, &LoginModle::onAuthSuccess);
  // The login server has done its part: its connection goes now, before it can break under the game's.
  dropLoginServer();
  auto* answer = dynamic_cast<engine::Dictionary*>(message->getData());
  // The chain goes no further without a dictionary. The step timer is still running, and as
  // loginServer_ is gone its timeout takes the game branch and posts the failure.
  if (!answer) return;
  auto* token = dynamic_cast<engine::String*>(answer->objectForKey("AuthToken"));
  auto* host = dynamic_cast<engine::String*>(answer->objectForKey("ServerAddress"));
  auto* port = dynamic_cast<engine::Integer*>(answer->objectForKey("ServerPort"));
  KZNetwork* game = KZNetwork::sharedKZNetwork();
  game->setAuthToken(token ? token->getValue() : std::string());
  game->setHost(getDomainIp(host ? host->getValue() : std::string()));
  game->setPort(port ? port->getValue() : 0);
  registerOnce(busObject(), kMsgConnectionReady, game, &LoginModle::onConnetGameServerSuccess, this);
  // A connection left open (a login screen reached through an error dialog) would make the connect do
  // nothing, and no ready event would ever come.
  game->closeServer();
  // With loginServer_ dropped, this gives the game step its full time and starts watching for the
  // messages that end it.
  startStep();
  game->connectServer();
}

void LoginModle::onConnetGameServerSuccess(CCMessage*) {
  bus()->removeReceiver(busObject(), kMsgConnectionReady, &LoginModle::onConnetGameServerSuccess);
  ErrorSystem::sharedErrorSystem()->setIgnoreQuietBreak(false);
  // The timer keeps running, since the game step also covers the answer to this request and ends
  // with kMsgLoggedIn or one of the failures.
  UserRequest::sharedUserRequest()->sendLogin(KZNetwork::sharedKZNetwork()->getAuthToken());
}

// Connects again with the token, host and port already stored in the shared network object,
// passing over the agent and login servers. It starts no step timer and does not make isLoggingIn
// true.
void LoginModle::sendGameServerAuth() {
  registerOnce(busObject(), kMsgConnectionReady, nullptr, &LoginModle::onConnetGameServerSuccess, this);
  KZNetwork* game = KZNetwork::sharedKZNetwork();
  game->closeServer();
  game->connectServer();
}

void LoginModle::onLoginPlatformFail(CCMessage*) {}

void LoginModle::onGameStepEnded(CCMessage*) { endStep(); }

void LoginModle::onStepTimeout(float) {
  // Taken before the cleanup, because stopLogin drops loginServer_.
  const bool loginStep = static_cast<bool>(loginServer_);
  engine::log("LoginModle: the %s server did not answer in time", loginStep ? "login" : "game");
  endStep();
  if (loginStep) {
    stopLogin(true);
    return;
  }
  // closeServer posts nothing by itself, so the post below is the only notice of this timeout.
  KZNetwork::sharedKZNetwork()->closeServer();
  ErrorSystem::sharedErrorSystem()->setIgnoreQuietBreak(false);
  postConnectionFailure();
}

void LoginModle::dropLoginServer() {
  if (!loginServer_) return;
  // Two handlers cover three registrations: onLoginServerLost stands for both the failure and the
  // break, and the removal names the sender and handler but no type.
  for (MessageSelector handler : {MessageSelector(&LoginModle::onConnectGameLoginServerSuccess),
                                  MessageSelector(&LoginModle::onLoginServerLost)}) {
    bus()->removeReceiver(busObject(), loginServer_.get(), handler);
  }
  // Switched back before the object is let go, because a request does not own its client and would
  // be left pointing at a dead one.
  LoginRequest::sharedLoginRequest()->setClient(KZNetwork::sharedKZNetwork());
  loginServer_->closeServer();
  loginServer_.reset();
}

void LoginModle::startStep() {
  // Removed first so that a following step gets the whole kStepSeconds and not what the previous
  // one left over.
  scheduler()->unschedule(this, &LoginModle::onStepTimeout);
  scheduler()->scheduleOnce(this, &LoginModle::onStepTimeout, kStepSeconds);
  // The login step ends through its own handlers; the game step through whatever ends the game login.
  watchGameStep(!loginServer_);
}

void LoginModle::endStep() {
  scheduler()->unschedule(this, &LoginModle::onStepTimeout);
  watchGameStep(false);
  // Whatever ended the game step, its ready handler is done with.
  bus()->removeReceiver(busObject(), kMsgConnectionReady, &LoginModle::onConnetGameServerSuccess);
}

void LoginModle::watchGameStep(bool watching) {
  gameStep_ = watching;
  KZNetwork* game = KZNetwork::sharedKZNetwork();
  for (const StepEnd& end : kGameStepEnds) {
    // Removing before adding keeps one registration per type however often a step is started; with
    // watching false only the removal remains.
    bus()->removeReceiver(this, end.type, &LoginModle::onGameStepEnded);
    if (watching) {
      bus()->registerReceiver(this, end.type, end.fromGameServer ? game : nullptr,
                              &LoginModle::onGameStepEnded);
    }
  }
}

void LoginModle::postConnectionFailure() {
  // The sender is the bus object, so the game step's failure receiver, which listens to the shared
  // network object, is not triggered by this post.
  bus()->dispatchMessageWithType(kMsgConnectionFailure, busObject(), nullptr);
}

}  // namespace kz
