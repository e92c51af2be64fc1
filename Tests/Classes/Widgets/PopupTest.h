#pragma once
// What the tests of popups share: the game's built resources, a running scene with the content and front
// layers that widgets float on, taps at a node through the real touch dispatch, and a receiver of dialog
// answers.

#include <vector>

#include "Engine/Core/Dictionary.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Tests/Classes/Widgets/WidgetTest.h"

namespace kz::test {

// Keeps the payload of every message it is handed.
class Answers : public engine::Object {
 public:
  void onAnswer(CCMessage* message) {
    payloads.emplace_back(dynamic_cast<engine::Dictionary*>(message->getData()));
  }
  std::vector<engine::Ref<engine::Dictionary>> payloads;
};

// Counts the presses of the buttons it is the target of.
class Presses : public engine::Object {
 public:
  void pressed(engine::Object*) { ++count; }
  int count = 0;
};

class PopupTest : public WidgetTest {
 protected:
  void SetUp() override;

  // A touch that begins and ends at the centre of the node, in the world.
  void tap(engine::Node* node);
  void tapAt(engine::Point where);
  // A button of the screen under the popups, at the default priority, counting its presses.
  engine::ControlButton* screenButton(engine::Point where);

  engine::Layer* content() const { return content_; }
  engine::Layer* front() const { return front_; }
  int presses() const { return presses_->count; }

 private:
  engine::Layer* content_ = nullptr;
  engine::Layer* front_ = nullptr;
  engine::Ref<Presses> presses_ = engine::Ref<Presses>::adopt(new Presses());
  int touchId_ = 0;
};

}  // namespace kz::test
