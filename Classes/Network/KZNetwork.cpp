#include "Classes/Network/KZNetwork.h"

#include <algorithm>
#include <thread>

#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Network/ConnectionEvents.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Network/TaskRequest.h"
#include "Classes/Scenes/StartScene.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/PublicDefine.pb.h"

namespace kz {

namespace {

using Oro::Game::Protocol::IProtoMessage;

constexpr int kUpdatePriority = 0;

// Protocol reward kinds that the reward dictionaries change.
constexpr int kRewardExperience = 1;
constexpr int kRewardMoney = 2;
// A money reward's kind (0 gold, 1 crystal) is added to this.
constexpr int kRewardMoneyBase = 200;

KZNetwork* gShared = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

engine::Dictionary* resultPayload(int code, const std::string& text) {
  auto* payload = engine::Dictionary::create();
  payload->setObject(engine::Integer::create(code), "ErrorId");
  if (!text.empty()) payload->setObject(engine::String::create(text), "ExtTip");
  return payload;
}

engine::Dictionary* reward(int type, int value, int number) {
  auto* entry = engine::Dictionary::create();
  entry->setObject(engine::Integer::create(type), "Type");
  entry->setObject(engine::Integer::create(value), "Value");
  entry->setObject(engine::Integer::create(number), "Number");
  return entry;
}

}  // namespace

KZNetwork* KZNetwork::sharedKZNetwork() {
  if (!gShared) {
    // Kept before `init`, which makes request objects that ask for the shared instance again.
    gShared = new KZNetwork();
    gShared->init();
  }
  return gShared;
}

KZNetwork* KZNetwork::create() {
  auto* network = new KZNetwork();
  network->init();
  network->autorelease();
  return network;
}

KZNetwork::KZNetwork()
    : host_(NetworkSettings::shared().gameHost), port_(NetworkSettings::shared().gamePort) {}

KZNetwork::~KZNetwork() = default;

bool KZNetwork::init() {
  handlers_.clear();
  deviceId_ = InterfaceAndroid::getInstance()->getMacAddress().value_or("");
  authToken_ = deviceId_;
  // One parser for the process: a refused match is reported once however many network objects exist.
  if (this == gShared) {
    parser_ = engine::Ref<ResponseMessageParser>::adopt(new ResponseMessageParser());
    parser_->registerMessage();
    // The task request stands from the start, so that the server's task notices are heard from the first
    // login on.
    TaskRequest::getInstance();
  }
  return true;
}

void KZNetwork::connectServer() {
  if (connected_) return;
  connected_ = true;
  ++connections_;
  scheduler()->scheduleUpdate(this, kUpdatePriority);
  connection_.reset();
  connection_ = std::make_unique<Oro::Game::Protocol::Connection>(provider_);
  connection_->Initialize(host_, port_);
}

void KZNetwork::closeServer() {
  engine::log("closeServer:%s,%d", host_.c_str(), port_);
  state_ = kNetworkIdle;
  // Nothing answers a heartbeat on a closed game connection: left running it would time out and log in
  // unasked (from an offline battle, say).
  if (this == gShared) HeartPackRequest::sharedHeartPackRequest()->stop();
  if (!connected_) return;
  connected_ = false;
  scheduler()->unscheduleAllForTarget(this);
  connection_.reset();
}

void KZNetwork::reportRequestWithoutConnection() {
  if (this != gShared || !gLoginState || connected_ ||
      ErrorSystem::sharedErrorSystem()->isAskingToReconnect())
    return;
  // A second login asked for now would close the game connection that the running one is about to open.
  if (const LoginModle* login = LoginModle::shared(); login && login->isLoggingIn()) return;
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgConnectionFailure, this, nullptr);
}

void KZNetwork::update(float) {
  while (connected_ && connection_) {
    // Fetched again each time: a handler may close or replace the connection.
    std::unique_ptr<IProtoMessage> message = connection_->GetMessage();
    if (!message) return;
    handleMessage(message.get());
  }
}

void KZNetwork::handleMessage(IProtoMessage* message) {
  engine::log("get Message:%d,%s,%d", message->getId(), host_.c_str(), port_);
  auto* bus = CCMessageManager::defaultManager();
  switch (message->getId()) {
    case Oro::Game::Protocol::CCMSGConnectionBreak::kId: {
      const int code = static_cast<Oro::Game::Protocol::CCMSGConnectionBreak*>(message)->getErrorCode();
      state_ = kNetworkBreak;
      closeServer();
      bus->dispatchMessageWithType(kMsgConnectionBreak, this, nullptr, engine::Integer::create(code));
      break;
    }
    case Oro::Game::Protocol::CCMSGConnectionFailure::kId:
      state_ = kNetworkFailure;
      closeServer();
      bus->dispatchMessageWithType(kMsgConnectionFailure, this, nullptr);
      break;
    case Oro::Game::Protocol::CCMSGConnectionReady::kId:
      state_ = kNetworkConnected;
      bus->dispatchMessageWithType(kMsgConnectionReady, this, nullptr);
      break;
    default:
      dispatchMessage(message);
      break;
  }
}

void KZNetwork::sendMessage(std::unique_ptr<IProtoMessage> message) {
  if (!message) return;
  engine::log("sendMessage:%d", message->getId());
  if (state_ != kNetworkConnected || !connection_) {
    engine::log("KZNetwork::sendMessage:fall with state=%d", state_);
    reportRequestWithoutConnection();
    return;
  }
  connection_->SendMessage(std::move(message));
}

void KZNetwork::registerMessage(int id, engine::Object* target, NetworkSelector handler) {
  handlers_.add(id, target, handler);
}

void KZNetwork::unregisterMessage(int id, engine::Object* target, NetworkSelector handler) {
  handlers_.remove(id, target, handler);
}

void KZNetwork::unregisterMessage(int id, engine::Object* target) { handlers_.remove(id, target); }

void KZNetwork::unregisterMessageAllForTarget(engine::Object* target) {
  handlers_.removeAllForTarget(target);
}

void KZNetwork::dispatchMessage(IProtoMessage* message) { handlers_.dispatch(message); }

void KZNetwork::connectLoginServer() {}

std::string KZNetwork::sendData(const std::string& data) { return data; }

void KZNetwork::ThreadEnty(KZNetwork* network) { network->run(); }

void KZNetwork::run() {
  static int starts = 0;
  engine::log("KZNetworkion:run:%d", ++starts);
  for (;;) runOnce();
}

void KZNetwork::runOnce() {
  std::unique_ptr<IProtoMessage> message = connection_ ? connection_->GetMessage() : nullptr;
  if (message) {
    handleMessage(message.get());
  } else {
    handleTik();
  }
}

void KZNetwork::handleTik() {
  std::this_thread::sleep_for(kTikPause);
  engine::log("handleTik:");
}

bool KZNetwork::checkResponseResultError(int code, const std::string& text) {
  if (code == 0) return true;
  engine::Dictionary* payload = resultPayload(code, text);
  payload->setObject(StartScene::create(), "GotoScene");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgResponseError, nullptr, nullptr, payload);
  return false;
}

bool KZNetwork::checkResponseResultWarning(int code, const std::string& text) {
  if (code == 0) return true;
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgResponseWarning, nullptr, nullptr,
                                                              resultPayload(code, text));
  return false;
}

engine::Array* KZNetwork::getRewards(
    const google::protobuf::RepeatedPtrField<Oro::DiraduvER::Protocol::RewardInfo>& rewards) {
  auto* list = engine::Array::createWithCapacity(static_cast<size_t>(rewards.size()));
  for (const auto& info : rewards) {
    switch (info.type()) {
      case kRewardExperience:
        // Multiplied wide; a product beyond an int wraps as the server's own arithmetic would.
        list->addObject(
            reward(kRewardExperience, 1, static_cast<int>(int64_t{info.rewardval()} * info.rewardcount())));
        break;
      case kRewardMoney:
        // Likewise the money kind's type: any value makes a type, none wraps past an int.
        list->addObject(
            reward(static_cast<int>(int64_t{kRewardMoneyBase} + info.rewardval()), 1, info.rewardcount()));
        break;
      default:
        list->addObject(reward(info.type(), info.rewardval(), info.rewardcount()));
        break;
    }
  }
  return list;
}

}  // namespace kz
