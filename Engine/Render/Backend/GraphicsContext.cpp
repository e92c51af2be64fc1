#include "Engine/Render/Backend/GraphicsContext.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>

#include "Engine/Render/Backend/Gpu.h"

namespace engine {
namespace {

constexpr int kDesignWidth = 640, kDesignHeight = 960;
// At first start the window takes this much of the usable screen height (and never more of its width).
constexpr float kScreenHeightShare = 0.85f;
constexpr float kScreenWidthShare = 0.95f;
constexpr const char* kOffscreenDriver = "offscreen";
constexpr const char* kDummyDriver = "dummy";

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself the video system would try every driver, print what fails and settle on one that shows
// nothing; a display is either named by the environment or there is none.
const char* displayDriver() {
  if (isSet("DISPLAY")) return "x11";
  if (isSet("WAYLAND_DISPLAY")) return "wayland";
  return nullptr;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ENGINE_LEAK_CHECKED)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

// The software driver's shader compiler keeps thread-local blocks of its own on the thread that draws, and
// the leak checker of sanitized builds records one of them with a range it then crashes reading at exit
// (depending on the process's memory layout). The plain software rasteriser draws the same pictures
// without that compiler, so sanitized offscreen contexts use it unless a driver is chosen already.
void chooseOffscreenDriver() {
  if (kLeakChecked && !isSet("GALLIUM_DRIVER")) setenv("GALLIUM_DRIVER", "softpipe", 0);
}

bool showsNothing(std::string_view driver) { return driver == kOffscreenDriver || driver == kDummyDriver; }

void fitScreen(int& width, int& height) {
  SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    width = kDesignWidth;
    height = kDesignHeight;
    return;
  }
  height = int(float(usable.h) * kScreenHeightShare);
  width = height * kDesignWidth / kDesignHeight;
  if (width > int(float(usable.w) * kScreenWidthShare)) {
    width = int(float(usable.w) * kScreenWidthShare);
    height = width * kDesignHeight / kDesignWidth;
  }
}

// The GL driver keeps some allocations to the end of the process and is unloaded with the last context;
// after that a leak checker could not tell its blocks from the program's. Keeping every library loaded
// by then (the driver among them) for the life of the process lets the suppressions below name it, and
// spares loading the driver again for a later context.
void keepLoadedLibraries() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t path = line.find('/');
    if (path == std::string::npos || line.find(".so", path) == std::string::npos) continue;
    dlopen(line.c_str() + path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace

// Read only by the leak checker of sanitized builds: what the GL driver and its shader compiler, and the
// desktop session bus that the window system opens, leave allocated at exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\nleak:libdbus-1\n";
}

std::unique_ptr<GraphicsContext> GraphicsContext::create(const ContextOptions& options, Failure& failure,
                                                         std::string& reason) {
  failure = Failure::kNone;
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    chooseOffscreenDriver();
  } else if (!isSet("SDL_VIDEODRIVER")) {
    const char* driver = displayDriver();
    if (!driver) {
      failure = Failure::kNoDisplay;
      reason = "no display is named";
      return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failure = Failure::kNoDisplay;
    reason = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<GraphicsContext> context(new GraphicsContext());
  context->offscreen_ = options.offscreen;
  if (!options.offscreen && showsNothing(SDL_GetCurrentVideoDriver()) &&
      !(isSet("SDL_VIDEODRIVER") && showsNothing(std::getenv("SDL_VIDEODRIVER")))) {
    failure = Failure::kNoDisplay;
    reason = "only a driver without a screen is available";
    return nullptr;
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  int width = options.width, height = options.height;
  if (width <= 0 || height <= 0) {
    if (options.offscreen) {
      width = kDesignWidth;
      height = kDesignHeight;
    } else {
      fitScreen(width, height);
    }
  }
  const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  context->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, flags);
  if (context->window_) context->context_ = SDL_GL_CreateContext(context->window_);
  if (!context->context_) {
    failure = Failure::kNoContext;
    reason = SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(context->window_, context->context_);
  keepLoadedLibraries();
  // Frames are paced by the platform loop; a window also waits for the screen's refresh when it can.
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
  gpu::beginContext();
  return context;
}

GraphicsContext::~GraphicsContext() {
  // Libraries loaded while the context lived (picture codecs, the driver's own modules) are kept too: one
  // unloaded before the leak checker runs leaves it thread-local blocks that it can no longer read.
  keepLoadedLibraries();
  if (context_) {
    gpu::endContext();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsContext::drawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GraphicsContext::windowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void GraphicsContext::swap() { SDL_GL_SwapWindow(window_); }

unsigned GraphicsContext::windowId() const { return SDL_GetWindowID(window_); }

}  // namespace engine
