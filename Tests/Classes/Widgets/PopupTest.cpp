/*
 * Swaps the scene of the base fixture for one with a content layer and a front layer, and keeps
 * both for the tests. Buttons go on the content layer and popups can float above them. Taps run
 * through the real touch dispatcher, so whatever covers a button can claim the touch first, and
 * all buttons report to one shared counter. The layers are null until SetUp has run.
 */
#include "Tests/Classes/Widgets/PopupTest.h"

#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Input/TouchDispatcher.h"

namespace kz::test {

namespace {

// A scene of the engine with the two layers that widgets float on, as the scene base has them.
class LayeredScene : public engine::Scene, public SceneLayers {
 public:
  bool init() override {
    if (!engine::Scene::init()) return false;
    content_ = engine::Layer::create();
    front_ = engine::Layer::create();
    addChild(content_);
    addChild(front_);
    return true;
  }
  engine::Node* contentLayer() const override { return content_; }
  engine::Node* frontLayer() const override { return front_; }
  engine::Layer* content_ = nullptr;
  engine::Layer* front_ = nullptr;
};

}  // namespace

void PopupTest::SetUp() {
  WidgetTest::SetUp();
  auto* layered = engine::createAutoreleased<LayeredScene>();
  director().replaceScene(layered);
  // One step lets the director take up the new scene before a test adds to it or touches it.
  step();
  content_ = layered->content_;
  front_ = layered->front_;
}

void PopupTest::tap(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  tapAt(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
}

void PopupTest::tapAt(engine::Point where) {
  engine::TouchDispatcher* touches = director().getTouchDispatcher();
  // A fresh id for each tap, so no touch is mistaken for an earlier one.
  const int id = ++touchId_;
  touches->touchBegan(id, where);
  touches->touchEnded(id, where);
  step();
}

engine::ControlButton* PopupTest::screenButton(engine::Point where) {
  engine::ControlButton* button = engine::ControlButton::create();
  button->setPreferredSize(engine::Size(120, 80));
  button->setPosition(where);
  button->addTargetWithActionForControlEvents(presses_, &Presses::pressed,
                                              engine::Control::kEventTouchUpInside);
  content_->addChild(button);
  return button;
}

}  // namespace kz::test
