#pragma once
// What a board asks of the battle screen around it: the node on which projectiles and screen-wide effects
// fly, the screen's parts by tag, the opponent's mirror board, and the computer's board that plays against
// the player's (which the board lessons hold still while they talk). The battle screen implements it and
// hands it to the boards it builds (`GameWorld::setScreen`); a board outside a battle screen has none,
// and then nothing of this happens.

namespace engine {
class Node;
}

namespace kz {

class GameWorld;

class BattleScreen {
 public:
  static constexpr int kSoilBarTag = 201;
  static constexpr int kFeverTag = 203;

  // The screen itself, on which projectiles fly.
  virtual engine::Node* battleNode() = 0;
  // The screen's child with the tag (kSoilBarTag, kFeverTag), or null.
  virtual engine::Node* battlePart(int tag) = 0;
  // The opponent's mirror board layer, whose parent's position is its origin; null when none.
  virtual engine::Node* mirrorBoard() = 0;
  // The computer's board that plays against the player's board, or null.
  virtual GameWorld* computerBoard() = 0;
  // Pauses (false) or restarts (true) that computer's board.
  virtual void runComputerBoard(bool running) = 0;

 protected:
  ~BattleScreen() = default;
};

}  // namespace kz
