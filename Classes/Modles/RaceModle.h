#pragma once
// The ladder's entry cost and prizes ("Race", one dictionary of settings), and whether the player has paid a
// ladder entry that is not settled yet. Owned by the model registry.

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

class RaceModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kRace;
  // Players in one ladder.
  static constexpr int kRaceCount = 8;

  void resetAccountData() override { joined = false; }

  DictionaryData* getRaceData() const;
  // Ticket x ServicePercent / 100, truncated; and that plus the ticket.
  int getServiceMoney() const;
  int getJoinCost() const;
  // PlayerCount x Ticket x the winner's percent / 100, truncated.
  int getFirstRewardMoney() const;
  int getSecordRewardMoney() const;
  int getRaceCount() const { return kRaceCount; }

  // Set when the entry is paid; cleared when the ladder battle starts, when the fee is given back and when
  // the connection is lost.
  bool joined = false;

 private:
  int prize(const char* percentKey) const;
};

}  // namespace kz
