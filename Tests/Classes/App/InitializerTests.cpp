// The one-time set-up: its steps in order, the configuration found where the hot update writes it, the first
// start's settings written once, and the systems' registrations undone.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/AppHooks.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Initializer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Systems/EffectSystem.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/Config.h"
#include "Engine/Core/Clock.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/UserDefault.h"
#include "Engine/Render/Program.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

class InitializerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    files.writePackaged("Document/Datas/config.plist", test::plist(test::row({{"GoTimeDelay", "0.5"}})));
  }
  void TearDown() override {
    AppHooks::shared() = {};
    EngineTest::TearDown();
  }
  // What the set-up has done by the time a hook runs.
  std::string progress() const {
    std::string done;
    if (KZConfig::gameConfig.GoTimeDelay != 75.0f) done += " config";
    if (ModleFactory::shardModleFactory()->getModle(ModleSlot::kUser)) done += " models";
    if (engine::UserDefault::shared().getBoolForKey("Create")) done += " settings";
    CCMessageManager* bus = CCMessageManager::defaultManager();
    if (bus->isRegisterReceiver(bus->getBusObject(), kMsgPlayUnlockSkillSplash, nullptr,
                                &EffectSystem::onPlayUnlockSkill, EffectSystem::sharedEffectSystem())) {
      done += " effects";
    }
    return done;
  }
  void record(const char* step) {
    std::function<void()> note = [this, step] { steps.push_back(step + progress()); };
    AppHooks& hooks = AppHooks::shared();
    if (std::string(step) == "dns") hooks.loadDNSCache = note;
    if (std::string(step) == "errors") hooks.registerErrorSystem = note;
    if (std::string(step) == "spinner") hooks.registerConnectLoadingSystem = note;
  }

  test::GameFiles files;
  std::vector<std::string> steps;
};

TEST_F(InitializerTest, SetsUpOnceInTheStatedOrder) {
  for (const char* step : {"dns", "errors", "spinner"}) record(step);
  Initializer* initializer = Initializer::sharedInitializer();
  EXPECT_FALSE(initializer->isSetupDone());
  initializer->setup();
  EXPECT_TRUE(initializer->isSetupDone());
  // The effect system registers between the error system and the spinner.
  const std::vector<std::string> expected = {"dns config", "errors config", "spinner config effects"};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(progress(), " config models settings effects");
  EXPECT_NE(engine::ProgramCache::getInstance()->programForKey("ShaderRedPipe"), nullptr);
  // The local streams are seeded from the clock, seed words 0 and 1 with the time itself.
  const auto now = static_cast<uint32_t>(engine::Clock::wallSeconds());
  EXPECT_EQ(RandomSystem::sharedRandomSystem()->seeds[0], now);
  EXPECT_EQ(RandomSystem::sharedRandomSystem()->seeds[2], now + 2);
}

TEST_F(InitializerTest, TheHotUpdatedConfigurationWins) {
  files.writeWritable("Configs/1/Document/Datas/config.plist",
                      test::plist(test::row({{"GoTimeDelay", "0.25"}})));
  test::LogLines log;
  Initializer::sharedInitializer()->loadConfig();
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 0.25f);
  EXPECT_TRUE(log.has("user :" + files.writable("Configs/1/Document/Datas/config.plist")));
}

TEST_F(InitializerTest, WithoutACopyThePackagedConfigurationIsRead) {
  test::LogLines log;
  Initializer::sharedInitializer()->loadConfig();
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 0.5f);
  EXPECT_TRUE(log.has("user app:" + engine::FileUtils::shared().getWritablePath()));
}

TEST_F(InitializerTest, TheFirstStartWritesItsSettingsAndLaterStartsLeaveThem) {
  Initializer* initializer = Initializer::sharedInitializer();
  initializer->setMessage();
  engine::UserDefault& settings = engine::UserDefault::shared();
  EXPECT_TRUE(settings.getBoolForKey("Create"));
  EXPECT_EQ(settings.getStringForKey("MyName", "unset"), "");
  EXPECT_TRUE(engine::FileUtils::shared().isFileExist(settings.path()));  // flushed
  settings.setStringForKey("MyName", "ちゃちゃ");
  initializer->setMessage();
  EXPECT_EQ(settings.getStringForKey("MyName"), "ちゃちゃ");
}

TEST_F(InitializerTest, CleaningUpUndoesTheSystemsRegistrations) {
  std::vector<std::string> undone;
  AppHooks::shared().cleanupErrorSystem = [&] { undone.push_back("errors"); };
  AppHooks::shared().cleanupConnectLoadingSystem = [&] { undone.push_back("spinner"); };
  Initializer::sharedInitializer()->setupSystem();
  Initializer::sharedInitializer()->cleanupSystem();
  EXPECT_EQ(undone, (std::vector<std::string>{"errors", "spinner"}));
  EXPECT_EQ(progress().find("effects"), std::string::npos);
  const int port = Initializer::sharedInitializer()->ForServerTest();
  EXPECT_TRUE(port == 8001 || port == 8005) << port;
}

}  // namespace
}  // namespace kz
