#pragma once
// Which menu tutorial the main menu starts when its opening animation ends, and what it lets go of when
// it is left: the tower tutorial while it is due, else the game-mode tutorial where it was left off, else
// the task tutorials. The menu hands over its buttons; the tutorials point at them. All static.

namespace engine {
class Node;
}  // namespace engine

namespace kz {

class MenuGuides {
 public:
  MenuGuides() = delete;

  // The menu's task (401), tower (405) and PvP (406) buttons.
  static void startOnMainMenu(engine::Node* taskButton, engine::Node* towerButton, engine::Node* pvpButton);
  static void leaveMainMenu();
};

}  // namespace kz
