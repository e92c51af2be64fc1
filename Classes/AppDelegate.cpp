/*
 * Turns the platform's life-cycle callbacks into calls on the director, the audio engine and the
 * network singletons. Launch sets up the display and the services before it runs the first scene.
 * The background and foreground callbacks mirror each other for the frame loop and the sound,
 * while the connection closed on the way out is not reopened here directly: coming back only sends
 * a message.
 */
#include "Classes/AppDelegate.h"

#include <functional>
#include <string>

#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/SDKMessage.h"
#include "Classes/Scenes/LogoScene.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Systems/MainThreadTasks.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  engine::AudioEngine::getInstance();
  director->setDesignResolutionSize({kDesignWidth, kDesignHeight});
  director->setAnimationInterval(kFrameInterval);
  // The Java part's answers are taken on the main thread from the first frame on.
  MainThreadTasks::shared()->start();

  // Without a device address the event is still sent, with an empty uid.
  const std::string deviceId = InterfaceAndroid::getInstance()->getMacAddress().value_or("");
  auto* launch = engine::Dictionary::create();
  launch->setObject(engine::String::create(deviceId), "uid");
  SDKMessage::getInstance()->StatisticsMessage("initGame", launch);

  LocalizeSystem::sharedLocalizeSystem()->setup(kLanguage);
  if (LogoScene* logo = LogoScene::create()) director->runWithScene(logo);
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  KZNetwork::sharedKZNetwork()->closeServer();
  gShouldRunOnBackground = true;
  HeartPackRequest::sharedHeartPackRequest()->stop();
  engine::Director::getInstance()->stopAnimation();
  engine::AudioEngine* sound = engine::AudioEngine::getInstance();
  // The same two flags are tested on the way back, so what is paused here is what gets resumed.
  if (kMusicBackground) sound->pauseBackgroundMusic();
  if (kMusicEffect) sound->pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  if (gLoginState) {
    HeartPackRequest::sharedHeartPackRequest()->start();
    // No timeout has occurred here; the message is sent because it is what sets off the silent
    // login.
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgHeartbeatTimeout, nullptr, nullptr);
  }
  engine::Director::getInstance()->startAnimation();
  engine::AudioEngine* sound = engine::AudioEngine::getInstance();
  if (kMusicBackground) sound->resumeBackgroundMusic();
  if (kMusicEffect) sound->resumeAllEffects();
}

}  // namespace kz
