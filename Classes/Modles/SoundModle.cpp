#include "Classes/Modles/SoundModle.h"

#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/TableRows.h"
#include "Engine/Audio/AudioEngine.h"

namespace kz {

bool kMusicEffect = true;
bool kMusicBackground = true;

namespace {

constexpr const char* kSoundFolder = "AudioRes/";
// "Back": music; anything else is an effect.
constexpr int kBackMusic = 1;
// "Loop": repeat without end, or play nothing; anything else plays once.
constexpr int kLoopForever = 0;
constexpr int kLoopSilent = 2;

engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }

void storeSwitch(int slot, bool on) {
  if (auto* clientData = ModleFactory::shardModleFactory()->modle<ClientDataModle>()) {
    clientData->changeClientData(slot, on ? 1 : 0);
  }
}

}  // namespace

DictionaryData* SoundModle::getSoundData(int id) const { return tableRow(DataTable::kSound, id); }
std::string SoundModle::getMusicPath(int id) const { return rowText(DataTable::kSound, id, "Path"); }
std::string SoundModle::getMusicName(int id) const { return rowText(DataTable::kSound, id, "Name"); }
std::string SoundModle::getMusicText(int id) const { return rowText(DataTable::kSound, id, "Text"); }
int SoundModle::getMusicLoop(int id) const { return rowInt(DataTable::kSound, id, "Loop"); }
int SoundModle::getMusicBack(int id) const { return rowInt(DataTable::kSound, id, "Back"); }

unsigned SoundModle::playMusic(int id, bool /*flag*/) {
  const DictionaryData* row = getSoundData(id);
  if (!row) return 0;
  const std::string path = kSoundFolder + row->getStdString("Path");
  const int loop = row->getInt("Loop");
  if (loop == kLoopSilent) return 0;
  const bool repeat = loop == kLoopForever;
  if (row->getInt("Back") == kBackMusic) {
    if (musicOn_) audio().playBackgroundMusic(path, repeat);
    return 0;
  }
  return effectOn_ ? audio().playEffect(path, repeat) : 0;
}

void SoundModle::stopMusic(unsigned handle) { audio().stopEffect(handle); }

void SoundModle::preLoadMusic(int id) {
  if (!getSoundData(id)) return;
  const std::string path = kSoundFolder + getMusicPath(id);
  if (getMusicBack(id) == kBackMusic) {
    audio().preloadBackgroundMusic(path);
  } else {
    audio().preloadEffect(path);
  }
}

void SoundModle::setSoundEffect(bool on) {
  effectOn_ = kMusicEffect = on;
  storeSwitch(kClientDataSoundEffect, on);
}

void SoundModle::setSoundBackground(bool on) {
  musicOn_ = kMusicBackground = on;
  storeSwitch(kClientDataSoundBackground, on);
}

void SoundModle::setBackgroundEnd() { audio().pauseBackgroundMusic(); }
void SoundModle::setBackgroundStart() { audio().resumeBackgroundMusic(); }
void SoundModle::setSoundEnd() { audio().pauseAllEffects(); }
void SoundModle::setSoundStart() { audio().resumeAllEffects(); }

}  // namespace kz
