// The one-time set-up: every step taken, the configuration found where the hot update writes it, the first
// start's settings written once, and the systems' registrations undone.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Config/KZConfig.h"
#include "Classes/Initializer.h"
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/ConnectLoadingSystem.h"
#include "Classes/Network/DNSCache.h"
#include "Classes/Network/ErrorSystem.h"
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

// Works on the real shared systems, so what a step did is read from the state it leaves behind
// rather than from a record of calls.
class InitializerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The value must differ from the 75 that progress() takes for a configuration not yet read,
    // and from the 0.25 of the hot-updated copy, so that each source can be told apart.
    files.writePackaged("Document/Datas/config.plist", test::plist(test::row({{"GoTimeDelay", "0.5"}})));
  }
  // What the set-up has done so far.
  std::string progress() const {
    // The words come in the order of the checks below, not in the order the set-up took its steps,
    // and each brings its own leading space. An empty text means that none of these steps was
    // taken.
    std::string done;
    if (KZConfig::gameConfig.GoTimeDelay != 75.0f) done += " config";
    if (!getIpFromDNSCache("game.pomupiku.test").empty()) done += " dns";
    if (ModleFactory::shardModleFactory()->getModle(ModleSlot::kUser)) done += " models";
    if (engine::UserDefault::shared().getBoolForKey("Create")) done += " settings";
    CCMessageManager* bus = CCMessageManager::defaultManager();
    ErrorSystem* errors = ErrorSystem::sharedErrorSystem();
    // One message stands for all that a system registers. The error system is receiver and handler
    // in one; the two checks below name the bus object as receiver and the system only as the
    // handler's target.
    if (bus->isRegisterReceiver(errors, kMsgConnectionBreak, nullptr, &ErrorSystem::onNetworkConnectBreak,
                                errors)) {
      done += " errors";
    }
    if (bus->isRegisterReceiver(bus->getBusObject(), kMsgPlayUnlockSkillSplash, nullptr,
                                &UnlockSplashPlayer::onPlayUnlockSkill,
                                UnlockSplashPlayer::sharedUnlockSplashPlayer())) {
      done += " effects";
    }
    ConnectLoadingSystem* spinner = ConnectLoadingSystem::sharedConnectLoadingSystem();
    if (bus->isRegisterReceiver(bus->getBusObject(), kMsgConnectStart, nullptr,
                                &ConnectLoadingSystem::onConnectStart, spinner)) {
      done += " spinner";
    }
    return done;
  }

  test::GameFiles files;
};

TEST_F(InitializerTest, SetsUpOnceWithEveryStep) {
  // The address must be on disk before setup(), which loads the cache from there.
  files.writeWritable("Document/Caches/dns.plist",
                      test::plist("<dict><key>game.pomupiku.test</key><string>10.1.2.3</string></dict>"));
  Initializer* initializer = Initializer::sharedInitializer();
  EXPECT_FALSE(initializer->isSetupDone());
  // Shows that nothing is left over from an earlier test; otherwise the full list below would
  // prove little.
  EXPECT_EQ(progress(), "");
  initializer->setup();
  EXPECT_TRUE(initializer->isSetupDone());
  EXPECT_EQ(getIpFromDNSCache("game.pomupiku.test"), "10.1.2.3");
  EXPECT_EQ(progress(), " config dns models settings errors effects spinner");
  EXPECT_NE(engine::ProgramCache::getInstance()->programForKey("ShaderRedPipe"), nullptr);
  // The local streams are seeded from the clock, seed words 0 and 1 with the time itself.
  const auto now = static_cast<uint32_t>(engine::Clock::wallSeconds());
  EXPECT_EQ(RandomSystem::sharedRandomSystem()->seeds[0], now);
  // Word 2 is the time plus its own index: at second 1000 it holds 1002.
  EXPECT_EQ(RandomSystem::sharedRandomSystem()->seeds[2], now + 2);
}

TEST_F(InitializerTest, TheHotUpdatedConfigurationWins) {
  files.writeWritable("Configs/1/Document/Datas/config.plist",
                      test::plist(test::row({{"GoTimeDelay", "0.25"}})));
  test::LogLines log;
  // The packaged copy with 0.5 is still there, so reading 0.25 shows that the writable one is
  // preferred and not merely found.
  Initializer::sharedInitializer()->loadConfig();
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 0.25f);
  EXPECT_TRUE(log.has("user :" + files.writable("Configs/1/Document/Datas/config.plist")));
}

TEST_F(InitializerTest, WithoutACopyThePackagedConfigurationIsRead) {
  test::LogLines log;
  Initializer::sharedInitializer()->loadConfig();
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 0.5f);
  // This line names the writable folder, although the values came from the package.
  EXPECT_TRUE(log.has("user app:" + engine::FileUtils::shared().getWritablePath()));
}

TEST_F(InitializerTest, TheFirstStartWritesItsSettingsAndLaterStartsLeaveThem) {
  Initializer* initializer = Initializer::sharedInitializer();
  initializer->setMessage();
  engine::UserDefault& settings = engine::UserDefault::shared();
  EXPECT_TRUE(settings.getBoolForKey("Create"));
  // The fallback "unset" tells a stored empty name from a missing one, which would otherwise both
  // read as empty.
  EXPECT_EQ(settings.getStringForKey("MyName", "unset"), "");
  EXPECT_TRUE(engine::FileUtils::shared().isFileExist(settings.path()));  // flushed
  settings.setStringForKey("MyName", "ちゃちゃ");
  // "Create" is already set, so this call stands for a later start; writing the first settings
  // again would wipe the player's name.
  initializer->setMessage();
  EXPECT_EQ(settings.getStringForKey("MyName"), "ちゃちゃ");
}

TEST_F(InitializerTest, CleaningUpUndoesTheSystemsRegistrations) {
  Initializer::sharedInitializer()->setupSystem();
  // Only the registrations are made here: the configuration, addresses, models and settings belong
  // to other steps, and their words must be missing.
  EXPECT_EQ(progress(), " errors effects spinner");
  Initializer::sharedInitializer()->cleanupSystem();
  EXPECT_EQ(progress(), "");
  const int port = Initializer::sharedInitializer()->ForServerTest();
  // Either port is accepted, and the one returned is printed when it is neither.
  EXPECT_TRUE(port == 8001 || port == 8005) << port;
}

}  // namespace
}  // namespace kz
