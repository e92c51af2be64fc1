#pragma once
// Invitations: the player's own invitation code, as the server last sent it, and the reward for entering a
// friend's code ("ZhaoDaiHaoReward"). Owned by the model registry; the code is forgotten when the connection
// is lost.

#include <string>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Array.h"

namespace kz {

class InviteModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kInvite;
  // The "ZhaoDaiHaoReward" row of the reward for entering a code.
  static constexpr int kEnterCodeRewardId = 3;

  void resetAccountData() override { code_.clear(); }

  DictionaryData* getRewardData(int rewardId) const;
  // A new autoreleased list of the reward records of entering a code: experience, gold, crystal, skill book
  // and energy, each only when its amount is above 0. Empty without the row.
  engine::Array* getMyRewardData() const;

  const std::string& getInviteCode() const { return code_; }
  void setInviteCode(std::string code) { code_ = std::move(code); }

 private:
  std::string code_;
};

}  // namespace kz
