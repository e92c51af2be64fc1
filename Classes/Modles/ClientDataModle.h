#pragma once
// The player's client data: a short list of integers that the game server keeps for the client (tutorial
// progress, once-only flags, the sound and crystal switches). Every change is sent back whole at once, so the
// list survives reinstalling and changing devices. Owned by the model registry.

#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"

namespace kz {

// The slots in use; slot 2 is read and written by nothing.
enum ClientDataSlot : int {
  kClientDataGuide = 0,
  kClientDataSkillGuide = 1,
  kClientDataUseCrystal = 3,
  kClientDataSoundEffect = 4,
  kClientDataSoundBackground = 5,
  kClientDataFirstMatchWin = 6,
  kClientDataPveGuide = 7,
  kClientDataTaskAcceptGuide = 8,
  kClientDataTaskRewardGuide = 9,
  kClientDataGameModeGuide = 10,
};

class ClientDataModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kClientData;

  // The slot's value; 0 for a negative index or one past the end.
  int getDataValue(int index) const;
  // Grows the list with zeros to hold the slot; when the value is new, stores it and sends the list.
  void changeClientData(int index, int value);
  // Sends the whole list to the server; no reply is awaited.
  void updateClientData();
  // The eleven defaults, sent.
  void initClientData();

  // The login reply replaces the list as it came, of any length.
  void setClientDataList(std::vector<int> values) { values_ = std::move(values); }
  const std::vector<int>& getClientDataList() const { return values_; }

 private:
  std::vector<int> values_;
};

}  // namespace kz
