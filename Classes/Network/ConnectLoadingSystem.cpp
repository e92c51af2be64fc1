/*
 * Ties the wait spinner to bus messages: the start messages show it, and those that end an attempt
 * hide it. One table drives both registering and removing, so a message added there is covered by
 * both.
 */
#include "Classes/Network/ConnectLoadingSystem.h"

#include "Classes/InterfaceAndroid.h"
#include "Classes/Network/BusRegistrations.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

const BusRegistration kRegistrations[] = {
    {kMsgConnectLoadingStart, &ConnectLoadingSystem::onConnectStart},
    {kMsgConnectStart, &ConnectLoadingSystem::onConnectStart},
    {kMsgPlatformLoginFailure, &ConnectLoadingSystem::onConnectEnd},
    {kMsgConnectionFailure, &ConnectLoadingSystem::onConnectEnd},
    {kMsgHeartbeatTimeout, &ConnectLoadingSystem::onConnectEnd},
    {kMsgResponseError, &ConnectLoadingSystem::onConnectEnd},
    // A login that succeeds ends the attempt too; a request sent on the connection it replaced is never
    // answered, so its spinner goes with it.
    {kMsgLoggedIn, &ConnectLoadingSystem::onConnectEnd},
    {kMsgConnectionBreak, &ConnectLoadingSystem::onNetworkBreak},
};

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

}  // namespace

// Built on the first call and never deleted. init registers nothing, so the spinner does not react
// until registerMessages has run.
ConnectLoadingSystem* ConnectLoadingSystem::sharedConnectLoadingSystem() {
  static ConnectLoadingSystem* system = [] {
    auto* made = new ConnectLoadingSystem();
    engine::log("ConnectLoadingSystem create");
    made->init();
    return made;
  }();
  return system;
}

bool ConnectLoadingSystem::init() {
  engine::log("ConnectLoadingSystem init");
  return true;
}

bool ConnectLoadingSystem::registerMessages() {
  // The bus object is the receiver and this object runs the handlers; cleanupMessages must name
  // the same receiver to find them.
  registerOnce(bus()->getBusObject(), this, kRegistrations);
  return true;
}

void ConnectLoadingSystem::cleanupMessages() { removeAll(bus()->getBusObject(), kRegistrations); }

void ConnectLoadingSystem::onConnectStart(CCMessage*) {
  engine::log("hello %s", "onConnectStart");
  LoadingWidget::showLoadingWidget();
}

void ConnectLoadingSystem::onConnectEnd(CCMessage*) {
  // A store purchase in progress still needs the spinner, so the end of a connection attempt must
  // not take it away.
  if (InterfaceAndroid::getInstance()->isPurchaseInProgress()) return;
  engine::log("onConnectEnd");
  LoadingWidget::hideLoadingWidget();
}

void ConnectLoadingSystem::onNetworkBreak(CCMessage* message) {
  auto* code = dynamic_cast<engine::Integer*>(message->getData());
  // A break without an Integer payload, or with code 0, leaves the spinner as it is; any other
  // code hides it, even during a purchase.
  if (!code || code->getValue() == 0) return;
  engine::log("onNetworkBreak");
  LoadingWidget::hideLoadingWidget();
}

}  // namespace kz
