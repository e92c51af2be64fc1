#include "Classes/Scenes/SceneDirector.h"

#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/LoadingScene.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"

namespace kz {

namespace {

constexpr int kUpdatePriority = 0;

engine::Scheduler& scheduler() { return *engine::Director::getInstance()->getScheduler(); }

}  // namespace

SceneDirector* SceneDirector::sharedSceneDirector() {
  static SceneDirector* director = new SceneDirector();
  return director;
}

void SceneDirector::replaceScene(BaseScene* scene) {
  setTargetScene(scene);
  // Left in these states the step would stop at once or wait for ever, with the loading scene up.
  if (state_ == kStateSwapped || state_ == kStateHold) state_ = kStateReady;
  showLoadingScene();
}

void SceneDirector::setStart() { showLoadingScene(); }

void SceneDirector::showLoadingScene() {
  if (LoadingScene* loading = LoadingScene::create()) engine::Director::getInstance()->replaceScene(loading);
  scheduler().scheduleUpdate(this, kUpdatePriority);
}

void SceneDirector::runWithScene(engine::Scene*) {}
void SceneDirector::pushScene(engine::Scene*) {}
void SceneDirector::popScene() {}
void SceneDirector::popToRootScene() {}

bool SceneDirector::prepareTarget() {
  if (targetPrepared_) return false;
  targetPrepared_ = true;
  return target_->prepare();
}

void SceneDirector::update(float) {
  switch (state_) {
    case kStateReady:
      state_ = kStateSwap;
      break;
    case kStateSwap:
      // Nothing to show yet (the data that name the next scene have not come): stay until there is.
      if (!target_) break;
      // The loading scene is up by now: the target prepares under it, and enters on the next step.
      if (prepareTarget()) break;
      engine::Director::getInstance()->replaceScene(target_);
      target_.reset();
      state_ = kStateSwapped;
      break;
    case kStateSwapped:
      scheduler().unscheduleUpdate(this);
      state_ = kStateReady;
      break;
    default:
      break;  // held
  }
}

}  // namespace kz
