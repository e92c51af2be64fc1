/*
 * Runs one account login against the agent server as a single-use object driven by the frame
 * scheduler. A caller takes the instance, calls connect and then login; from there update polls
 * for a passed deadline or a received message. An ending goes through tearDown first and posts to
 * the bus second, so a receiver that starts another login from that post gets a new manager. A
 * pointer kept from before the ending must not be used again.
 */
#include "Classes/Network/LoginManager.h"

#include "Classes/Network/ConnectionEvents.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/AgentAuthTokenAck.pb.h"
#include "Libs/Protocol/Message/AgentAuthTokenReq.pb.h"

namespace {

using Oro::Game::Protocol::IProtoMessage;

constexpr int kUpdatePriority = 0;
constexpr int kStateAccepted = 1;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// What the agent's refusing states mean, for the log.
const char* refusalReason(int state) {
  switch (state) {
    case 2:
    case 3:
      return "帐户密码错误";
    case 0:
    case 99:
      return "网络连接失败";
    // A state without a text gives null, and answer then logs nothing but still posts the state.
    default:
      return nullptr;
  }
}

// A payload-less post from the bus's global object.
void postFromBus(unsigned type) {
  auto* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(type, bus->getBusObject(), nullptr);
}

}  // namespace

LoginManager* LoginManager::m_cyInsance = nullptr;

LoginManager* LoginManager::getInstance() {
  // The reference that comes with the new object is the one tearDown releases.
  if (!m_cyInsance) m_cyInsance = new LoginManager();
  return m_cyInsance;
}

LoginManager::LoginManager() : connection_(std::make_unique<Oro::Game::Protocol::Connection>(provider_)) {
  // Polling starts here, before connect or login. Until a request is sent the deadline map is
  // empty, so no timeout can occur.
  scheduler()->scheduleUpdate(this, kUpdatePriority);
}

LoginManager::~LoginManager() = default;

void LoginManager::connect(const std::string& address, int port) {
  engine::log("connect");
  connection_->Initialize(address, port);
}

void LoginManager::login(const std::string& name, const std::string& password, const std::string& deviceId,
                         int loginState) {
  engine::log("login begin");
  auto message = provider_.createMessageById(kAgentAuthReqId);
  auto* body = static_cast<Oro::DiraduvER::Protocol::AgentAuthTokenReq*>(message->getMessage());
  body->set_uin(name);
  body->set_sessionid(password);
  body->set_deviceid(deviceId);
  body->set_loginstate(loginState);
  // Read before the move, which leaves the pointer empty.
  const int id = message->getId();
  connection_->SendMessage(std::move(message));
  timeval deadline = engine::Clock::wallTime();
  deadline.tv_sec += kAnswerSeconds;
  // Keyed by message id: a second request replaces the first one's deadline.
  deadlines_[id] = deadline;
}

void LoginManager::update(float) {
  const time_t now = engine::Clock::wallTime().tv_sec;
  for (const auto& [id, deadline] : deadlines_) {
    // Only whole seconds are compared, and strictly: a request sent in second 100 has its deadline
    // in second 130 and fails at the first update in second 131. This check comes before the read,
    // so an answer still queued by then is not taken.
    if (deadline.tv_sec < now) {
      engine::log("LoginManager: no answer to %d in time", id);
      tearDown();
      postConnectionFailure();
      return;
    }
  }
  std::unique_ptr<IProtoMessage> message = connection_->GetMessage();
  if (!message) return;
  switch (message->getId()) {
    case kAgentAuthAckId:
      // The message is held by the local pointer, so it can still be read after the connection is
      // gone.
      tearDown();
      answer(message.get());
      break;
    // The agent connection failed, or broke before the answer: either way the account could not log in.
    case Oro::Game::Protocol::CCMSGConnectionFailure::kId:
    case Oro::Game::Protocol::CCMSGConnectionBreak::kId:
      tearDown();
      postConnectionFailure();
      break;
    default:
      break;
  }
}

void LoginManager::tearDown() {
  scheduler()->unscheduleAllForTarget(this);
  // Cleared before the posts that follow, so hasInstance is already false for their receivers.
  m_cyInsance = nullptr;
  // The scheduler holds the manager through the running update; the connection goes now.
  connection_.reset();
  release();
}

void LoginManager::answer(IProtoMessage* message) {
  const auto* ack = static_cast<const Oro::DiraduvER::Protocol::AgentAuthTokenAck*>(message->getMessage());
  auto* bus = CCMessageManager::defaultManager();
  // State 1 alone is success. State 2 logs its text and is posted as the Integer 2; a state of 7
  // has no text and is just posted.
  if (ack->state() == kStateAccepted) {
    bus->dispatchMessageWithType(kMsgPlatformLoginSuccess, bus->getBusObject(), nullptr,
                                 engine::String::create(ack->authtokenresult()));
    return;
  }
  if (const char* reason = refusalReason(ack->state())) engine::log("%s", reason);
  bus->dispatchMessageWithType(kMsgPlatformLoginFailure, bus->getBusObject(), nullptr,
                               engine::Integer::create(ack->state()));
}

void LoginManager::postConnectionFailure() { postFromBus(kMsgConnectionFailure); }

void LoginManager::AnswerLoginFail() { postFromBus(kMsgPlatformLoginFailure); }

void LoginManager::AnswerLoginNotRegister() { postFromBus(kMsgPlatformNotRegistered); }

void LoginManager::OnLeavePlatform() { postFromBus(kMsgLeavePlatform); }
