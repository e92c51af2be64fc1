#include "Engine/Scene/Director.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/BitmapFont.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Scene.h"

namespace engine {

namespace {

// The scene's class name without its namespaces, for the line that tells which screen is showing.
std::string sceneName(const Scene& scene) {
  const char* mangled = typeid(scene).name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  const auto last = name.rfind("::");
  return last == std::string::npos ? name : name.substr(last + 2);
}

constexpr double kMicrosPerSecond = 1e6;

// What the director owns besides its scenes. There is one director, so they live here rather than in it.
struct Services {
  Ref<Scheduler> scheduler = Ref<Scheduler>::adopt(new Scheduler());
  Ref<ActionManager> actions = Ref<ActionManager>::adopt(new ActionManager());
  Ref<TouchDispatcher> touches = Ref<TouchDispatcher>::adopt(new TouchDispatcher());
  bool inFrame = false;
  bool purged = false;
};

// Never destroyed: objects freed during the process's exit must still find the scheduler they unschedule
// from.
Services& services() {
  static Services* instance = new Services();
  return *instance;
}

// Takes a scene off the stage: its exit steps, then its actions and timers stopped throughout.
void retire(Scene& scene) {
  scene.onExitTransitionDidStart();
  scene.onExit();
  scene.cleanup();
}

void present(Scene& scene) {
  scene.onEnter();
  scene.onEnterTransitionDidFinish();
}

}  // namespace

Director* Director::getInstance() {
  static Director* instance = new Director();
  return instance;
}

Director::Director() {
  Services& own = services();
  own.scheduler->scheduleUpdate(own.actions, Scheduler::kPrioritySystem);
}

Scheduler* Director::getScheduler() const { return services().scheduler.get(); }
ActionManager* Director::getActionManager() const { return services().actions.get(); }
TouchDispatcher* Director::getTouchDispatcher() const { return services().touches.get(); }

void Director::runWithScene(Scene* scene) {
  if (!ENGINE_ASSERT(scene, "runWithScene: the scene is null")) return;
  if (running_ || next_) {
    replaceScene(scene);
    return;
  }
  running_ = scene;
  present(*running_);
}

void Director::replaceScene(Scene* scene) {
  if (!ENGINE_ASSERT(scene, "replaceScene: the scene is null")) return;
  next_ = scene;
}

// The old scene is released before the new one enters, and the new one is already the running scene while it
// enters. A switch asked for from the new scene's enter step waits for the next frame.
void Director::switchScene() {
  const Ref<Scene> incoming = std::move(next_);
  if (running_) retire(*running_);
  running_ = incoming;
  log("scene %s", sceneName(*running_).c_str());
  present(*running_);
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
  if (animating_) return;
  animating_ = true;
  resetClock_ = true;
}

void Director::end() {
  ending_ = true;
  if (!services().inFrame) purge();
}

void Director::purgeCachedData() {
  SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  BitmapFont::purgeUnused();
  TextureCache::getInstance()->removeUnusedTextures();
}

void Director::mainLoop() {
  if (!animating_) return;
  const int64_t now = Clock::monotonicMicros();
  const double dt = resetClock_ ? 0 : std::max<double>(0, double(now - lastMicros_) / kMicrosPerSecond);
  resetClock_ = false;
  lastMicros_ = now;
  stepFrame(float(dt));
}

void Director::stepFrame(float dt) {
  if (!animating_ || ending_) return;
  Services& own = services();
  own.inFrame = true;
  dt_ = dt;
  ++frames_;
  own.scheduler->tick(dt);
  if (next_ && !ending_) switchScene();
  if (!ending_) drawScene();
  own.inFrame = false;
  if (ending_) purge();
  AutoreleasePool::shared().drain();
}

void Director::drawScene() {
  if (!drawing_ || !renderer_ || !running_) return;
  renderer_->beginFrame();
  running_->visit(*renderer_, Transform(1.0f));
  renderer_->endFrame();
}

void Director::purge() {
  Services& own = services();
  if (own.purged) return;
  own.purged = true;
  if (running_) retire(*running_);
  running_.reset();
  next_.reset();
  own.touches->removeAllDelegates();
  own.scheduler->unscheduleAll();
  own.actions->removeAllActions();
  AutoreleasePool::shared().drain();
}

}  // namespace engine
