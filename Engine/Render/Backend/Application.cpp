#include "Engine/Scene/Application.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <SDL.h>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/Backend/GlRenderer.h"
#include "Engine/Render/Backend/GraphicsContext.h"
#include "Engine/Render/Backend/PlatformEvents.h"
#include "Engine/Scene/Director.h"

namespace engine {
namespace {

constexpr const char* kNoDisplayLine =
    "pomupiku: no display available (set DISPLAY or use SDL_VIDEODRIVER=offscreen)\n";
constexpr int kExitFailure = 1;
constexpr int kExitSuccess = 0;
constexpr int64_t kMicrosPerMilli = 1000;
constexpr double kMicrosPerSecond = 1e6;
// How long the loop sleeps between looks at the window while no frames run (in the background).
constexpr int kIdleWaitMillis = 100;

// Holds the frames to the director's interval. The wait is never longer than one interval, so a clock that
// does not move (a test's stepped clock) slows nothing down.
class FramePacer {
 public:
  void wait(double intervalSeconds) {
    const auto interval = int64_t(intervalSeconds * kMicrosPerSecond);
    const int64_t now = Clock::monotonicMicros();
    next_ = next_ == 0 ? now + interval : next_ + interval;
    // A frame that ran late starts the count again rather than rushing to catch up.
    if (next_ < now) next_ = now;
    const int64_t wait = std::min(next_ - now, interval);
    if (wait >= kMicrosPerMilli) SDL_Delay(Uint32(wait / kMicrosPerMilli));
  }
  void restart() { next_ = 0; }

 private:
  int64_t next_ = 0;
};

struct SdlEvents {
  bool ok = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  ~SdlEvents() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
};

}  // namespace

Application::Application() { instance_ = this; }

int Application::run(const PlatformOptions& options) {
  setLogToStderr(options.verbose);
  if (!options.resourceDir.empty()) FileUtils::shared().setResourceRoot(options.resourceDir);
  if (!options.writableDir.empty()) FileUtils::shared().setWritablePath(options.writableDir);
  Director* director = Director::getInstance();

  std::unique_ptr<GraphicsContext> context;
  std::unique_ptr<GlRenderer> renderer;
  if (options.drawing || !options.headless) {
    GraphicsContext::Failure failure = GraphicsContext::Failure::kNone;
    std::string reason;
    context = GraphicsContext::create({options.title, options.headless}, failure, reason);
    if (!context) {
      if (failure == GraphicsContext::Failure::kNoDisplay) {
        std::fputs(kNoDisplayLine, stderr);
      } else {
        std::fprintf(stderr, "pomupiku: cannot open an OpenGL ES 2.0 window (%s)\n", reason.c_str());
      }
      return kExitFailure;
    }
    renderer = std::make_unique<GlRenderer>(director->getWinSize());
    director->setRenderer(renderer.get());
  }
  director->setDrawingEnabled(options.drawing && renderer);

  const SdlEvents events;
  AudioEngine::open();
  int exitCode = kExitSuccess;
  {
    PlatformEvents platform(*this, context.get(), renderer.get());
    if (!applicationDidFinishLaunching()) {
      exitCode = kExitFailure;
      director->end();
    }
    FramePacer pacer;
    while (!director->isEnding()) {
      if (!director->isAnimating()) {
        // In the background: nothing to draw until the window comes back.
        platform.pump(kIdleWaitMillis);
        pacer.restart();
        continue;
      }
      platform.pump();
      if (director->isEnding()) break;
      director->mainLoop();
      if (context) context->swap();
      pacer.wait(director->getAnimationInterval());
    }
  }
  // The director ended and let its scenes go; the GL objects go while their context is still current.
  AudioEngine::close();
  director->setRenderer(nullptr);
  renderer.reset();
  context.reset();
  return exitCode;
}

}  // namespace engine
