#pragma once
// The daily-login rewards ("DailyLogin", rows by day). Holds nothing of its own; owned by the model
// registry.

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

class DailyLoginModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kDailyLogin;

  DictionaryData* getDailyLoginData(int day) const;
  // The day's columns; a day without a row reads as 0.
  int getRewardExp(int day) const { return column(day, "RewardExp"); }
  int getRewardMoney1Type(int day) const { return column(day, "RewardMoneyType1"); }
  int getRewardMoney1Num(int day) const { return column(day, "RewardMoney1"); }
  int getRewardMoney2Type(int day) const { return column(day, "RewardMoneyType2"); }
  int getRewardMoney2Num(int day) const { return column(day, "RewardMoney2"); }
  int getSkillBookID(int day) const { return column(day, "RewardSkillBookId"); }
  int getSkillBookNum(int day) const { return column(day, "RewardSkillBookCount"); }

 private:
  static int column(int day, const char* name);
};

}  // namespace kz
