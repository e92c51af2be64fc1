#pragma once
// Every sound of the game, played by its id in the "Sound" table, under the player's two switches (effects,
// music). The switches live in the player's client data on the server, so they follow the player from device
// to device; two process-wide flags mirror them for the application's pause and resume. Owned by the model
// registry.

#include <string>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

// Mirrors of the switches, read when the application goes to the background and comes back.
extern bool kMusicEffect;
extern bool kMusicBackground;

class SoundModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kSound;

  // The row, or null.
  DictionaryData* getSoundData(int id) const;
  std::string getMusicPath(int id) const;
  std::string getMusicName(int id) const;
  std::string getMusicText(int id) const;
  int getMusicLoop(int id) const;
  int getMusicBack(int id) const;

  // Plays the sound as its row says; the handle of an effect that was started, else 0. An id without a row
  // plays nothing. The flag has no effect: the row's "Loop" decides.
  unsigned playMusic(int id, bool flag = false);
  void stopMusic(unsigned handle);
  void preLoadMusic(int id);

  // Set the switch and its mirror, and store it in the client data (sent when it changed).
  void setSoundEffect(bool on);
  void setSoundBackground(bool on);
  bool getSoundEffect() const { return effectOn_; }
  bool getSoundBackground() const { return musicOn_; }

  // Pause and resume without touching the switches.
  void setBackgroundEnd();
  void setBackgroundStart();
  void setSoundEnd();
  void setSoundStart();

 private:
  bool effectOn_ = true;
  bool musicOn_ = true;
};

}  // namespace kz
