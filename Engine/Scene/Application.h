#pragma once
// The program's side of the platform loop. The platform calls `applicationDidFinishLaunching` once, then
// the background and foreground handlers when the window is minimised and restored.

#include <string>

namespace engine {

struct PlatformOptions {
  std::string title = "Pomupiku";
  std::string resourceDir;  // read-only resources, as the game names them
  std::string writableDir;  // ends with "/"
  bool headless = false;    // no window: an offscreen context, or none with drawing off
  bool drawing = true;
  bool verbose = false;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Opens the window and the sound device, calls the launch handler and runs frames until the director ends.
  // Returns the process exit code; with no display it prints one line and returns 1.
  int run(const PlatformOptions& options);
  static Application* getInstance() { return instance_; }

 protected:
  Application();

 private:
  static inline Application* instance_ = nullptr;
};

}  // namespace engine
