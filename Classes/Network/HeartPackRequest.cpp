/*
 * Keeps a heartbeat going with two timers that take turns: one waits to send, the other waits for
 * the answer. Sending swaps the first for the second, and the answer swaps them back. If the
 * answer timer fires first, the time-out goes out on the bus, and a broken connection stops both.
 */
#include "Classes/Network/HeartPackRequest.h"

#include "Classes/Network/BusRegistrations.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgHeatBeatReqEx.h"

namespace kz {

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

void HeartPackRequest::registerMessage() {
  // Without a client only the answer's registration is skipped; the break is still listened for.
  if (getClient()) getClient()->registerMessage(kHeartBeatRspId, this, &HeartPackRequest::onReceiveHeartPack);
  registerOnce(this, kMsgConnectionBreak, nullptr, &HeartPackRequest::onNetworkBreak);
}

void HeartPackRequest::cleanupMessage() {
  BaseRequest::cleanupMessage();
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgConnectionBreak,
                                                     &HeartPackRequest::onNetworkBreak);
}

void HeartPackRequest::start() { startHeartPackSchedule(); }

// Either timer may be the one running, so both are cancelled.
void HeartPackRequest::stop() {
  stopHeartPackSchedule();
  stopCheckHeartPackTimeoutSchedule();
}

void HeartPackRequest::startHeartPackSchedule() {
  scheduler()->schedule(this, &HeartPackRequest::onHeartPackUpdate, kSendSeconds);
}

void HeartPackRequest::stopHeartPackSchedule() {
  scheduler()->unschedule(this, &HeartPackRequest::onHeartPackUpdate);
}

void HeartPackRequest::startCheckHeartPackTimeoutSchedule() {
  scheduler()->schedule(this, &HeartPackRequest::onHeartPackTimeoutUpdate, kAnswerSeconds);
}

void HeartPackRequest::stopCheckHeartPackTimeoutSchedule() {
  scheduler()->unschedule(this, &HeartPackRequest::onHeartPackTimeoutUpdate);
}

void HeartPackRequest::sendHeartPack() { send<Oro::DiraduvER::Protocol::CSMsgHeatBeatReqEx>({}); }

bool HeartPackRequest::isWaitingToSend() {
  return scheduler()->isScheduled(this, &HeartPackRequest::onHeartPackUpdate);
}

bool HeartPackRequest::isWaitingForAnswer() {
  return scheduler()->isScheduled(this, &HeartPackRequest::onHeartPackTimeoutUpdate);
}

void HeartPackRequest::onHeartPackUpdate(float dt) {
  engine::log("onHeartPack:%f", dt);
  // The timer is removed on its first tick, which makes it a single shot; the next send is
  // scheduled by the answer.
  stopHeartPackSchedule();
  startCheckHeartPackTimeoutSchedule();
  sendHeartPack();
}

void HeartPackRequest::onHeartPackTimeoutUpdate(float) {
  // Removed before the dispatch so that one missing answer is reported once, not again at every
  // interval.
  stopCheckHeartPackTimeoutSchedule();
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgHeartbeatTimeout, nullptr, nullptr);
}

void HeartPackRequest::onReceiveHeartPack(Oro::Game::Protocol::IProtoMessage*) {
  stopCheckHeartPackTimeoutSchedule();
  // The interval counts from the answer, not from the send, so a slow answer delays the next
  // heartbeat.
  startHeartPackSchedule();
}

// Stopping here keeps a connection already known to be broken from also raising a heartbeat
// time-out.
void HeartPackRequest::onNetworkBreak(CCMessage*) { stop(); }

}  // namespace kz
