/*
 * Turns bus messages about breaks, failed connects, heartbeat time-outs and refused requests into
 * dialogs or a quiet reconnect. A dialog that needs an answer is tied to a one-time handler, which
 * removes its own registration before acting. A "sure" on the connection dialog starts a new login
 * and waits for its success, which then picks the next scene; another answer leads back to the
 * start scene. The three global flags decide how a time-out is handled and are used up by it.
 */
#include "Classes/Network/ErrorSystem.h"

#include <string>

#include "Classes/GameGlobals.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BusRegistrations.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Scenes/StartScene.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr const char* kErrorTitle = "UIErrorTipTile";
constexpr const char* kWarningTitle = "UIWarningTile";
constexpr const char* kConnectionText = "UIErrorNetworkBreakTip";

// One table serves both registering and removing, so an entry added here is covered by both.
const BusRegistration kRegistrations[] = {
    {kMsgConnectionBreak, &ErrorSystem::onNetworkConnectBreak},
    {kMsgConnectionFailure, &ErrorSystem::onNetworkConnectFail},
    {kMsgHeartbeatTimeout, &ErrorSystem::onNetworkTimeout},
    {kMsgResponseError, &ErrorSystem::onRequestCallbackError},
    {kMsgResponseWarning, &ErrorSystem::onRequestCallbackWarning},
};

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

std::string localized(const std::string& key) {
  return LocalizeSystem::sharedLocalizeSystem()->getString(key);
}

// The text of a result: the code's own text, then the payload's extra tip as it stands.
std::string resultText(engine::Dictionary* payload) {
  // A payload without an integer "ErrorId" falls back to the text of key "0". With "ErrorId" 12
  // and an "ExtTip", the result is the text of key "12" followed directly by the tip, which is not
  // localized.
  auto* code = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("ErrorId")) : nullptr;
  auto* tip = payload ? dynamic_cast<engine::String*>(payload->objectForKey("ExtTip")) : nullptr;
  return localized(std::to_string(code ? code->getValue() : 0)) + (tip ? tip->getValue() : std::string());
}

// Missing data, a missing "sure" or one of another type all count as a refusal.
bool answeredSure(CCMessage* message) {
  auto* answer = dynamic_cast<engine::Dictionary*>(message->getData());
  auto* sure = answer ? dynamic_cast<engine::Bool*>(answer->objectForKey("sure")) : nullptr;
  return sure && sure->getValue();
}

// Null leaves the current scene in place, so callers can pass on a scene that may not exist.
void replaceScene(engine::Scene* scene) {
  if (scene) engine::Director::getInstance()->replaceScene(scene);
}

}  // namespace

ErrorSystem* ErrorSystem::sharedErrorSystem() {
  static ErrorSystem* system = [] {
    auto* made = new ErrorSystem();
    engine::log("ErrorSystem create");
    made->init();
    return made;
  }();
  return system;
}

ErrorSystem::~ErrorSystem() { engine::log("ErrorSystem destroy"); }

bool ErrorSystem::init() { return true; }

bool ErrorSystem::registerMessages() {
  registerOnce(this, this, kRegistrations);
  return true;
}

void ErrorSystem::cleanupMessages() {
  removeAll(this, kRegistrations);
  // This registration is made on demand by awaitLogin and is not in the table, so it needs its own
  // removal.
  bus()->removeReceiver(this, kMsgLoggedIn, &ErrorSystem::onLoginSucess);
}

void ErrorSystem::autoConnectNetwork() {
  if (LoginModle* login = LoginModle::shared()) login->connectWhenBreak();
}

void ErrorSystem::onNetworkConnectBreak(CCMessage* message) {
  auto* code = dynamic_cast<engine::Integer*>(message->getData());
  // A break that carries no integer counts as code 0. While the flag is set, 0 is dropped here but
  // -1 still goes on to the dialog.
  if (ignoreQuietBreak_ && (!code || code->getValue() == 0)) return;
  if (silentReconnect_) {
    autoConnectNetwork();
    return;
  }
  // The model data is cleared before the player is asked, so it is gone whichever answer comes.
  resetModles();
  showConnectionDialog();
}

void ErrorSystem::onNetworkConnectFail(CCMessage*) { showConnectionDialog(); }

bool ErrorSystem::isAskingToReconnect() const { return connectionDialog_ && connectionDialog_->isRunning(); }

void ErrorSystem::onNetworkTimeout(CCMessage*) {
  engine::log("onNetworkTimeout");
  // The first flag set decides, in the order share, purchase, background. A share keeps the model
  // data; the other cases clear it. Only the background case waits for the login here, so only it
  // asks for a scene change afterwards.
  if (gShareState) {
    autoConnectNetwork();
  } else if (gBuyState) {
    engine::log("购买状态 重连接 hello");
    resetModles();
    autoConnectNetwork();
  } else if (gShouldRunOnBackground) {
    resetModles();
    awaitLogin();
    autoConnectNetwork();
  } else {
    resetModles();
    showConnectionDialog();
  }
  // All three are cleared whichever branch ran, so a flag excuses one time-out and the next one
  // brings up the dialog unless it is set again.
  gShareState = false;
  gBuyState = false;
  gShouldRunOnBackground = false;
}

void ErrorSystem::onRequestCallbackError(CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  // The payload goes along with the dialog because the answer's handler looks in "ExtData" for the
  // scene to open.
  Dialog* dialog = Dialog::showDialog(localized(kErrorTitle), resultText(payload), 1, payload);
  awaitAnswer(dialog, &ErrorSystem::onRequestCallbackErrorDialog);
}

void ErrorSystem::onRequestCallbackWarning(CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  Dialog::showDialog(localized(kWarningTitle), resultText(payload), 1, payload);
}

void ErrorSystem::onNetworkConnectFailDialog(CCMessage* message) {
  // The first answer decides for every connection dialog still open.
  bus()->removeReceiver(this, kMsgDialogResult, &ErrorSystem::onNetworkConnectFailDialog);
  // From here isAskingToReconnect answers false, even before the new login has got anywhere.
  connectionDialog_ = nullptr;
  if (answeredSure(message)) {
    // The wait is registered before the login starts, so its success cannot arrive unheard.
    awaitLogin();
    autoConnectNetwork();
    return;
  }
  StartScene::releaseUnusedCaches();
  replaceScene(StartScene::create());
}

void ErrorSystem::onRequestCallbackErrorDialog(CCMessage* message) {
  bus()->removeReceiver(this, kMsgDialogResult, &ErrorSystem::onRequestCallbackErrorDialog);
  auto* answer = dynamic_cast<engine::Dictionary*>(message->getData());
  auto* extra = answer ? dynamic_cast<engine::Dictionary*>(answer->objectForKey("ExtData")) : nullptr;
  // If any link of the chain is missing or of another type, the scene is null and the player stays
  // where they are.
  replaceScene(extra ? dynamic_cast<engine::Scene*>(extra->objectForKey("GotoScene")) : nullptr);
}

void ErrorSystem::onRequestCallbackWarningDialog(CCMessage*) {
  bus()->removeReceiver(this, kMsgDialogResult, &ErrorSystem::onRequestCallbackWarningDialog);
}

void ErrorSystem::onLoginSucess(CCMessage*) {
  // Removed first so that a later login, not started by this system, does not replace the scene.
  bus()->removeReceiver(this, kMsgLoggedIn, &ErrorSystem::onLoginSucess);
  auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  // A missing user model is treated like a role not yet created and leads to the creation scene.
  const bool created = user && user->isCreatedRole();
  replaceScene(SceneTable::shared().makeScene(created ? "MainScene" : "CreationScene"));
}

void ErrorSystem::showConnectionDialog() {
  Dialog* dialog = Dialog::showDialog(localized(kErrorTitle), localized(kConnectionText), 2, nullptr);
  // A newer dialog takes the place of an older one here, so isAskingToReconnect speaks for the
  // newest only.
  connectionDialog_ = dialog;
  awaitAnswer(dialog, &ErrorSystem::onNetworkConnectFailDialog);
}

void ErrorSystem::awaitAnswer(Dialog* dialog, MessageSelector handler) {
  // Without a dialog (its layout could not be read) there is no answer to wait for, and a registration
  // for any sender would take the answer of some other screen's dialog.
  if (!dialog) return;
  dialog->setAnswerTarget(this);
  bus()->registerReceiver(this, kMsgDialogResult, dialog, handler);
}

void ErrorSystem::awaitLogin() { registerOnce(this, kMsgLoggedIn, nullptr, &ErrorSystem::onLoginSucess); }

void ErrorSystem::resetModles() { ModleFactory::shardModleFactory()->cleanupModlesData(); }

}  // namespace kz
