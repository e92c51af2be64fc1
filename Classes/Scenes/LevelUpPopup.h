#pragma once
// What the scene base gives the level-up reward popup ("LevelUpLayer" of "LevelUP.ccbi") when it shows it:
// the popup applies the new level, experience and rewards when it closes, only if no new login reply came in
// since the login stamp. The lobby's popup class implements it.

namespace engine {
class Array;
}

namespace kz {

class LevelUpPopup {
 public:
  virtual ~LevelUpPopup() = default;
  virtual void setExp(int exp) = 0;
  virtual void setlevel(int level) = 0;
  // Reward records {"Type", "Value", "Number"}; may be null.
  virtual void setreward(engine::Array* rewards) = 0;
  // The player record's count of login replies when the popup was shown.
  virtual void setLoginStamp(int loginCount) = 0;
};

}  // namespace kz
