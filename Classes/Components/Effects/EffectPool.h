#pragma once
// Finished effect roots of the layouts a battle shows by the dozen (a burst for every cleared fruit, the
// combo's projectile and its hit), kept to be shown again instead of building the layout's nodes anew.
//
// A root handed out again is as a fresh read: every node's properties as they were read, no child that code
// added, no action or timer, and its timeline started again with the new completion callback. A root comes
// back only through `give`, once it is out of every tree, and is handed out no earlier than the next frame,
// so that the timeline or action that ended it has returned first. Only layouts made of plain nodes and
// sprites are kept: anything else (particles, labels, nodes of the game's own classes) is read afresh.
//
// Ownership: held by value by the component that shows the effects, and emptied when it is cleaned up at the
// battle's end. It holds the roots it keeps and those it has handed out, so that no root it knows is freed
// and its address taken by another node.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"

namespace engine {
class Node;
class Program;
class Texture2D;
}  // namespace engine

namespace kz {

class EffectPool {
 public:
  // Finished roots kept per file: a clear of a full board shows about this many bursts of one fruit at once.
  static constexpr size_t kKeptPerFile = 40;

  EffectPool();
  ~EffectPool();
  EffectPool(const EffectPool&) = delete;
  EffectPool& operator=(const EffectPool&) = delete;

  // A root of the layout `file` under "ccb/Effects/" playing `timeline`, whose end calls `callback` on
  // `target` when both are given; null when the file cannot be read.
  engine::Node* take(const char* file, const char* timeline, engine::Object* target = nullptr,
                     engine::CallSelector callback = {});
  // Takes back a root that `take` handed out once it is out of every tree; anything else is left alone.
  void give(engine::Node* root);
  // Lets every root go.
  void clear();

  // Finished roots of `file` waiting to be shown again.
  size_t keptCount(std::string_view file) const;

 private:
  // One node of a root as read, its parent by index (-1 for the root).
  struct NodeState {
    engine::Ref<engine::Node> node;
    int parent = -1;
    size_t children = 0;
    engine::Point position, anchor;
    engine::Size size;
    float scaleX = 1, scaleY = 1, rotation = 0, skewX = 0, skewY = 0;
    bool visible = true, ignoreAnchor = false, cascadeOpacity = false, cascadeColor = false;
    int z = 0, tag = 0;
    engine::Color3B color;
    uint8_t opacity = 255;
    engine::Ref<engine::Program> program;
    engine::Object* userObject = nullptr;
    void* userData = nullptr;
    // Of a sprite only.
    bool sprite = false;
    engine::Ref<engine::Texture2D> texture;
    engine::Rect rect;
    bool flipX = false, flipY = false;
    engine::BlendFunc blend{};
  };
  struct Root {
    const std::string* file = nullptr;  // the key of its file's entry
    std::vector<NodeState> nodes;
    uint64_t givenAt = 0;  // the frame it came back in
  };
  struct File {
    bool keepable = true;  // false once a read showed a node that cannot be made as read again
    std::vector<Root> kept;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  // The state of every node under `root`; false when one of them is not a plain node or sprite.
  static bool snapshot(engine::Node* root, std::vector<NodeState>& nodes);
  // Makes the root as read again; false when code took one of its nodes away or gave one a user object.
  static bool restore(std::vector<NodeState>& nodes);

  std::unordered_map<std::string, File, NameHash, std::equal_to<>> files_;
  std::unordered_map<engine::Node*, Root> out_;
};

}  // namespace kz
