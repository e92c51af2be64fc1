#pragma once
// Which end dialog a battle gets: one row per game mode and result (the ladder rows also by the stage
// reached), with its layout and the class (and loader) that the layout names. The battle screen reads its
// dialog through `create`, and reads the rows of its game mode ahead of time through `rowsFor`, so that
// their pictures are loaded before the battle. All static.

#include <functional>
#include <vector>

#include "Engine/Core/Array.h"
#include "Engine/Layout/NodeLoader.h"

namespace kz {

class GameEndDialogLayer;

class EndDialogTable {
 public:
  EndDialogTable() = delete;

  static constexpr int kAnyStage = -1;

  struct Row {
    int gameMode;
    bool won;
    int ladderStage;  // kAnyStage: every stage that no other row of the mode and result names
    const char* layout;
    const char* className;
    std::function<engine::NodeLoader*()> loader;  // autoreleased
  };

  // The row for the battle, or null for a game mode that has no end dialog.
  static const Row* choose(int gameMode, bool won, int ladderStage);
  // Every row the game mode can reach at the stage, in table order (wins first).
  static std::vector<const Row*> rowsFor(int gameMode, int ladderStage);

  // The row's layout read through a default library that knows its loaders; null when unreadable.
  static GameEndDialogLayer* read(const Row& row, engine::Object* owner);
  // The dialog read from the row's layout (the owner given to the read), told the result and, when the
  // battle brought rewards and the layout has a list, given them. Null without a row or a readable file.
  static GameEndDialogLayer* create(int gameMode, bool won, int ladderStage, engine::Array* rewards,
                                    engine::Object* owner);

 private:
  static const std::vector<Row>& rows();
};

}  // namespace kz
