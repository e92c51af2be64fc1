#pragma once
// What a battle needs beyond the boards: the game mode, the fruit kinds and soil timing of the coming battle,
// the four skill slots and the battle copy of the item slots, barriers, ignition and attack decrease set by
// skills, the opponent's and the robot's records, the computer opponent's skill count and cooldowns, and the
// ladder bracket. It also reckons the strength of every attack and asks the server for an opponent. The
// board, the battle screens and the battle replies read and write it. Owned by the model registry.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ItemSlotData.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Modles/UserProperty.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"

class CCMessage;

namespace kz {

class FullTree;
class LadderResult;

enum GameMode : int {
  kGameModeNone = 101,  // in the lobby; also after a lost connection
  kGameModePve = 102,
  kGameModePvp = 103,  // looking for an opponent
  kGameModePvpBattle = 104,
  kGameModeLadder = 105,
  kGameModeLadderNext = 106,
  kGameModeLadderBattle = 107,
  kGameModeLocal = 900,  // offline against the computer
};

class BattleModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kBattle;
  static constexpr int kSkillSlotCount = 4;
  static constexpr int kMaxAISkills = 4;

  // Listens for the ladder results (kMsgRaceBattleEnd).
  bool init() override;
  bool registerMessages() override { return true; }
  // Opponent and robot records released, the robot-battle and opponent-matched flags cleared, the game mode
  // back to kGameModeNone.
  void resetAccountData() override;

  // Before every battle: barriers, ignition, column shift, slow-down, skill slots, the ladder bracket and the
  // computer's skill count reset, the soil timing taken from the tuning record, the player's skill
  // cooldowns cleared. The attack decrease and the rival barrier's strength stay.
  void ResetSome();
  // The fruit kinds of the battle from both players' levels, or the player's alone (against the computer
  // and the robot); then the player's kinds, shuffled in that case.
  void setFruitgrounp(bool playerAlone);
  bool isInPvpMode() const { return gameMode == kGameModePvp || gameMode == kGameModePvpBattle; }

  // Match-making requests of the current mode; a match is asked for only when logged in.
  void sendMatch();
  void sendMatchCancle();

  // The strength of an attack of n fruits (or tiles) from the player's board or the computer's: the pet's
  // talent, a random divisor from the one-off stream, the cap and the attack decrease. May be 0 or below.
  int getAttackResult(int unused, int n, bool player);
  // The same for a special tile: the talent's second function, then the square root; no random draw.
  int getSpecialAttackResult(int n, bool player);

  // The battle copy of the item slots. Slot 0 lies under column 0, slot 1 under column 6 and slot 2 under
  // column 3, all in row 0.
  void syncUserItemSlot();
  static int getSlotIndex(int column, int row);
  static int getSlotColumn(int slot);
  ItemSlotData getItemSlotData(int slot) const;
  ItemSlotData getItemSlotData(int column, int row) const {
    return getItemSlotData(getSlotIndex(column, row));
  }
  int getItemId(int slot) const { return getItemSlotData(slot).itemId; }
  int getItemId(int column, int row) const { return getItemSlotData(column, row).itemId; }
  void decreaseItemUseCount(int slot);
  // A slot outside the copy is logged and nothing changes.
  void setItemId(int itemId, int slot);
  // When a battle stops: the copy emptied, one use taken from every player slot that holds an item.
  void updateUserItemSlot();

  // Skill slots 0 to 3, -1 when empty; another slot is logged and nothing changes.
  int getEmptySkillSlot() const;
  bool isHaveSkill(int slot) const;
  void SetSkillSlot(int slot, int skillId);
  void removeskill(int slot);

  // The own barrier stands against the opponent's attacks, the rival barrier (set by setMyBarriers) on the
  // opponent's side against the player's.
  void StartBarriers(int strength);
  void setMyBarriers(int strength);
  void DecBarrier();
  void sendBarrierExplode();
  void sendAttackMessage(int, int, int);
  void sendRivalBarrierExplode();
  // Whether the barrier stands; either way it is used up.
  bool BarriersExist();
  bool RivalBarriersExit();

  void addLgntionNum();

  // The computer opponent's skills.
  void increaseAISkillCount() { ++aiSkillCount; }
  void decreaseAISkillCount() { --aiSkillCount; }
  bool isAISkillCreateable() const { return aiSkillCount < kMaxAISkills; }
  void updateAISkillCD(int skillId);
  bool canUseAISkill(int skillId) const;

  // kMsgRaceBattleEnd: the bracket trees and the result kept for the ladder screens.
  void onRaceBattleEnd(CCMessage* message);
  void getLadderResult(engine::Array* results, int ladderLevel, bool won, engine::Array* out);
  FullTree* createTree(engine::Array* results);
  // The record forms; the bracket screens use the dictionary forms above.
  void getLadderResult(const std::vector<LadderResult*>& results, int ladderLevel, bool won,
                       engine::Array* out);
  FullTree* createTree(const std::vector<LadderResult*>& results);
  engine::Dictionary* createLadderResult(engine::Dictionary* result, bool won);
  LadderResult* createLadderResult(const LadderResult* result, bool won);

  // The state; the screens and the network client read and write these directly.
  int initFruitCount = 3;  // fruit kinds on the board when a battle starts
  int battleFruitCount = 6;
  float soilTimer = 0;
  float soilStep = 0;
  float soilTimeDecrease = 0;
  float soilTimeDecreaseLimit = 0;
  bool attackDecreaseOn = false;
  int attackDecrease = 0;
  std::array<int, kSkillSlotCount> skillSlots{-1, -1, -1, -1};
  bool rivalBarrierOn = false;
  int rivalBarrierStrength = 0;
  bool ownBarrierOn = false;
  int ownBarrierStrength = 0;
  int ignitionCount = 0;
  int ignitionLimit = 0;
  float ignitionDuration = 0;
  bool ignitionOn = false;
  int fallSlowDown = 1;  // factor on a new tile's drop; the exhaustion skill raises it
  int columnShift = 0;
  int gameMode = 0;
  bool loggedIn = false;
  bool opponentMatched = false;  // an opponent is in the room
  std::string opponentName;
  std::vector<ItemSlotData> battleItemSlots;
  engine::Ref<engine::Array> ladderTrees;        // one or two FullTree
  engine::Ref<engine::Dictionary> ladderResult;  // the last kMsgRaceBattleEnd payload
  engine::Ref<UserProperty> opponent;
  bool battleReady = false;             // the opponent is ready
  std::map<int, int> aiSkillCooldowns;  // skill id -> wall-clock seconds of its last use
  int aiSkillCount = 0;
  bool networked = true;  // the moves go to the server; false against the computer
  engine::Ref<UserProperty> robot;
  bool robotBattle = false;

 private:
  bool skillSlotInRange(int slot) const;
  // The pet's talent function 1 or 2 applied to an attack's strength.
  int withTalent(int n, bool player, int function) const;
  // The cap of the tuning record and the attack decrease.
  int capped(int n) const;
};

}  // namespace kz
