#pragma once
// The game as the platform loop runs it: the launch (sound, the design resolution, the frame interval, the
// Java bridge and the device id, the first analytics event, localisation, the logo scene), and what the game
// does when it goes to the background and comes back. The platform's main() owns the one instance.

#include "Engine/Scene/Application.h"

namespace kz {

class AppDelegate : public engine::Application {
 public:
  static constexpr float kDesignWidth = 640, kDesignHeight = 960;
  static constexpr double kFrameInterval = 1.0 / 60;

  bool applicationDidFinishLaunching() override;
  // Closes the game connection, stops the heartbeat and the frame loop, and pauses the sound that is on.
  void applicationDidEnterBackground() override;
  // A logged-in player gets the heartbeat back and a silent login again (bus type 61); then the frame loop
  // and the sound that is on resume. Before the first login there is no connection to keep alive.
  void applicationWillEnterForeground() override;
};

}  // namespace kz
