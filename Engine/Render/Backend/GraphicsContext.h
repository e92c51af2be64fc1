#pragma once
// A window (or an offscreen surface) with an OpenGL ES 2.0 context, current on the calling thread while the
// object lives. Brings up the video system for its lifetime. Owned by the platform loop or a test.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct ContextOptions {
  std::string title;
  bool offscreen = false;     // no display needed: the offscreen video driver
  int width = 0, height = 0;  // 0: fit the screen (a window) or the design size (offscreen)
};

class GraphicsContext {
 public:
  enum class Failure { kNone, kNoDisplay, kNoContext };

  // Null on failure, with the kind and the video system's reason.
  static std::unique_ptr<GraphicsContext> create(const ContextOptions& options, Failure& failure,
                                                 std::string& reason);
  ~GraphicsContext();
  GraphicsContext(const GraphicsContext&) = delete;
  GraphicsContext& operator=(const GraphicsContext&) = delete;

  // The drawable size in pixels.
  void drawableSize(int& width, int& height) const;
  // The window's size in the window system's points (the mouse's unit).
  void windowSize(int& width, int& height) const;
  void swap();
  unsigned windowId() const;
  bool isOffscreen() const { return offscreen_; }

 private:
  GraphicsContext() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
};

}  // namespace engine
