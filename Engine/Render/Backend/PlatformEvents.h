#pragma once
// Turns the window system's events into what the engine understands: touches in design units (the mouse is
// touch 0, fingers 1 and up), typed text for the active text sink, background and foreground (each handler
// called once per change), a new window size, and the end of the director when the window closes.

#include <map>

#include "Engine/Core/Geometry.h"

union SDL_Event;

namespace engine {

class Application;
class GlRenderer;
class GraphicsContext;

class PlatformEvents {
 public:
  // The renderer and context may be null (no drawing); the window's size then maps to the design size.
  PlatformEvents(Application& application, GraphicsContext* context, GlRenderer* renderer);
  ~PlatformEvents();
  PlatformEvents(const PlatformEvents&) = delete;
  PlatformEvents& operator=(const PlatformEvents&) = delete;

  // Handles everything that is waiting; with `waitMillis` above 0, first waits that long for something.
  void pump(int waitMillis = 0);
  void handle(const SDL_Event& event);
  bool isInBackground() const { return background_; }
  // Reads the drawable size again and hands it to the renderer.
  void updateWindowSize();

 private:
  Point toDesign(float windowX, float windowY) const;
  Point fingerToDesign(float normalisedX, float normalisedY) const;
  int touchIdForFinger(long long finger);
  void enterBackground();
  void enterForeground();

  Application& application_;
  GraphicsContext* context_;
  GlRenderer* renderer_;
  bool background_ = false;
  bool mouseDown_ = false;
  float pixelsPerPoint_ = 1;
  std::map<long long, int> fingers_;  // the window system's finger ids to touch ids
};

}  // namespace engine
