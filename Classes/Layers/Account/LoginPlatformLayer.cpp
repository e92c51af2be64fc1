/*
 * Collects an account name and a password, sends them through `LoginModle` and waits on the bus
 * for one of two answers. The layout's custom properties arrive through `onAssignCustomProperty`
 * and must be in before `loadUI`, which sizes and places the edit boxes by them. The receivers are
 * registered when the login button is pressed, and both are removed as soon as either answer
 * comes. Success stores the typed data and changes the scene; failure leaves the screen up with a
 * message.
 */
#include "Classes/Layers/Account/LoginPlatformLayer.h"

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Scenes/StartScene.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Layout/LayoutValue.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// Tags inside the container, raised by `loadUI` to the edit boxes' touch priority.
constexpr int kRaisedButtons[] = {14, 15, 17, 18};
constexpr engine::Color3B kTextColour{90, 52, 24};
constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 28;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
UserModle& user() { return *ModleFactory::shardModleFactory()->modle<UserModle>(); }

}  // namespace

void LoginPlatformLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonLoginCallBack", &LoginPlatformLayer::buttonLoginCallBack)
      .button("buttonCloseCallBack", &LoginPlatformLayer::buttonCloseCallBack)
      .button("buttonCreateAccountCallback", &LoginPlatformLayer::buttonCreateAccountCallback)
      .button("buttonGetPasswordCallback", &LoginPlatformLayer::buttonGetPasswordCallback);
}

bool LoginPlatformLayer::onAssignCustomProperty(engine::Object* target, const std::string& name,
                                                const engine::LayoutValue& value) {
  // Properties of other nodes, and names outside the table below, are answered with false, which
  // leaves them unclaimed.
  if (target != this) return false;
  const std::pair<const char*, float*> slots[] = {{"inputFixX", &inputFixX_},
                                                  {"inputFixY", &inputFixY_},
                                                  {"userNameEditBoxX", &userNameEditBoxX_},
                                                  {"userNameEditBoxY", &userNameEditBoxY_},
                                                  {"passwordEditBoxX", &passwordEditBoxX_},
                                                  {"passwordEditBoxY", &passwordEditBoxY_}};
  for (const auto& [key, slot] : slots) {
    if (name == key) {
      *slot = value.floatValue();
      return true;
    }
  }
  return false;
}

// The place gives only its size; the box is added to this layer, so x and y are in the layer's
// coordinates. A missing place gives null, and the callers check for that.
engine::EditBox* LoginPlatformLayer::makeBox(engine::Node* place, float x, float y, const std::string& text) {
  if (!place) return nullptr;
  engine::Size size = place->getContentSize();
  // The margin is taken off on both sides: a place 300 wide with an inputFixX of 10 gets a box 280
  // wide.
  size.width -= 2 * inputFixX_;
  engine::EditBox* box = engine::EditBox::create(size, engine::Scale9Sprite::create(kEditBackground));
  if (!box) return nullptr;
  box->setPosition(engine::Point(x, y));
  box->setTouchPriority(kEditPriority);
  box->setFontColor(kTextColour);
  box->setFont(kFont, kFontSize);
  box->setText(text);
  addChild(box);
  return box;
}

void LoginPlatformLayer::loadUI() {
  std::string name;
  std::string password;
  // The boxes open with the stored login, or empty when nothing is filled in here.
  user().fetchLoginData(name, password);
  engine::Node* container = getChildByTag(kContainer);
  nameBox_ = makeBox(childByTag(container, kNamePlace), userNameEditBoxX_, userNameEditBoxY_, name);
  passwordBox_ =
      makeBox(childByTag(container, kPasswordPlace), passwordEditBoxX_, passwordEditBoxY_, password);
  if (passwordBox_) passwordBox_->setInputFlag(engine::EditBoxInputFlag::kPassword);
  hint_ = childByTag(container, kHint);
  message_ = childByTag(container, kMessage);
  for (int tag : kRaisedButtons) raiseControls({childByTag(container, tag)}, kEditPriority);
}

std::string LoginPlatformLayer::messageText() const {
  // The cast gives null for a missing node as well as for one that is no label, so both read as
  // the empty text.
  auto* label = dynamic_cast<engine::LabelProtocol*>(message_);
  return label ? label->getString() : "";
}

// Takes a localisation key, not the text itself. The hint is hidden even when the layout has no
// message node.
void LoginPlatformLayer::tell(const char* key) {
  if (hint_) hint_->setVisible(false);
  if (!message_) return;
  message_->setVisible(true);
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(message_))
    label->setString(LocalizeSystem::sharedLocalizeSystem()->getString(key));
}

void LoginPlatformLayer::buttonLoginCallBack(engine::Object*) {
  const std::string name = nameBox_ ? nameBox_->getText() : "";
  const std::string password = passwordBox_ ? passwordBox_->getText() : "";
  // Only two empty fields are refused here; with one of them filled in, the server decides.
  if (name.empty() && password.empty()) {
    tell("UIUserLoginAccountEmpty");
    return;
  }
  // Both receivers are in place before the request is sent, so an answer cannot come too early to
  // be heard.
  bus()->registerReceiver(this, kMsgLoggedIn, nullptr, &LoginPlatformLayer::onLoggedIn, this);
  bus()->registerReceiver(this, kMsgPlatformLoginFailure, nullptr, &LoginPlatformLayer::onLoginFailure, this);
  if (LoginModle* login = LoginModle::shared()) login->sendPlatformAgentAuth(name, password);
}

// Must name the same types and handlers as the registrations in `buttonLoginCallBack`.
void LoginPlatformLayer::stopListening() {
  bus()->removeReceiver(this, kMsgLoggedIn, &LoginPlatformLayer::onLoggedIn);
  bus()->removeReceiver(this, kMsgPlatformLoginFailure, &LoginPlatformLayer::onLoginFailure);
}

void LoginPlatformLayer::onLoginFailure(CCMessage*) {
  // The next press of the login button registers again, so the old receivers have to go first.
  stopListening();
  LoadingWidget::hideLoadingWidget();
  tell("UIUserLoginAccountOrPasswordError");
}

void LoginPlatformLayer::onLoggedIn(CCMessage*) {
  stopListening();
  LoadingWidget::hideLoadingWidget();
  user().saveLoginData(nameBox_ ? nameBox_->getText() : "", passwordBox_ ? passwordBox_->getText() : "");
  // An account without a player name has yet to create its player. The change of scene comes last
  // because it can take this layer down.
  SceneTable::shared().showScene(user().name.empty() ? "CreationScene" : "MainScene");
}

void LoginPlatformLayer::buttonCloseCallBack(engine::Object*) {
  // Removal may drop the last reference to this layer; `keep` holds it until the method is over.
  const engine::Ref<LoginPlatformLayer> keep(this);
  removeFromParentAndCleanup(true);
}

void LoginPlatformLayer::buttonCreateAccountCallback(engine::Object*) {}
void LoginPlatformLayer::buttonGetPasswordCallback(engine::Object*) {}

void LoginPlatformLayer::buttonReturnCallBack(engine::Object*) { ScreenScene::showNow(StartScene::create()); }

}  // namespace kz
