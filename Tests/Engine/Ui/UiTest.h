#pragma once
// What the widget tests share: touches driven through the director's dispatcher as the platform drives them,
// and a counted target that records the actions it receives.

#include <string>
#include <vector>

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Layer.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {

class UiTest : public EngineTest {
 protected:
  static TouchDispatcher& touches() { return *Director::getInstance()->getTouchDispatcher(); }
  static void tap(Point at, int id = 0) {
    touches().touchBegan(id, at);
    touches().touchEnded(id, at);
  }
  // Down at `from`, moved there in even steps, up at `to`.
  static void drag(Point from, Point to, int steps = 4, int id = 0) {
    touches().touchBegan(id, from);
    for (int i = 1; i <= steps; ++i) touches().touchMoved(id, from + (to - from) * (float(i) / steps));
    touches().touchEnded(id, to);
  }
  // The middle of a node's content, in world space.
  static Point centreOf(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
  }
};

// Records the senders of the actions it receives, by name.
class Target : public Object {
 public:
  void pressed(Object* sender) { calls.push_back({"pressed", sender}); }
  void down(Object* sender) { calls.push_back({"down", sender}); }
  void upOutside(Object* sender) { calls.push_back({"upOutside", sender}); }
  void dragOutside(Object* sender) { calls.push_back({"dragOutside", sender}); }
  size_t count(const std::string& name) const {
    size_t n = 0;
    for (const Call& call : calls) n += call.name == name;
    return n;
  }

  struct Call {
    std::string name;
    Object* sender;
  };
  std::vector<Call> calls;
};

// A layer that claims every touch at a priority, counting what it gets.
class CatchAll : public Layer {
 public:
  static CatchAll* create(int priority) {
    CatchAll* layer = createAutoreleased<CatchAll>();
    layer->setTouchPriority(priority);
    layer->setTouchEnabled(true);
    return layer;
  }
  bool onTouchBegan(Touch*, Event*) override {
    ++began;
    return true;
  }
  int began = 0;
};

}  // namespace engine::test
