// The sound device through the mixer library.

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "Engine/Audio/AudioDevice.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kEffectChannels = 32;
constexpr int kForever = -1;
// Drivers that open without playing anything, which is how a machine with no sound card is run.
constexpr std::string_view kSilentDrivers[] = {"dummy"};

// The sound library prints a paragraph of its own to standard error when a machine has no sound card; the
// game says so in one line of its own (with the reason), so the library's printing is switched off.
void quietSoundLibrary(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

int mixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

class MixerDevice : public AudioDevice {
 public:
  ~MixerDevice() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [path, music] : music_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool loadMusic(const std::string& path) override { return music(path) != nullptr; }

  bool playMusic(const std::string& path, bool loop) override {
    Mix_Music* data = music(path);
    if (!data) return false;
    Mix_HaltMusic();
    // Music that is not playing any more is let go, so switching tracks does not keep every track loaded.
    std::erase_if(music_, [&](auto& entry) {
      if (entry.second == data) return false;
      Mix_FreeMusic(entry.second);
      return true;
    });
    return Mix_PlayMusic(data, loop ? kForever : 1) == 0;
  }

  void stopMusic() override { Mix_HaltMusic(); }
  void releaseMusic() override {
    Mix_HaltMusic();
    for (auto& [path, music] : music_) Mix_FreeMusic(music);
    music_.clear();
  }
  void pauseMusic() override { Mix_PauseMusic(); }
  void resumeMusic() override { Mix_ResumeMusic(); }
  bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
  void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

  bool loadEffect(const std::string& path) override { return effect(path) != nullptr; }

  int playEffect(const std::string& path, bool loop) override {
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? kForever : 0);
    if (channel >= 0) Mix_Volume(channel, effectsVolume_);
    return channel;
  }

  void stopChannel(int channel) override { Mix_HaltChannel(channel); }
  void pauseAllEffects() override { Mix_Pause(-1); }
  void resumeAllEffects() override { Mix_Resume(-1); }
  void stopAllEffects() override { Mix_HaltChannel(-1); }

  void unloadEffect(const std::string& path) override {
    auto found = effects_.find(path);
    if (found == effects_.end()) return;
    for (int channel = 0; channel < kEffectChannels; ++channel) {
      if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(found->second);
    effects_.erase(found);
  }

  void setEffectsVolume(float volume) override {
    effectsVolume_ = mixerVolume(volume);
    Mix_Volume(-1, effectsVolume_);
  }
  int channelCount() const override { return kEffectChannels; }

 private:
  Mix_Music* music(const std::string& path) {
    if (auto found = music_.find(path); found != music_.end()) return found->second;
    Mix_Music* data = Mix_LoadMUS(path.c_str());
    if (data) music_.emplace(path, data);
    return data;
  }

  Mix_Chunk* effect(const std::string& path) {
    if (auto found = effects_.find(path); found != effects_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk) effects_.emplace(path, chunk);
    return chunk;
  }

  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> effects_;
  int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(std::string& whyNot) {
  snd_lib_error_set_handler(&quietSoundLibrary);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  const std::string_view name = driver ? driver : "";
  if (std::find(std::begin(kSilentDrivers), std::end(kSilentDrivers), name) != std::end(kSilentDrivers)) {
    whyNot = std::string("the audio driver is \"") + std::string(name) + "\"";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // formats that fail to start here fail later as unreadable files
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
    whyNot = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  return std::make_unique<MixerDevice>();
}

}  // namespace engine
