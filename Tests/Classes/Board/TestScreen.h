#pragma once
// A battle screen as the boards see it: the node, the parts, the mirror and the computer's board that a test
// sets, and every hold or release of the computer's board written down (and passed on to `onRun` if set).

#include <functional>
#include <map>
#include <vector>

#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Scene/Node.h"

namespace kz::test {

class TestScreen : public BattleScreen {
 public:
  engine::Node* battleNode() override { return node.get(); }
  engine::Node* battlePart(int tag) override {
    const auto found = parts.find(tag);
    return found == parts.end() ? nullptr : found->second.get();
  }
  engine::Node* mirrorBoard() override { return mirror.get(); }
  GameWorld* computerBoard() override { return computer.get(); }
  void runComputerBoard(bool running) override {
    runs.push_back(running);
    if (onRun) onRun(running);
  }

  engine::Ref<engine::Node> node;
  std::map<int, engine::Ref<engine::Node>> parts;
  engine::Ref<engine::Node> mirror;
  engine::Ref<GameWorld> computer;
  std::vector<bool> runs;
  std::function<void(bool running)> onRun;
};

}  // namespace kz::test
