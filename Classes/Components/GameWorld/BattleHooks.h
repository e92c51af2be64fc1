#pragma once
// What the battle exchange, the combo and the fever ask of code in other sources: the board layers' soil
// countdown and combo display, the battle screen's nodes around a layer, and the skill components that run a
// used skill. Each provider fills its entries when it is made or when the library loads. A layer service left
// empty changes nothing. One instance for the process, main thread only.

#include <functional>

namespace engine {
class Node;
class Object;
}  // namespace engine

namespace kz {

class ComboComponent;
class Component;
class GameWorld;

struct BattleHooks {
  static BattleHooks& shared();

  // The board layers (kz::GameWorldLayer, kz::AIGameWorldLayer).
  struct Layer {
    // Moves the layer's soil countdown by delta (negative: the soil comes sooner).
    std::function<void(GameWorld* layer, float delta)> updateSoilUpTime;
    // The combo number on the battle screen.
    std::function<void(GameWorld* layer, int combo)> showCombo;
    // The battle screen's child with the tag (201 soil bar, 203 fever), or null.
    std::function<engine::Node*(GameWorld* layer, int tag)> battleNode;
    // The battle screen itself, on which projectiles fly; null when the layer is not in one.
    std::function<engine::Node*(GameWorld* layer)> battleScreen;
    // The opponent's mirror board layer, whose parent's position is its origin; null when none.
    std::function<engine::Node*(GameWorld* layer)> mirrorBoard;
    // The player's layer's combo component.
    std::function<ComboComponent*(GameWorld* layer)> comboComponent;
    // Pauses (false) or restarts (true) the computer's board that plays against this player's layer; the
    // board lessons hold it still while they talk.
    std::function<void(GameWorld* layer, bool running)> runComputerBoard;
    // The computer's board that plays against this player's layer, or null.
    std::function<GameWorld*(GameWorld* layer)> computerBoard;
  } layer;

  // The skill components (kz::SkillMultiFunctionalComponent, kz::AISkillMultiFunctionalComponent).
  struct Skills {
    // A skill's component made, owned by the battle component, registered, with the board, the skill's
    // "Effect" and its functionals; the player's also waits for its effects. Null when none can be made.
    std::function<Component*(Component* battle, int skillId, bool player)> make;
    // Ends a running lasting effect when the battle is torn down.
    std::function<void(Component* skill)> cleanupSkillContinue;
  } skills;
};

}  // namespace kz
