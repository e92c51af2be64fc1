#pragma once
// Finished effect roots of the layouts a battle shows by the dozen (a burst for every cleared fruit, the
// combo's projectiles and hits, the beams of the special tiles, their standing looks, the soil bar's jolt),
// kept to be shown again instead of building the layout's nodes anew, and read ahead with `fill` before the
// battle begins, as many of each as its busiest moment shows at once.
//
// A root handed out again is as a fresh read: every node's properties as they were read, no child that code
// added, no action or timer, a particle system started again from its file's settings, and its timeline
// started again with the new completion callback. A root comes back only through `give`, once it is out of
// every tree, and is handed out no earlier than the next frame, so that the timeline or action that ended it
// has returned first. Only layouts made of plain nodes, sprites and particle systems are kept: anything else
// (labels, nodes of the game's own classes) is read afresh.
//
// Ownership: a counted object. Every board layer has one of its own; the battle screen makes one for its
// battle, fills it and hands it to the boards it builds. What shows an effect asks its board for it and gives
// the root back to the same pool. The layers and the screen empty it when they go. It holds the roots it
// keeps and those it has handed out, so that no root it knows is freed and its address taken by another node;
// a root given back after it was emptied is left alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"
#include "Engine/Core/TextHash.h"
#include "Engine/Render/ParticleSystem.h"

namespace engine {
class AnimationManager;
class Node;
class Program;
class Texture2D;
}  // namespace engine

namespace kz {

class EffectPool : public engine::Object {
 public:
  // Finished roots kept per file, unless more were read ahead: a clear of a full board shows about this many
  // bursts of one fruit at once.
  static constexpr size_t kKeptPerFile = 40;

  static EffectPool* create() { return engine::createAutoreleased<EffectPool>(); }
  EffectPool();
  ~EffectPool() override;
  EffectPool(const EffectPool&) = delete;
  EffectPool& operator=(const EffectPool&) = delete;
  bool init() { return true; }

  // Reads roots of the layout `file` under "ccb/Effects/" ahead until `count` are kept, to be handed out
  // from now on, and keeps that many of the file from then on. A file that cannot be kept is read once.
  void fill(const char* file, size_t count);
  // A root of the layout `file` under "ccb/Effects/" playing `timeline`, whose end calls `callback` on
  // `target` when both are given; null when the file cannot be read.
  engine::Node* take(const char* file, const char* timeline, engine::Object* target = nullptr,
                     engine::CallSelector callback = {});
  // Takes back a root that `take` handed out once it is out of every tree; anything else is left alone.
  void give(engine::Node* root);
  // `take` of the pool, or a fresh read when there is no pool.
  static engine::Node* takeFrom(EffectPool* pool, const char* file, const char* timeline,
                                engine::Object* target = nullptr, engine::CallSelector callback = {});
  // `give` to the pool, when there is one.
  static void giveTo(EffectPool* pool, engine::Node* root) {
    if (pool) pool->give(root);
  }
  // A root of `takeFrom` whose timeline's end takes it off its parent, cleaning it up, and gives it back.
  static engine::Node* takeRemovedAtEnd(EffectPool* pool, const char* file, const char* timeline);
  // Lets every root go.
  void clear();

  // Finished roots of `file` waiting to be shown again.
  size_t keptCount(std::string_view file) const;

 private:
  // One node of a root as read, its parent by index (-1 for the root). Every read of a file is the same, so
  // the states are the file's, and each root holds only its nodes, at the same indexes: a busy moment shows
  // a file many times over, and every handing out reads the states of all of a root's nodes. What a node
  // draws with, which is rarely put back, is kept apart with each root (`DrawSetup`, at the same index).
  struct NodeState {
    engine::Point position, anchor;
    engine::Size size;
    float scaleX = 1, scaleY = 1, rotation = 0, skewX = 0, skewY = 0;
    int z = 0, tag = 0;
    engine::Color3B color;
    uint8_t opacity = 255;
    int32_t parent = -1;
    uint32_t children = 0;
    uint32_t firstChild = 0;  // the index of its first child: a node's children follow one another
    bool visible = true, ignoreAnchor = false, cascadeOpacity = false, cascadeColor = false;
    bool sprite = false;
    bool particles = false;
    bool operator==(const NodeState&) const = default;
  };
  struct DrawSetup {
    engine::Ref<engine::Program> program;
    void* userData = nullptr;
    engine::Ref<engine::Texture2D> texture;  // of a sprite or a particle system
    // Of a particle system only: its settings as read.
    std::unique_ptr<const engine::ParticleSystem::Config> particles;
    // Of a sprite only.
    engine::Rect rect;
    engine::BlendFunc blend{};
    bool flipX = false, flipY = false;
  };
  struct Root {
    const std::string* file = nullptr;  // the key of its file's entry
    std::vector<engine::Ref<engine::Node>> nodes;
    std::vector<DrawSetup> setups;
    engine::Object* userObject = nullptr;         // the root's: no other node of a kept root has one
    engine::AnimationManager* manager = nullptr;  // the user object as what plays its timelines
    uint64_t availableFrom = 0;                   // the first frame it may be handed out in
  };
  struct File {
    bool keepable = true;  // false once a read showed a node that cannot be made as read again
    size_t cap = kKeptPerFile;
    // In the order they came back, so that those that may be handed out now come first.
    std::vector<Root> kept;
    std::vector<NodeState> states;  // of every read, from the first
    // The id of the timeline last started by name: every read of the file has the same timelines in the same
    // order, and a file is mostly played by one name. Names too long for it are looked for every time.
    std::array<char, 32> timeline{};
    int timelineId = -1;
  };

  File& entryOf(const char* file, const std::string*& key);
  // A fresh read of the file, its nodes kept as `root`; null when it cannot be read, and the root's nodes
  // left empty when it cannot be kept (or, which no file does, it differs from the file's first read).
  static engine::Node* read(const char* file, File& entry, Root& root);
  // The state of every node under `node`; false when one of them is not a plain node, sprite or particle
  // system, or a node other than the root has a user object.
  static bool snapshot(engine::Node* node, Root& root, std::vector<NodeState>& states);
  // Makes the root as read again; false when code took one of its nodes away or gave one a user object.
  static bool restore(const std::vector<NodeState>& states, Root& root);
  // Keeps the root as handed out, first letting go of those dropped unshown when many are out.
  void handOut(Root root);
  // Starts the timeline with its completion, as a fresh read of an effect does.
  static void start(File& entry, const Root& root, const char* timeline, engine::Object* target,
                    engine::CallSelector callback);

  std::unordered_map<std::string, File, engine::TextHash, std::equal_to<>> files_;
  std::unordered_map<engine::Node*, Root> out_;
  size_t sweepAt_;
};

}  // namespace kz
