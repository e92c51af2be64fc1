#pragma once
// The wait spinner shown over the running scene while a request is out: at most one at a time, and while it
// shows it swallows every touch (priority -1998) but those of dialogs' buttons. The running scene's front
// layer owns it; the process-wide current pointer only names it.

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Scene/Node.h"

namespace kz {

class LoadingWidget : public engine::Node, public engine::TouchDelegate {
 public:
  static constexpr int kTouchPriority = -1998;
  static constexpr const char* kLayout = "netloading.ccbi";

  // Replaces a spinner already shown. With no running scene nothing shows and none is current.
  static void showLoadingWidget();
  static void hideLoadingWidget();
  // The spinner shown now, or null.
  static LoadingWidget* current();

  bool init() override { return engine::Node::init(); }
  void createBody();
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

 private:
  engine::Ref<engine::Node> spinner_;
};

}  // namespace kz
