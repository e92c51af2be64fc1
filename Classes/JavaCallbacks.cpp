/*
 * Carries out the Java part's callbacks, each in a plain form that acts at once and a `post` form
 * that queues the plain one through `later`. Outcomes leave as bus messages, as state kept by the
 * bridge or as calls to `BuyRequest`.
 */
#include "Classes/JavaCallbacks.h"

#include <utility>

#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/Systems/MainThreadTasks.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// The type is the whole message; no object goes with it.
void post(unsigned type) {
  CCMessageManager::defaultManager()->dispatchMessageWithType(type, nullptr, nullptr);
}

void later(MainThreadTasks::Task task) { MainThreadTasks::shared()->post(std::move(task)); }

}  // namespace

void JavaCallbacks::quitGame() {
  engine::Director::getInstance()->end();
  engine::log("quitGame");
}

void JavaCallbacks::setPrice(int index, const std::string& price) {
  engine::log("index = %d,price = %s", index, price.c_str());
  InterfaceAndroid::setArray(price, index);
}

void JavaCallbacks::buySuccess(const std::string& purchaseData, const std::string& signature) {
  BuyRequest::getInstance()->sendBuyCrystal(purchaseData, signature);
}

void JavaCallbacks::buyFail(const std::string& message) {
  // Kept before the failure is announced, so that a receiver comparing the text finds this
  // purchase's and not the last one's.
  InterfaceAndroid::getInstance()->setLastPurchaseFailure(message);
  BuyRequest::getInstance()->buyCrystalFial();
}

void JavaCallbacks::notSupportBilling() { post(kMsgBillingNotSupported); }

void JavaCallbacks::isInstall(bool installed) {
  if (installed) {
    post(kMsgShareDone);
    return;
  }
  // Cleared before the message goes out, so its receivers already see the share as over.
  gShareState = false;
  post(kMsgShareAppMissing);
}

void JavaCallbacks::postQuitGame() { later(&quitGame); }

void JavaCallbacks::postSetPrice(int index, std::string price) {
  // The task owns its text, since it runs after the caller's argument is gone.
  later([index, price = std::move(price)] { setPrice(index, price); });
}

void JavaCallbacks::postBuySuccess(std::string purchaseData, std::string signature) {
  later([data = std::move(purchaseData), signature = std::move(signature)] { buySuccess(data, signature); });
}

void JavaCallbacks::postBuyFail(std::string message) {
  later([message = std::move(message)] { buyFail(message); });
}

void JavaCallbacks::postNotSupportBilling() { later(&notSupportBilling); }

void JavaCallbacks::postIsInstall(bool installed) {
  later([installed] { isInstall(installed); });
}

}  // namespace kz
