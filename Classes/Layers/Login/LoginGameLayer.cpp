/*
 * Runs the login screen from the resource update to the entry into the game. On a first visit the
 * button panel is taken off the layer, the next frame starts the updater, and its completion runs
 * the setup and puts the panel back; once setup is done, the panel shows at once. A login then
 * goes through messages: the logged-in message starts a notice request, and either its answer or a
 * time-out leads to enterGame. The notice registration is made under the bus object instead of
 * this layer, so it has to be removed separately.
 */
#include "Classes/Layers/Login/LoginGameLayer.h"

#include <string>

#include "Classes/Config/BuildConstants.h"
#include "Classes/Config/DataFactory.h"
#include "Classes/GameGlobals.h"
#include "Classes/Initializer.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/SDKMessage.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Update/AutoUpdate.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/UserDefault.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// The skills the offline game can create, added to the trigger lists on every press.
constexpr int kOfflineSkills[] = {21, 11, 101};
constexpr float kFullBar = 100.0f;
constexpr const char* kLoggedInSetting = "IsLogined";
constexpr const char* kDataFolder = "Document/Datas/";

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Gives an empty text when the platform reports no address.
std::string deviceId() { return InterfaceAndroid::getInstance()->getMacAddress().value_or(""); }

void sendAnalytics(const char* event) {
  engine::Ref<engine::Dictionary> data = engine::Dictionary::create();
  data->setObject(engine::String::create(deviceId()), "uid");
  SDKMessage::getInstance()->StatisticsMessage(event, data);
}

}  // namespace

engine::Node* LoginGameLayer::createFromLayout(engine::Object* owner) {
  engine::NodeLoaderLibrary* library = BaseScene::getDefaultLoaderLibrary();
  // The loader has to be registered before the layout is read, since the reader finds the class
  // for a custom node by this name.
  library->registerNodeLoader<LoginGameLayerLoader>(kLoaderName);
  return AnimationHelper::getCCBINodeWithLoaderLibrary(library, kLayout, owner);
}

bool LoginGameLayer::isSetUp() { return Initializer::sharedInitializer()->isSetupDone(); }

LoginGameLayer::~LoginGameLayer() = default;

void LoginGameLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonLoginCallBack", &LoginGameLayer::buttonLoginCallBack)
      .button("buttonSingAloneCallBack", &LoginGameLayer::buttonLocalGameCallBack)
      .button("buttonSystemSetCallBack", &LoginGameLayer::buttonSettingCallBack)
      .button("buttonEnterCallBack", &LoginGameLayer::buttonEnterCallBack);
}

void LoginGameLayer::loadUI() {
  std::string user, password;
  UserModle* users = ModleFactory::shardModleFactory()->modle<UserModle>();
  const bool stored = users && users->fetchLoginData(user, password);

  buttonPanel_ = getChildByTag(kButtonPanel);
  loginButton_ = childByTag<engine::ControlButton>(buttonPanel_.get(), kLoginButton);
  if (loginButton_) loginButton_->setEnabled(true);
  if (stored) {
    if (auto* account = childByTag<engine::LabelProtocol>(buttonPanel_.get(), kAccountLabel)) {
      account->setString(GameUtils::getAndCheckUserAccount(user, kAccountLength));
    }
  }
  // The child stays when the "IsLogined" setting is true; without that setting it is removed for
  // good.
  if (buttonPanel_ && !engine::UserDefault::shared().getBoolForKey(kLoggedInSetting)) {
    if (engine::Node* fresh = buttonPanel_->getChildByTag(kFreshDeviceChild)) {
      buttonPanel_->removeChild(fresh, true);
    }
  }
  versionLabel_ = childByTag<engine::LabelProtocol>(buttonPanel_.get(), kVersionLabel);
  if (versionLabel_) {
    versionLabel_->setString(kClientVersion);
    // The label interface is not itself a node, so a cross cast is needed to reach its visibility.
    if (auto* node = dynamic_cast<engine::Node*>(versionLabel_)) node->setVisible(true);
  }
  if (engine::Node* holder = getChildByTag(kLoopHolder)) {
    if (engine::Node* loop = AnimationHelper::createSfxNodeFromCCBI(kLoopAnimation, nullptr,
                                                                    AnimationHelper::kDefaultTimeline)) {
      holder->addChild(loop, 0, kLoopTag);
    }
  }

  progressPanel_ = getChildByTag(kProgressPanel);
  if (auto* label = childByTag<engine::Node>(progressPanel_, kProgressLabel)) {
    progressLabel_ = dynamic_cast<engine::LabelProtocol*>(label);
    label->setZOrder(kProgressLabelZ);
    if (progressLabel_) progressLabel_->setString("");
  }
  if (auto* sprite = childByTag<engine::Sprite>(progressPanel_, kProgressSprite)) {
    // The layout's sprite serves as a template: its texture area, position and anchor pass to a
    // progress bar, which then replaces it. The sprite is removed last because the removal may
    // destroy it while its values are still being read.
    engine::Sprite* image = engine::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
    progressBar_ = engine::ProgressTimer::create(image);
    progressBar_->setType(engine::ProgressTimer::Type::kBar);
    progressBar_->setMidpoint({0, 0});
    // Change along x alone with the midpoint at x = 0 makes the bar grow from left to right at
    // full height.
    progressBar_->setBarChangeRate({1, 0});
    progressBar_->setPosition(sprite->getPosition());
    progressBar_->setAnchorPoint(sprite->getAnchorPoint());
    progressBar_->setPercentage(0);
    progressPanel_->addChild(progressBar_);
    progressPanel_->removeChild(sprite, true);
  }

  // During the update the panel is off the layer altogether, so none of its buttons can be pressed
  // before setup has run.
  if (isSetUp()) {
    if (progressPanel_) progressPanel_->setVisible(false);
    if (buttonPanel_) buttonPanel_->setVisible(true);
  } else {
    if (progressPanel_) progressPanel_->setVisible(true);
    // Kept retained until the update has completed.
    if (buttonPanel_) buttonPanel_->removeFromParentAndCleanup(false);
  }
  engine::log("add children finish");
}

void LoginGameLayer::onEnter() {
  ScreenLayer::onEnter();
  bus()->registerReceiver(this, kMsgLoggedIn, nullptr, &LoginGameLayer::onLoginSuccess, this);
  if (!isSetUp()) {
    // Puts the start of the update off to the first frame after entering; update cancels itself
    // there, so the download is started once per scheduling.
    scheduleUpdate();
  } else {
    scheduleOnce(&LoginGameLayer::decodeOfflineBattle, 0);
  }
}

void LoginGameLayer::decodeOfflineBattle(float) {
  // The pictures for the local game mode are decoded ahead and held by the layer, not yet shown.
  offlineBattlePictures_ = BattleScene::decodePictures(kGameModeLocal, 0);
}

void LoginGameLayer::cleanupMessages() {
  bus()->removeReceiver(this, kMsgLoggedIn, &LoginGameLayer::onLoginSuccess);
  removeNoticeRegistration();
}

void LoginGameLayer::removeNoticeRegistration() {
  // The receiver named here must be the bus object, as in onLoginSuccess; a removal under this
  // layer would not match that registration.
  bus()->removeReceiver(bus()->getBusObject(), kMsgNoticeListReady, &LoginGameLayer::onGetNoticeSuccess);
}

void LoginGameLayer::update(float) {
  unscheduleUpdate();
  downloadConfigFile();
}

void LoginGameLayer::downloadConfigFile() {
  const std::string writable = engine::FileUtils::shared().getWritablePath();
  const std::string listPath =
      engine::String::createWithFormat(kFileListPattern, kResourceVersion)->getCString();
  AutoUpdate* driver = AutoUpdate::create();
  // The remote list's path carries the resource version in place of the pattern's "%d".
  driver->setListUrl(NetworkSettings::shared().updateUrl + listPath);
  driver->setLocalRoot(writable + DataFactory::getConfigFileInUserDir(kDataFolder));
  // The local list keeps the pattern's "%d" as it stands.
  driver->setLocalListPath(writable + GameUtils::getFileNameFromUrl(kFileListPattern));
  driver->setDelegate(this);
  updater_ = driver;
  // Started last, when the paths, the delegate and updater_ are set, so that a report made during
  // start already finds them.
  driver->start();
}

void LoginGameLayer::didDownloadUpdate(int done, int total) {
  if (progressLabel_) progressLabel_->setString(std::to_string(done) + "/" + std::to_string(total));
  // "Nothing to fetch" comes as 0 of 0: a total of 0 or less is a full bar.
  const float percent =
      total <= 0 ? kFullBar : static_cast<float>(done) * kFullBar / static_cast<float>(total);
  if (progressBar_) progressBar_->setPercentage(percent);
}

void LoginGameLayer::didDownloadComplete() {
  // The driver reports from inside its own step, which goes on after this returns: it is let go at the
  // end of the frame, not here.
  if (updater_) {
    // The retain supplies the reference that autorelease later gives back. Without it, reset and
    // the pool would both release the layer's single reference.
    updater_->retain();
    updater_->autorelease();
    updater_.reset();
  }
  // Setup must come after the files have arrived and before the buttons return, and the test keeps
  // it from running twice.
  if (!Initializer::sharedInitializer()->isSetupDone()) Initializer::sharedInitializer()->setup();
  if (progressPanel_) progressPanel_->setVisible(false);
  if (buttonPanel_) {
    buttonPanel_->setVisible(true);
    // loadUI took the panel off its parent; the check avoids adding it a second time if it is
    // still attached.
    if (!buttonPanel_->getParent()) addChild(buttonPanel_);
  }
  // After the update: a picture it brought replaces the packaged one.
  scheduleOnce(&LoginGameLayer::decodeOfflineBattle, 0);
}

void LoginGameLayer::buttonLoginCallBack(engine::Object*) {
  std::string user, password;
  UserModle* users = ModleFactory::shardModleFactory()->modle<UserModle>();
  // A failed read may leave one of the two filled, so both are cleared before they are sent.
  if (!users || !users->fetchLoginData(user, password)) user.clear(), password.clear();
  if (LoginModle* login = LoginModle::shared()) login->sendPlatformAgentAuth(user, password);
  engine::log("buttonLoginCallBack");
}

void LoginGameLayer::buttonLocalGameCallBack(engine::Object*) {
  auto* factory = ModleFactory::shardModleFactory();
  // Set before the scene change, so that the battle scene finds the local mode when it is built.
  if (auto* battle = factory->modle<BattleModle>()) battle->gameMode = kGameModeLocal;
  if (auto* skills = factory->modle<SkillModle>()) {
    for (int skill : kOfflineSkills) skills->setSkillTriggerMap(skill);
  }
  // The offline battle runs without the server, so the connection is closed before the scene
  // opens.
  KZNetwork::sharedKZNetwork()->closeServer();
  SceneTable::shared().showScene("BattleScene");
  sendAnalytics("offlineGame");
}

void LoginGameLayer::buttonSettingCallBack(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("SettingScene");
}

void LoginGameLayer::buttonEnterCallBack(engine::Object*) {
  // Only announces that a connection is wanted; this screen goes on when the logged-in message
  // arrives at onLoginSuccess.
  bus()->dispatchMessageWithType(kMsgConnectStart, bus()->getBusObject(), nullptr, nullptr);
  sendAnalytics("accountEnter");
}

void LoginGameLayer::onLoginSuccess(CCMessage*) {
  LoadingWidget::hideLoadingWidget();
  CCMessageManager* manager = bus();
  // A repeated login message must not add a second receiver, which would enter the game twice on
  // one answer.
  if (!manager->isRegisterReceiver(manager->getBusObject(), kMsgNoticeListReady, nullptr,
                                   &LoginGameLayer::onGetNoticeSuccess, this)) {
    manager->registerReceiver(manager->getBusObject(), kMsgNoticeListReady, nullptr,
                              &LoginGameLayer::onGetNoticeSuccess, this);
  }
  // Armed before the request goes out, so a lost answer can't hold the player here. It is a
  // repeating schedule, which is why both ways out cancel it.
  schedule(&LoginGameLayer::onGetNoticeTimeout, kNoticeTimeout);
  engine::log("hello %s", "onLoginSuccess");
  LoadingWidget::showLoadingWidget();
  UserRequest::sharedUserRequest()->sendGetNotice();
}

// The answer and the time-out each disarm the other before going on, so whichever comes first
// enters the game and the later one finds nothing registered.
void LoginGameLayer::onGetNoticeSuccess(CCMessage*) {
  removeNoticeRegistration();
  unschedule(&LoginGameLayer::onGetNoticeTimeout);
  enterGame();
}

void LoginGameLayer::onGetNoticeTimeout(float) {
  removeNoticeRegistration();
  // The switch below leaves the screen; the time-out must not come again before it does.
  unschedule(&LoginGameLayer::onGetNoticeTimeout);
  enterGame();
}

void LoginGameLayer::onNetworkConnectSuccess(CCMessage*) {
  bus()->removeReceiver(this, kMsgConnectionReady, &LoginGameLayer::onNetworkConnectSuccess);
  UserRequest::sharedUserRequest()->sendLogin(KZNetwork::sharedKZNetwork()->getAuthToken());
}

void LoginGameLayer::enterGame() {
  const UserModle* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  // A missing user model is treated like an account without a role and leads to the creation
  // scene.
  if (user && user->isCreatedRole()) {
    startGame();
  } else {
    SceneTable::shared().showScene("CreationScene");
  }
}

void LoginGameLayer::startGame() { SceneDirector::sharedSceneDirector()->setStart(); }

}  // namespace kz
