/*
 * Drives the shared AudioEngine in three settings: silent under SDL's dummy driver, on a fake
 * device that records which channels are stopped, and through the real mixer with SDL's disk
 * driver. The SDL tests choose their driver through the environment before they ask for the
 * engine, and the fake is handed over through openWith. Small files written to a folder for the
 * process serve as sounds, plain text where nothing is decoded and generated tones where the mixer
 * has to read them. Log expectations check that a failure is reported once rather than on each
 * call.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::ExpectLogged;

// A folder of its own for each test process.
std::filesystem::path scratch() {
  // The process id keeps test processes running side by side from overwriting each other's files.
  const auto folder = std::filesystem::temp_directory_path() / ("audio-tests-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// A mono 16-bit tone, `seconds` long.
std::string writeWav(const std::string& name, float seconds) {
  constexpr int kRate = 22050;
  // For 0.3 s this is 6615 samples, so 13230 bytes of data.
  const auto samples = static_cast<uint32_t>(kRate * seconds);
  const std::string path = (scratch() / name).string();
  std::ofstream out(path, std::ios::binary);
  // Numbers are written in the machine's own byte order, which has to be little-endian to match
  // the WAV format.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // chunk's header, then the samples at two bytes each.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, followed by bytes per frame and bits per sample; the three must agree with
  // the mono 16-bit layout.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  // The value passes through int16_t first because converting a negative floating-point number
  // straight to an unsigned type is undefined.
  for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.06))));
  return path;
}

// The stream is a temporary, so the file is flushed and closed before its path is returned.
std::string writeBytes(const std::string& name, const std::string& bytes) {
  const std::string path = (scratch() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Counts the info lines that contain a text, passing every line on to the test guard.
class LineCounter {
 public:
  explicit LineCounter(std::string text) : text_(std::move(text)) {
    // The sink holds a pointer to this object, so the counter must stay where it is for as long as
    // the sink is installed. Lines are counted whatever their level.
    previous_ = setLogSink([this](LogLevel level, std::string_view line) {
      if (line.find(text_) != std::string_view::npos) ++count_;
      if (previous_) previous_(level, line);
    });
  }
  // Puts back the sink found at construction, so nested guards must end in the reverse of the
  // order they began in.
  ~LineCounter() { setLogSink(previous_); }
  int count() const { return count_; }

 private:
  std::string text_;
  int count_ = 0;
  LogSink previous_;
};

// Play, pause, resume and stop, as the game and the application's background handling use them.
void checkMusicStates(AudioEngine& audio, const std::string& music) {
  audio.playBackgroundMusic(music, true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic(true);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();  // nothing was paused
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(AudioEngine, WithTheDummyDriverEverythingWorksSilentlyAndOneLineSaysSo) {
  // SDL reads the variable when its audio is opened, so a later change would not affect a device
  // already open.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Installed before the engine is fetched, so that a line logged while it opens is counted too.
  LineCounter silent("the game runs silent");
  AudioEngine& audio = *AudioEngine::getInstance();
  const std::string music = writeBytes("theme.ogg", "not decoded when silent");
  const std::string other = writeBytes("battle.ogg", "not decoded when silent");
  const std::string effect = writeBytes("pop.ogg", "not decoded when silent");

  EXPECT_TRUE(audio.isSilent());
  checkMusicStates(audio, music);
  audio.playBackgroundMusic(music, true);
  audio.playBackgroundMusic(other, false);  // replaces the first
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic(false);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());

  std::set<unsigned> handles;
  // Looped and single plays alternate. The set drops duplicates, so a size of 100 proves the
  // handles distinct; 0 is kept for "no effect".
  for (int i = 0; i < 100; ++i) handles.insert(audio.playEffect(effect, i % 2 == 0));
  EXPECT_EQ(handles.size(), 100u);
  EXPECT_FALSE(handles.count(0));
  // A handle of zero, a live one and one already stopped must each be accepted quietly.
  audio.stopEffect(0);
  audio.stopEffect(*handles.begin());
  audio.stopEffect(*handles.begin());
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.stopAllEffects();
  audio.preloadEffect(effect);
  audio.unloadEffect(effect);

  AudioEngine::close();
  AudioEngine::open();
  EXPECT_TRUE(audio.isSilent());
  EXPECT_NE(audio.playEffect(effect), 0u);
  // Still one after closing and opening again: the second silent opening does not repeat the line.
  EXPECT_EQ(silent.count(), 1);
}

TEST(AudioEngine, AnUnreadableSoundIsLoggedOnceByNameAndStillGetsAHandle) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioEngine& audio = *AudioEngine::getInstance();
  ExpectLogged effectLine("nosuch-effect\\.ogg");
  ExpectLogged musicLine("nosuch-music\\.ogg");
  const unsigned first = audio.playEffect("AudioRes/nosuch-effect.ogg");
  const unsigned second = audio.playEffect("AudioRes/nosuch-effect.ogg");
  // Preloading shares the memory of what failed, so it adds no second line to the one from
  // playing.
  audio.preloadEffect("AudioRes/nosuch-effect.ogg");
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  audio.playBackgroundMusic("AudioRes/nosuch-music.ogg", true);
  audio.playBackgroundMusic("AudioRes/nosuch-music.ogg", true);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(effectLine.count(), 1);
  EXPECT_EQ(musicLine.count(), 1);
}

TEST(AudioEngine, SilentASoundFoundIsNotLookedForAgainUntilUnloaded) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioEngine& audio = *AudioEngine::getInstance();
  // What follows relies on silence, since the file holds text that a real device could not decode.
  ASSERT_TRUE(audio.isSilent());
  ExpectLogged missing("gone-effect\\.ogg");
  const std::string effect = writeBytes("gone-effect.ogg", "not decoded when silent");
  EXPECT_NE(audio.playEffect(effect), 0u);
  // Found once, it is taken as loaded, as a device keeps its chunk: taking the file away changes nothing...
  std::filesystem::remove(effect);
  EXPECT_NE(audio.playEffect(effect), 0u);
  EXPECT_EQ(missing.count(), 0);
  // ...until it is unloaded, and looked for again.
  audio.unloadEffect(effect);
  EXPECT_NE(audio.playEffect(effect), 0u);
  EXPECT_EQ(missing.count(), 1);
}

// A name found silent is found again under the root it was found under only: under another root where the
// file is missing it is unreadable, and logged.
TEST(AudioEngine, SilentANameFoundFollowsTheResourceRoot) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioEngine& audio = *AudioEngine::getInstance();
  ASSERT_TRUE(audio.isSilent());
  const std::filesystem::path here = scratch() / "here";
  const std::filesystem::path elsewhere = scratch() / "elsewhere";
  std::filesystem::create_directories(here);
  std::filesystem::create_directories(elsewhere);
  std::ofstream(here / "rooted-effect.ogg") << "not decoded when silent";
  ExpectLogged missing("rooted-effect\\.ogg");
  FileUtils::shared().setResourceRoot(here.string());
  EXPECT_NE(audio.playEffect("rooted-effect.ogg"), 0u);
  // The second play finds the name under the same root again and logs nothing.
  EXPECT_NE(audio.playEffect("rooted-effect.ogg"), 0u);
  EXPECT_EQ(missing.count(), 0);
  FileUtils::shared().setResourceRoot(elsewhere.string());
  EXPECT_NE(audio.playEffect("rooted-effect.ogg"), 0u);
  EXPECT_EQ(missing.count(), 1);
}

// A device of two channels that plays every effect on the channel it is told to.
class FakeDevice : public AudioDevice {
 public:
  explicit FakeDevice(std::vector<int>& stopped) : stopped_(stopped) {}
  bool loadMusic(const std::string&) override { return true; }
  bool playMusic(const std::string&, bool) override { return true; }
  void stopMusic() override {}
  void releaseMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool isMusicPlaying() const override { return true; }
  void setMusicVolume(float) override {}
  bool loadEffect(const std::string&) override { return true; }
  // Gives out the same channel until the test changes it, which imitates an effect that ended and
  // whose channel was reused.
  int playEffect(const std::string&, bool) override { return nextChannel; }
  void stopChannel(int channel) override { stopped_.push_back(channel); }
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void stopAllEffects() override {}
  void unloadEffect(const std::string&) override {}
  void setEffectsVolume(float) override {}
  int channelCount() const override { return 2; }

  // Static because the engine takes ownership of the device, and the test still has to steer it.
  static inline int nextChannel = 0;

 private:
  std::vector<int>& stopped_;
};

TEST(AudioEngine, StoppingAStaleHandleLeavesTheEffectThatTookItsChannel) {
  std::vector<int> stopped;
  AudioEngine::openWith(std::make_unique<FakeDevice>(stopped));
  AudioEngine& audio = *AudioEngine::getInstance();
  const std::string effect = writeBytes("tap.ogg", "any");

  FakeDevice::nextChannel = 0;
  const unsigned over = audio.playEffect(effect);
  const unsigned now = audio.playEffect(effect);  // the first one ended; its channel went to this one
  FakeDevice::nextChannel = 1;
  const unsigned beside = audio.playEffect(effect);
  FakeDevice::nextChannel = -1;  // no channel free: still a handle
  const unsigned unplayed = audio.playEffect(effect);
  EXPECT_NE(unplayed, 0u);

  // The first handle's channel now belongs to another effect, the second never had a channel and
  // zero names nothing, so no stop may reach the device.
  audio.stopEffect(over);
  audio.stopEffect(unplayed);
  audio.stopEffect(0);
  EXPECT_TRUE(stopped.empty());
  audio.stopEffect(now);
  // The first stop already retired the handle; a repeated one must not stop channel 0 again, hence
  // a single entry in the list.
  audio.stopEffect(now);
  EXPECT_EQ(stopped, std::vector<int>{0});

  audio.stopAllEffects();
  // The fake records nothing for stopAllEffects, so an entry for channel 1 here could come only
  // from a handle the engine had failed to forget.
  audio.stopEffect(beside);  // already stopped with the rest
  EXPECT_EQ(stopped, std::vector<int>{0});
}

// The disk driver writes the mix to a file: the mixer path runs for real without a sound card.
TEST(AudioEngine, PlaysThroughTheMixerWhenADeviceOpens) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (scratch() / "mix.raw").c_str(), 1);
  AudioEngine& audio = *AudioEngine::getInstance();
  // Without an open device the rest would pass through the silent path and prove nothing about the
  // mixer.
  ASSERT_FALSE(audio.isSilent());
  // Long compared with the checks made on it, so the music does not run out before they ask
  // whether it plays.
  const std::string music = writeWav("music.wav", 2.0f);
  const std::string effect = writeWav("effect.wav", 0.3f);

  checkMusicStates(audio, music);
  audio.playBackgroundMusic(effect, false);
  audio.playBackgroundMusic(music, false);  // replaces the first
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic(false);

  audio.preloadEffect(effect);
  // Looped, so it does not end by itself before it is stopped by its handle.
  const unsigned first = audio.playEffect(effect, true);
  const unsigned second = audio.playEffect(effect);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  audio.stopEffect(first);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.unloadEffect(effect);
  EXPECT_NE(audio.playEffect(effect), 0u);  // loaded again on demand

  ExpectLogged damaged("damaged\\.wav");
  // Starts like a WAV file but has no valid chunks, so it is found and then fails to load.
  const std::string bad = writeBytes("damaged.wav", "RIFF but nothing else");
  audio.playEffect(bad);
  audio.playEffect(bad);
  EXPECT_EQ(damaged.count(), 1);
  AudioEngine::close();
}

}  // namespace
}  // namespace engine
