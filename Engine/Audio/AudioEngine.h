#pragma once
// The game's sound: one music channel and any number of effects, by file name (resolved as FileUtils reads
// are). A process-wide singleton on the main thread, made on first use.
//
// - With no usable sound device everything works silently: music keeps its playing state, effects still get
//   non-zero handles, unique per play. One line says that the game runs silent.
// - A sound file that cannot be read is logged once, with its name; playing it again stays quiet. One that
//   was read is not looked for again until it is unloaded, silent or not, as a device keeps what it loaded.
// - Effect handles are never 0 and never reused; stopping 0, a finished effect or a handle whose channel has
//   since gone to another effect does nothing.
//
// The platform loop calls `open` at start and `close` at the end; a sound played before `open` opens the
// device itself.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/TextHash.h"

namespace engine {

class AudioDevice;

class AudioEngine {
 public:
  static AudioEngine* getInstance();
  static void open();
  // Plays through the given device instead of the mixer's (null: silent). For tests and other platforms.
  static void openWith(std::unique_ptr<AudioDevice> device);
  // Stops every sound and lets the device go; a later sound opens it again.
  static void close();
  // True when there is no device to play on.
  bool isSilent();

  void preloadBackgroundMusic(const std::string& path);
  // Replaces whatever music was playing.
  void playBackgroundMusic(const std::string& path, bool loop = false);
  // With `releaseData` the music's data is freed too.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying();
  float getBackgroundMusicVolume() const { return musicVolume_; }
  void setBackgroundMusicVolume(float volume);

  // A non-zero handle, unique to this play.
  unsigned playEffect(const std::string& path, bool loop = false);
  void stopEffect(unsigned handle);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);
  float getEffectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

  ~AudioEngine();

 private:
  AudioEngine();
  void openDevice();
  void startDevice(const std::string& whyNot);
  void closeDevice();
  // The full path, or empty when the file cannot be read (logged the first time).
  std::string readable(const std::string& path, bool music);
  void noteUnreadable(const std::string& path);
  bool isFoundSilent(const std::string& full);
  // The full path of a name found silent before under the present root, or null.
  const std::string* foundSilentName(const std::string& path);

  std::unique_ptr<AudioDevice> device_;
  bool opened_ = false;  // tried to open, with or without success
  // Music, as the game sees it; kept also when silent.
  bool musicPlaying_ = false, musicPaused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  unsigned lastHandle_ = 0;
  std::map<unsigned, int> channelOfHandle_;
  std::vector<unsigned> handleOnChannel_;
  std::set<std::string> unreadable_;
  // Silent, the full paths of the files found: a device keeps what it loaded instead.
  std::set<std::string, std::less<>> foundSilent_;
  // Silent, the full path of each name found, under the resource root of that revision: the effects of a
  // busy frame are found again by the names they are played by, without resolving them.
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> silentNames_;
  std::optional<unsigned> silentRoot_;
};

}  // namespace engine
