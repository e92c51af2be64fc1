// Sound: what plays under which row and switch, and the switches kept in the client data.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/SoundModle.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioEngine.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;

// Notes what the audio engine asks it to play, as "music <file> <loop>" and "effect <file> <loop>".
class RecordingDevice : public engine::AudioDevice {
 public:
  // The list belongs to the fixture and is held by reference, so it must outlive the device.
  explicit RecordingDevice(std::vector<std::string>& played) : played_(played) {}
  bool loadMusic(const std::string&) override { return true; }
  bool playMusic(const std::string& path, bool loop) override {
    played_.push_back("music " + file(path) + (loop ? " loop" : " once"));
    return true;
  }
  void stopMusic() override {}
  void releaseMusic() override {}
  void pauseMusic() override { played_.push_back("pause music"); }
  void resumeMusic() override {}
  bool isMusicPlaying() const override { return false; }
  void setMusicVolume(float) override {}
  bool loadEffect(const std::string&) override { return true; }
  int playEffect(const std::string& path, bool loop) override {
    played_.push_back("effect " + file(path) + (loop ? " loop" : " once"));
    // Each effect is reported on channel 0, the only one this device has, which is why stopping
    // any effect is noted as "stop 0".
    return 0;
  }
  void stopChannel(int channel) override { played_.push_back("stop " + std::to_string(channel)); }
  void pauseAllEffects() override { played_.push_back("pause effects"); }
  void resumeAllEffects() override {}
  void stopAllEffects() override {}
  void unloadEffect(const std::string&) override {}
  void setEffectsVolume(float) override {}
  int channelCount() const override { return 1; }

 private:
  // The part from "AudioRes/" on.
  static std::string file(const std::string& path) { return path.substr(path.find("AudioRes/")); }
  std::vector<std::string>& played_;
};

// The recorder and the device are in place before the models are made, so whatever they send or
// play at set-up is caught as well. In the rows Back 1 means music and 0 an effect; Loop 0
// repeats, 1 plays once and 2 is silent.
class Sound : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    recordClientData();
    engine::AudioEngine::openWith(std::make_unique<RecordingDevice>(played));
    files.writeTable(DataTable::kSound,
                     test::dict({{"1", row({{"Path", "menu.ogg"}, {"Back", "1"}, {"Loop", "0"}})},
                                 {"11", row({{"Path", "tap.wav"}, {"Back", "0"}, {"Loop", "1"}})},
                                 {"53", row({{"Path", "fever.wav"}, {"Back", "0"}, {"Loop", "0"}})},
                                 {"60", row({{"Path", "quiet.wav"}, {"Back", "0"}, {"Loop", "2"}})},
                                 {"61", row({{"Path", "quiet.ogg"}, {"Back", "1"}, {"Loop", "2"}})}}));
    makeModles();
  }
  void TearDown() override {
    // Closing the engine here ends its use of the device while the list it writes to still exists.
    engine::AudioEngine::close();
    ModleTest::TearDown();
  }
  SoundModle& sound() { return modle<SoundModle>(); }
  std::vector<std::string> played;
};

// The row alone decides about repeating. Row 11 has Loop 1 and plays once although true is passed,
// and row 53 has Loop 0 and repeats without being asked. An effect's handle is never 0, even on
// channel 0, so 0 can stand for nothing to stop.
TEST_F(Sound, RowsDecideBetweenMusicAndEffectAndHowTheyRepeat) {
  EXPECT_EQ(sound().playMusic(1, false), 0u);  // music has no handle
  EXPECT_NE(sound().playMusic(11, true), 0u);  // the flag does not make it repeat
  EXPECT_NE(sound().playMusic(53), 0u);
  EXPECT_EQ(played, (std::vector<std::string>{"music AudioRes/menu.ogg loop", "effect AudioRes/tap.wav once",
                                              "effect AudioRes/fever.wav loop"}));
}

TEST_F(Sound, SilentRowsAndUnknownIdsPlayNothing) {
  // Both switch positions are tried, because a silent row or an unknown id must not depend on
  // them.
  for (bool on : {true, false}) {
    sound().setSoundEffect(on);
    sound().setSoundBackground(on);
    EXPECT_EQ(sound().playMusic(60), 0u);
    EXPECT_EQ(sound().playMusic(61), 0u);
    EXPECT_EQ(sound().playMusic(999), 0u);
  }
  EXPECT_TRUE(played.empty());
}

// Each switch blocks only its own kind. With effects off the music still starts; with the two
// reversed only the tap is added, so the list ends with two entries.
TEST_F(Sound, SwitchedOffSoundsAreNotPlayed) {
  sound().setSoundEffect(false);
  EXPECT_EQ(sound().playMusic(11), 0u);
  sound().playMusic(1);
  sound().setSoundBackground(false);
  sound().setSoundEffect(true);
  sound().playMusic(1);
  EXPECT_NE(sound().playMusic(11), 0u);
  EXPECT_EQ(played,
            (std::vector<std::string>{"music AudioRes/menu.ogg loop", "effect AudioRes/tap.wav once"}));
}

// The handle must lead back to channel 0, while handle 0 must not be taken for that channel: two
// calls, but a single stop is noted.
TEST_F(Sound, AnEffectIsStoppedByItsHandle) {
  const unsigned fever = sound().playMusic(53);
  sound().stopMusic(fever);
  sound().stopMusic(0);  // harmless
  EXPECT_EQ(played.back(), "stop 0");
  EXPECT_EQ(std::count(played.begin(), played.end(), "stop 0"), 1);
}

TEST_F(Sound, SwitchesAreStoredInTheClientDataAndSentOnlyWhenTheyChange) {
  // The client data has to be loaded first, since a switch is stored as one entry of that list and
  // the whole list is sent.
  modle<ClientDataModle>().setClientDataList({1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0});
  sound().setSoundEffect(false);
  // The same value again sends nothing, which keeps the count at one. The global flag follows the
  // switch.
  sound().setSoundEffect(false);
  EXPECT_FALSE(sound().getSoundEffect());
  EXPECT_FALSE(kMusicEffect);
  ASSERT_EQ(sentClientData.size(), 1u);
  EXPECT_EQ(sentClientData[0][kClientDataSoundEffect], 0);

  sound().setSoundBackground(false);
  EXPECT_FALSE(kMusicBackground);
  ASSERT_EQ(sentClientData.size(), 2u);
  EXPECT_EQ(sentClientData[1][kClientDataSoundBackground], 0);
}

// Both calls only pause what is playing. If they went through the switches, the player's setting
// would be lost and an update would be sent.
TEST_F(Sound, PausingLeavesTheSwitchesAlone) {
  sound().playMusic(1);
  sound().setBackgroundEnd();
  sound().setSoundEnd();
  EXPECT_EQ(played,
            (std::vector<std::string>{"music AudioRes/menu.ogg loop", "pause music", "pause effects"}));
  EXPECT_TRUE(sound().getSoundBackground());
  EXPECT_TRUE(sound().getSoundEffect());
  EXPECT_TRUE(sentClientData.empty());
}

}  // namespace
}  // namespace kz
