/*
 * Plays music and effects through an AudioDevice, or keeps the game's view of them without one.
 * Sounds to be loaded or played go through readable, which opens the device if needed, resolves
 * the name and returns an empty string when the file cannot be used. Music state is two flags;
 * effects are tracked in two tables, handle to channel and channel to handle, which have to change
 * together.
 */
#include "Engine/Audio/AudioEngine.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"

namespace engine {
namespace {

bool toldSilent = false;  // the silent line is written once per process

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  static AudioEngine instance;
  return &instance;
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() { closeDevice(); }

void AudioEngine::open() { getInstance()->openDevice(); }
void AudioEngine::close() { getInstance()->closeDevice(); }

void AudioEngine::openWith(std::unique_ptr<AudioDevice> device) {
  AudioEngine& engine = *getInstance();
  engine.closeDevice();
  // Marks even a null device as opened, so that the next sound does not replace it with the
  // mixer's.
  engine.opened_ = true;
  engine.device_ = std::move(device);
  engine.startDevice("no device was given");
}

void AudioEngine::openDevice() {
  if (opened_) return;
  // Set before the attempt, so a failed open is not tried again at every sound; closeDevice clears
  // it.
  opened_ = true;
  std::string whyNot;
  device_ = AudioDevice::open(whyNot);
  startDevice(whyNot);
}

void AudioEngine::startDevice(const std::string& whyNot) {
  if (!device_) {
    if (!toldSilent) logf("audio: no sound device ({}); the game runs silent", whyNot);
    toldSilent = true;
    return;
  }
  // Volumes set while there was no device were kept in the fields and reach the new one here.
  device_->setMusicVolume(musicVolume_);
  device_->setEffectsVolume(effectsVolume_);
  // A slot of 0 means that no handle owns the channel.
  handleOnChannel_.assign(size_t(device_->channelCount()), 0);
}

void AudioEngine::closeDevice() {
  // The volumes and the last handle outlive the device, so numbering carries on after it is opened
  // again.
  device_.reset();
  opened_ = false;
  musicPlaying_ = musicPaused_ = false;
  channelOfHandle_.clear();
  handleOnChannel_.clear();
  foundSilent_.clear();
  silentNames_.clear();
}

bool AudioEngine::isSilent() {
  openDevice();
  return !device_;
}

void AudioEngine::noteUnreadable(const std::string& path) {
  if (unreadable_.insert(path).second) logMissing("sound", path);
}

std::string AudioEngine::readable(const std::string& path, bool music) {
  openDevice();
  // A name that failed before ends here, with no second load and no second log line.
  if (unreadable_.count(path)) return {};
  if (!device_) {
    if (const std::string* full = foundSilentName(path)) return *full;
  }
  std::string full = FileUtils::shared().fullPathForFilename(path);
  if (device_) {
    if (music ? device_->loadMusic(full) : device_->loadEffect(full)) return full;
  } else if (isFoundSilent(full)) {
    silentNames_.emplace(path, full);
    return full;
  }
  noteUnreadable(path);
  return {};
}

const std::string* AudioEngine::foundSilentName(const std::string& path) {
  const unsigned root = FileUtils::shared().rootRevision();
  // A name may lead to another file under a new root, so the cached names hold for one root
  // revision. silentRoot_ starts empty, so the first call comes this way too.
  if (silentRoot_ != root) {
    silentNames_.clear();
    silentRoot_ = root;
    return nullptr;
  }
  const auto found = silentNames_.find(path);
  return found == silentNames_.end() ? nullptr : &found->second;
}

bool AudioEngine::isFoundSilent(const std::string& full) {
  // Every effect of a busy frame asks: one look at the disk a file, not one a play.
  if (foundSilent_.count(full)) return true;
  // Only files that exist are remembered here; readable records the failures by name.
  if (!FileUtils::shared().isFileExist(full)) return false;
  foundSilent_.insert(full);
  return true;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) { readable(path, true); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  // Comes first because it may open the device tested on the next line. An unreadable file still
  // stops the music that was playing.
  const std::string full = readable(path, true);
  if (device_) device_->stopMusic();
  musicPaused_ = false;
  musicPlaying_ = !full.empty() && (!device_ || device_->playMusic(full, loop));
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
  musicPlaying_ = musicPaused_ = false;
  if (!device_) return;
  if (releaseData) {
    device_->releaseMusic();
  } else {
    device_->stopMusic();
  }
}

void AudioEngine::pauseBackgroundMusic() {
  // Pausing needs music that plays, and resuming needs a pause, so stray calls do not reach the
  // device.
  if (!musicPlaying_) return;
  musicPaused_ = true;
  if (device_) device_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  if (!musicPaused_) return;
  musicPaused_ = false;
  if (device_) device_->resumeMusic();
}

// The device is not asked during a pause: it may report paused music as not playing, and storing
// that would lose the state needed after resuming.
bool AudioEngine::isBackgroundMusicPlaying() {
  // Music that was not looped ends by itself; only the device knows when.
  if (device_ && musicPlaying_ && !musicPaused_) musicPlaying_ = device_->isMusicPlaying();
  return musicPlaying_ && !musicPaused_;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = volume;
  if (device_) device_->setMusicVolume(volume);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
  // The second increment steps over 0 when the counter wraps round.
  if (++lastHandle_ == 0) ++lastHandle_;
  const unsigned handle = lastHandle_;
  const std::string full = readable(path, false);
  // A play that makes no sound still returns its handle; it is in neither table, so stopEffect
  // ignores it.
  if (!device_ || full.empty()) return handle;
  const int channel = device_->playEffect(full, loop);
  if (channel < 0 || size_t(channel) >= handleOnChannel_.size()) return handle;
  // The channel's previous effect is over; its handle now refers to nothing.
  channelOfHandle_.erase(handleOnChannel_[size_t(channel)]);
  // If channel 3 held handle 7 and now plays handle 9, 7 has left the map and slot 3 becomes 9, so
  // stopping 7 cannot cut off 9.
  handleOnChannel_[size_t(channel)] = handle;
  channelOfHandle_[handle] = channel;
  return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
  auto found = channelOfHandle_.find(handle);
  if (found == channelOfHandle_.end()) return;
  // Copied out before the erase, which makes the iterator invalid.
  const auto channel = size_t(found->second);
  channelOfHandle_.erase(found);
  if (!device_ || handleOnChannel_[channel] != handle) return;
  handleOnChannel_[channel] = 0;
  device_->stopChannel(int(channel));
}

void AudioEngine::pauseAllEffects() {
  if (device_) device_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
  if (device_) device_->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
  if (device_) device_->stopAllEffects();
  channelOfHandle_.clear();
  // Clears the slots but keeps the table's size, which playEffect checks channel numbers against.
  std::fill(handleOnChannel_.begin(), handleOnChannel_.end(), 0);
}

void AudioEngine::preloadEffect(const std::string& path) { readable(path, false); }

void AudioEngine::unloadEffect(const std::string& path) {
  const std::string full = FileUtils::shared().fullPathForFilename(path);
  if (device_) {
    device_->unloadEffect(full);
  } else {
    foundSilent_.erase(full);
    // Several names may lead to the same file, so every entry with this path goes, and the next
    // play looks at the disk again.
    std::erase_if(silentNames_, [&full](const auto& name) { return name.second == full; });
  }
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  if (device_) device_->setEffectsVolume(volume);
}

}  // namespace engine
