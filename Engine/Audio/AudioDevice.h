#pragma once
// What the audio engine asks of a sound device: load, play and stop music and effects by full path.
// The mixer back end implements it; there is none when the game runs silent. Main thread only.

#include <memory>
#include <string>

namespace engine {

class AudioDevice {
 public:
  // The mixer's device, or null with the reason in `whyNot` when there is no usable one (none present, it
  // cannot be opened, or the driver is one that plays nothing, such as the dummy driver).
  static std::unique_ptr<AudioDevice> open(std::string& whyNot);
  virtual ~AudioDevice() = default;

  // False when the file cannot be read or decoded.
  virtual bool loadMusic(const std::string& path) = 0;
  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void releaseMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;

  virtual bool loadEffect(const std::string& path) = 0;
  // The channel it plays on, or -1 when it cannot play (unreadable, or every channel busy).
  virtual int playEffect(const std::string& path, bool loop) = 0;
  virtual void stopChannel(int channel) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
  // Stops the effect where it plays and frees its data.
  virtual void unloadEffect(const std::string& path) = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual int channelCount() const = 0;
};

}  // namespace engine
