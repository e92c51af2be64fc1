// The whole application as the desktop program starts it, with drawing off on a stepped clock and a home of
// its own: the logo on white, the start scene and the one-time set-up, the data files (a hot-updated copy
// first; missing or damaged ones leave empty tables), and what going to the background and back does.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/AppDelegate.h"
#include "Classes/Config/DataFactory.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/GameGlobals.h"
#include "Classes/Initializer.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Scenes/LogoScene.h"
#include "Classes/Scenes/StartScene.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/UserDefault.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/MessageTypes.h"
#include "Platform/Desktop/DesktopJavaPart.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Driver/GameDriver.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using engine::test::GameDriver;

// A sound device that notes what it is asked to pause and resume.
class NotingSoundDevice : public engine::AudioDevice {
 public:
  explicit NotingSoundDevice(std::vector<std::string>* notes) : notes_(notes) {}
  bool loadMusic(const std::string&) override { return true; }
  bool playMusic(const std::string&, bool) override { return playing_ = true; }
  void stopMusic() override { playing_ = false; }
  void releaseMusic() override {}
  void pauseMusic() override { notes_->push_back("pause music"); }
  void resumeMusic() override { notes_->push_back("resume music"); }
  bool isMusicPlaying() const override { return playing_; }
  void setMusicVolume(float) override {}
  bool loadEffect(const std::string&) override { return true; }
  int playEffect(const std::string&, bool) override { return 0; }
  void stopChannel(int) override {}
  void pauseAllEffects() override { notes_->push_back("pause effects"); }
  void resumeAllEffects() override { notes_->push_back("resume effects"); }
  void stopAllEffects() override {}
  void unloadEffect(const std::string&) override {}
  void setEffectsVolume(float) override {}
  int channelCount() const override { return 8; }

 private:
  std::vector<std::string>* notes_;
  bool playing_ = false;
};

class Heard : public engine::Object {
 public:
  void heard(CCMessage* message) { types.push_back(message->getType()); }
  std::vector<unsigned> types;
};

class ApplicationTest : public testing::Test {
 protected:
  // A package of the built pictures, layouts and sounds with data files of the test's own, every table
  // present and empty unless a test writes it; the home is the test's writable folder.
  void SetUp() override {
    const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
    const std::filesystem::path package = engine::FileUtils::shared().getResourceRoot();
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
      if (entry.path().filename() != "Document") {
        std::filesystem::create_directory_symlink(entry.path(), package / entry.path().filename());
      }
    }
    files.writePackaged("Document/Datas/config.plist", test::plist(test::row({{"GoTimeDelay", "0.4"}})));
    files.writePackaged("Document/Xml/stringtable.xml",
                        "<localization><text key=\"-3001\" jp=\"つながりません\"/></localization>");
    // The network object logs every close of the game connection.
    previousSink = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
      if (line.starts_with("closeServer:")) calls.push_back("close server");
      if (previousSink) previousSink(level, line);
    });
    engine::AudioEngine::openWith(std::make_unique<NotingSoundDevice>(&calls));
    heard = engine::Ref<Heard>::adopt(new Heard());
    CCMessageManager::defaultManager()->registerReceiver(heard, kMsgHeartbeatTimeout, nullptr, &Heard::heard,
                                                         heard);
  }
  void TearDown() override {
    CCMessageManager::defaultManager()->removeReceiver(heard);
    driver.reset();
    InterfaceAndroid::setJavaPart(nullptr);
    engine::setLogSink(previousSink);
  }
  // Starts the program's application with the desktop stand-in, as main() does.
  void start(bool drawing = false) {
    GameDriver::Options options;
    options.resources = engine::FileUtils::shared().getResourceRoot();
    options.home = files.writable();
    options.drawing = drawing;
    driver = std::make_unique<GameDriver>(app, options);
    InterfaceAndroid::setJavaPart(std::make_unique<desktop::DesktopJavaPart>(files.writable()));
    ASSERT_TRUE(driver->launch());
  }
  engine::Director& director() { return *engine::Director::getInstance(); }
  static bool heartbeating() { return HeartPackRequest::sharedHeartPackRequest()->isWaitingToSend(); }

  test::GameFiles files;
  AppDelegate app;
  std::unique_ptr<GameDriver> driver;
  std::vector<std::string> calls;
  engine::LogSink previousSink;
  engine::Ref<Heard> heard;
};

TEST_F(ApplicationTest, TheLogoShowsOnWhiteThenTheStartSceneSetsTheGameUp) {
  test::LogLines log;
  start();
  auto* logo = dynamic_cast<LogoScene*>(driver->runningScene());
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(director().getWinSize(), engine::Size(640, 960));
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
  auto* white = driver->find<engine::LayerColor>();
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->getDisplayedColor(), (engine::Color4B{255, 255, 255, 255}));
  auto* picture = driver->find<engine::Sprite>([](engine::Sprite* sprite) {
    return sprite->getTexture() && sprite->getTexture()->getPath().ends_with("logo.png");
  });
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getPosition(), engine::Point(320, 480));
  // Fitted to the screen: 600 x 440 grows by 640 / 600, the smaller of the two ratios.
  EXPECT_FLOAT_EQ(picture->getScale(), 640.0f / 600.0f);
  EXPECT_FALSE(Initializer::sharedInitializer()->isSetupDone());
  const std::string id = InterfaceAndroid::getInstance()->getMacAddress().value_or("");
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(log.has("desktop analytics: initGame uid=" + id));

  driver->step();
  ASSERT_NE(dynamic_cast<StartScene*>(driver->runningScene()), nullptr);
  // The login screen brings the data files up to date (nothing to fetch here), then sets the game up.
  EXPECT_TRUE(driver->runUntil([] { return Initializer::sharedInitializer()->isSetupDone(); }, 1));
  EXPECT_NE(ModleFactory::shardModleFactory()->getModle(ModleSlot::kUser), nullptr);
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 0.4f);
  EXPECT_TRUE(engine::UserDefault::shared().getBoolForKey("Create"));
  driver->runFor(2);
  EXPECT_NE(dynamic_cast<StartScene*>(driver->runningScene()), nullptr);  // the login screen's place
  EXPECT_EQ(InterfaceAndroid::getPrice(0), 120);                          // the store's prices, before login
}

TEST_F(ApplicationTest, TheLogoIsDrawnOnWhite) {
  start(true);
  const engine::test::Pixels frame = driver->screenshot();
  const engine::Color4B white{255, 255, 255, 255};
  // The white ground above and below the logo, and the logo's own colours in the middle.
  EXPECT_EQ(frame.count(0, 0, 640, 200, white), 640 * 200);
  EXPECT_EQ(frame.count(0, 760, 640, 960, white), 640 * 200);
  EXPECT_LT(frame.count(100, 300, 540, 660, white), 440 * 360 / 2);
}

TEST_F(ApplicationTest, AHotUpdatedTableWinsOverThePackagedOne) {
  files.writeTable(DataTable::kFruit, test::dict({{"1", test::row({{"Id", "1"}, {"Name", "packaged"}})}}));
  files.writeUpdatedTable(DataTable::kFruit, test::dict({{"1", test::row({{"Id", "1"}, {"Name", "updated"}})},
                                                         {"2", test::row({{"Id", "2"}, {"Name", "new"}})}}));
  files.writeWritable("Configs/1/Document/Datas/config.plist",
                      test::plist(test::row({{"GoTimeDelay", "0.3"}})));
  start();
  ASSERT_TRUE(driver->runUntil([] { return Initializer::sharedInitializer()->isSetupDone(); }, 1));
  const DataFactory* data = DataFactory::sharedDataFactory();
  EXPECT_EQ(data->getRowString(DataTable::kFruit, 1, "Name"), "updated");
  EXPECT_EQ(data->getRowString(DataTable::kFruit, 2, "Name"), "new");
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 0.3f);
}

TEST_F(ApplicationTest, MissingOrDamagedTablesCrashNothing) {
  files.removePackaged("Document/Datas/Skill.plist");
  files.writePackaged("Document/Datas/Pet.plist", "<?xml version=\"1.0\"?><plist><dict><key>1</key><dict>");
  files.writeUpdatedTable(DataTable::kWrap, "<array><integer>3</integer></array>");  // a list where rows go
  files.writeWritable("Configs/1/Document/Datas/Fuse.plist", "\x89PNG not a list at all");
  files.removePackaged("Document/Datas/config.plist");
  engine::test::ExpectLogged unreadable("Skill.plist|Pet.plist|Wrap.plist|Fuse.plist|config.plist");
  start();
  driver->runFor(3);
  ASSERT_NE(dynamic_cast<StartScene*>(driver->runningScene()), nullptr);
  ASSERT_TRUE(Initializer::sharedInitializer()->isSetupDone());
  const DataFactory* data = DataFactory::sharedDataFactory();
  EXPECT_EQ(data->getRow(DataTable::kSkill, 1), nullptr);
  EXPECT_EQ(data->getRow(DataTable::kPet, 1), nullptr);
  EXPECT_EQ(data->getRow(DataTable::kWrap, 1), nullptr);
  EXPECT_EQ(data->getArrayData(DataTable::kFuse)->count(), 0u);
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 75.0f);  // the built-in value
}

TEST_F(ApplicationTest, TheBackgroundStopsEverythingAndBeforeLoginTheReturnOnlyResumes) {
  start();
  driver->step();
  engine::AudioEngine::getInstance()->playBackgroundMusic("AudioRes/Music/Orchard.ogg", true);
  HeartPackRequest::sharedHeartPackRequest()->start();
  const uint64_t frames = director().getTotalFrames();
  driver->enterBackground();
  EXPECT_TRUE(gShouldRunOnBackground);
  EXPECT_FALSE(director().isAnimating());
  EXPECT_EQ(director().getTotalFrames(), frames);  // no frames while away
  EXPECT_EQ(calls, (std::vector<std::string>{"close server", "pause music", "pause effects"}));
  EXPECT_FALSE(heartbeating());

  calls.clear();
  driver->enterForeground();
  EXPECT_TRUE(director().isAnimating());
  EXPECT_GT(director().getTotalFrames(), frames);
  // Before the first login there is no session to keep: no heartbeat, no silent login.
  EXPECT_EQ(calls, (std::vector<std::string>{"resume music", "resume effects"}));
  EXPECT_FALSE(heartbeating());
  EXPECT_TRUE(heard->types.empty());
}

TEST_F(ApplicationTest, ALoggedInPlayerComesBackThroughASilentLogin) {
  start();
  driver->step();
  gLoginState = true;
  for (int away = 0; away < 2; ++away) {
    driver->enterBackground();
    EXPECT_FALSE(heartbeating());
    driver->enterForeground();
    EXPECT_TRUE(heartbeating());
  }
  EXPECT_EQ(heard->types, (std::vector<unsigned>{kMsgHeartbeatTimeout, kMsgHeartbeatTimeout}));
}

TEST_F(ApplicationTest, SoundThatIsSwitchedOffIsNeitherPausedNorResumed) {
  start();
  driver->step();
  kMusicBackground = false;
  kMusicEffect = false;
  HeartPackRequest::sharedHeartPackRequest()->start();
  driver->enterBackground();
  EXPECT_FALSE(heartbeating());
  driver->enterForeground();
  EXPECT_EQ(calls, (std::vector<std::string>{"close server"}));
}

}  // namespace
}  // namespace kz
