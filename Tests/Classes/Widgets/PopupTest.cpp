#include "Tests/Classes/Widgets/PopupTest.h"

#include "Classes/Widgets/FrameHooks.h"
#include "Engine/Input/TouchDispatcher.h"

namespace kz::test {

void PopupTest::SetUp() {
  WidgetTest::SetUp();
  content_ = engine::Layer::create();
  front_ = engine::Layer::create();
  scene()->addChild(content_);
  scene()->addChild(front_);
  FrameHooks::shared().contentLayer = [this] { return content_; };
  FrameHooks::shared().frontLayer = [this] { return front_; };
}

void PopupTest::TearDown() {
  FrameHooks::shared() = FrameHooks();
  WidgetTest::TearDown();
}

void PopupTest::tap(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  tapAt(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
}

void PopupTest::tapAt(engine::Point where) {
  engine::TouchDispatcher* touches = director().getTouchDispatcher();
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
