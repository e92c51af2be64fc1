#pragma once
// Switches from one screen to the next through the loading scene, which stays up until the next scene is
// ready: for one frame at least, or for as long as a caller holds the switch while its data arrive. A
// singleton, made on first use and never freed; its per-frame step is scheduled only while a switch is under
// way. It retains the scene it is to show.
//
// States: 0 ready (becomes 1 on the next step), 1 swap on this step (waits here until a target is stored,
// and for one step more when the target has something to prepare: see BaseScene::prepare), 3 swapped (the
// next step unschedules the director and makes it 0 again), 5 held (until a caller sets 0).

#include "Engine/Core/Object.h"

namespace engine {
class Scene;
}

namespace kz {

class BaseScene;

class SceneDirector : public engine::Object {
 public:
  enum State : int { kStateReady = 0, kStateSwap = 1, kStateSwapped = 3, kStateHold = 5 };

  static SceneDirector* sharedSceneDirector();

  // Keeps the scene as target, shows a new loading scene at once and starts the steps; a switch that had
  // already swapped or was held starts again from ready.
  void replaceScene(BaseScene* scene);
  // Shows a new loading scene and starts the steps, leaving target and state as the caller set them.
  void setStart();
  // Part of the engine director's set; the game never stacks scenes, so they do nothing.
  void runWithScene(engine::Scene* scene);
  void pushScene(engine::Scene* scene);
  void popScene();
  void popToRootScene();

  void update(float dt) override;

  BaseScene* getTargetScene() const { return target_.get(); }
  void setTargetScene(BaseScene* scene) {
    target_ = scene;
    targetPrepared_ = false;
  }
  int getState() const { return state_; }
  void setState(int state) { state_ = state; }

 private:
  SceneDirector() = default;
  void showLoadingScene();
  // The target's preparation, once; true when it took this step.
  bool prepareTarget();

  engine::Ref<BaseScene> target_;
  bool targetPrepared_ = false;
  int state_ = kStateReady;
};

}  // namespace kz
