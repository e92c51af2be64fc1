/*
 * Brings up the game's shared services in one fixed sequence: configuration, error and loading
 * systems, first-run settings, models and the random seed. `cleanupSystem` undoes the message
 * registrations of `setupSystem` and nothing else.
 */
#include "Classes/Initializer.h"

#include <string>

#include "Classes/Config/DataFactory.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/ConnectLoadingSystem.h"
#include "Classes/Network/DNSCache.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Systems/EffectSystem.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/Config.h"
#include "Classes/Utils/KZShaderManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/UserDefault.h"

namespace kz {

namespace {

constexpr const char* kPackagedConfig = "Document/Datas/config.plist";
constexpr const char* kCreateKey = "Create";
constexpr const char* kMyNameKey = "MyName";

}  // namespace

Initializer* Initializer::sharedInitializer() {
  // Made on first use and never deleted here, so the destructor's clean-up doesn't run for this
  // instance by itself.
  static Initializer* initializer = new Initializer();
  return initializer;
}

Initializer::~Initializer() { cleanupSystem(); }

void Initializer::setup() {
  setupDone_ = true;
  KZShaderManager::sharedKZShaderManager();
  loadConfig();
  initLocalize();
  loadDNSCache();
  setupSystem();
  setMessage();
  ModleFactory::shardModleFactory()->registerModle();
  RandomSystem::sharedRandomSystem();
  RandomSystem::setupLocalRandomSystemSeed();
}

void Initializer::loadConfig() {
  DataFactory::sharedDataFactory();
  const std::string file = DataFactory::findConfigFile();
  const std::string& writable = engine::FileUtils::shared().getWritablePath();
  if (file != kPackagedConfig) {
    engine::log("user :%s", file.c_str());
  } else {
    engine::log("user app:%s", writable.c_str());
  }
  Config* config = Config::sharedConfig();
  // The file has to be loaded before the filled object is handed to `KZConfig::init`.
  config->loadFromFile(file);
  KZConfig::init(config);
}

void Initializer::setupSystem() {
  ErrorSystem::sharedErrorSystem()->registerMessages();
  // Merely created here, without a registration, which is why `cleanupSystem` has no line for it.
  EffectSystem::sharedEffectSystem();
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->registerMessages();
  ConnectLoadingSystem::sharedConnectLoadingSystem()->registerMessages();
}

void Initializer::cleanupSystem() {
  ErrorSystem::sharedErrorSystem()->cleanupMessages();
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->cleanupMessages();
  ConnectLoadingSystem::sharedConnectLoadingSystem()->cleanupMessages();
}

void Initializer::setMessage() {
  engine::UserDefault& settings = engine::UserDefault::shared();
  // The flag marks a first run: the name is emptied once, and later starts return here and keep
  // the stored name.
  if (settings.getBoolForKey(kCreateKey)) return;
  settings.setBoolForKey(kCreateKey, true);
  settings.setStringForKey(kMyNameKey, "");
  settings.flush();
}

// Picks one of two ports by the lowest bit: an odd number gives `kServerPortA`, an even one
// `kServerPortB`.
int Initializer::ForServerTest() const { return engine::Random::lrand48() % 2 ? kServerPortA : kServerPortB; }

}  // namespace kz
