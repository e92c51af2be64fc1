#pragma once
// One piece of a battle board: a fruit, a wrap, a skill tile or an item. A scene-graph node with the game's
// fields and its components filed by name, in filing order; its behaviour lives in the components, which hear
// of it through bus messages addressed to the entity.
//
// Ownership: made autoreleased by `GameObjectFactory`; its parent node holds it once it is on a board (the
// board's cells only point at it) or in a skill slot. It owns its components; its destruction cleans them up
// (timers off, bus registrations removed) before it lets them go.

#include <string>
#include <vector>

#include "Classes/Entities/EntityCategory.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Node.h"

namespace kz {

class Component;

class GameEntity : public engine::Node {
 public:
  GameEntity();
  ~GameEntity() override;

  bool init() override;
  // Node initialisation, an empty component dictionary and the data-table id. False when the node fails.
  bool init(unsigned id);

  // Files the component under its own name.
  void addComponent(Component* component);
  // Files it under the name, retaining it; a component already filed there is released (not cleaned up:
  // clean the old one up first, with `removeComponent`, before the new one registers).
  void addComponent(Component* component, const std::string& name);
  // The component filed under the name, or null.
  Component* getComponent(const std::string& name) const;
  // Cleans up the component filed under the name and lets it go; nothing when there is none.
  void removeComponent(const std::string& name);
  // `cleanup` on every component, in filing order.
  void cleanupComponents();

  // Leaving the scene with cleanup: posts kMsgEntityCleanup (sender and receiver the entity), so that a move
  // in progress still reports its end, then the node's own cleanup.
  void cleanup() override;

  // Whether a functional may take the piece: settled, and not moving, shaking or taken already.
  bool isTakeable() const;

  // The data-table id: fruit id, wrap id, skill id or item id.
  unsigned entityId = 0;
  // The cell, row 0 at the bottom and column 0 at the left; -1 until placed.
  int row = -1;
  int column = -1;
  int state = kEntityStateNew;
  int category = kCategoryNone;
  // The FunctionalId of the piece; 0 for none.
  int functionalId = 0;
  // The visual effect shown on the piece; 0 for none.
  int effectId = 0;
  // A move action is running.
  bool moving = false;
  // Shaking in a matched group.
  bool shaking = false;
  // Taken into a functional's result.
  bool targeted = false;
  // Its own functional is running.
  bool specialRunning = false;
  // A wrap's hit points.
  int hp = 0;
  // The wrap row's "RandCreate".
  bool randCreate = false;
  // The battle item slot (0 to 2) an item was placed from, and its uses left.
  int itemSlot = 0;
  int itemUses = 0;
  // The skill slot (0 to 3) of a skill tile, set when the tile is put into a slot.
  int skillSlot = 0;
  // The number of fruit kinds in play when the tile factory drew the fruit; 0 when not drawn so.
  int drawKinds = 0;

 private:
  // A piece has a handful of components: a short list, looked through in order, costs less to make, search
  // and let go of than a keyed table. Names point at the components' own copies, kept for the process.
  struct Filed {
    const std::string* name;
    engine::Ref<Component> component;
  };
  static constexpr size_t kUsualComponents = 6;
  Filed* find(const std::string& name);
  const Filed* find(const std::string& name) const;
  // Files the component under the interned name.
  void file(Component* component, const std::string* name);

  std::vector<Filed> components_;
};

}  // namespace kz
