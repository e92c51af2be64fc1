#pragma once
// Plays a real application as a person would, for the whole-game tests: it starts the application's launch
// handler with a stepped clock, a fixed seed and a temporary home, taps where nodes are drawn through the
// real touch dispatch, types text into the field that edits, runs frames, and saves screenshots. Drawing is
// off unless asked for (actions and timelines run all the same). Logged assertions and missing resources fail
// the test, as in every engine test (LogGuard.h). One driver per test process.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Application.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::test {

class GameDriver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrame = 1.0f / kFramesPerSecond;

  struct Options {
    // The wall clock's first reading; 2025-04-01 10:00:00 UTC.
    int64_t startWallMicros = 1'743'501'600'000'000;
    uint64_t seed = 20250401;
    // An offscreen context and renderer, so that frames are drawn and screenshots can be taken.
    bool drawing = false;
    // The writable folder; a fresh temporary one (removed afterwards) when empty.
    std::filesystem::path home;
    // The built resources; the build's resource folder when empty.
    std::filesystem::path resources;
  };

  GameDriver(Application& application, Options options);
  explicit GameDriver(Application& application) : GameDriver(application, Options()) {}
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Calls the launch handler; false when it refused to start.
  bool launch();

  // Frames of kFrame seconds, the stepped clock moving with them.
  void step(int frames = 1);
  void runFor(float seconds);
  // Runs frames until the condition holds (checked before each frame); false when the time ran out first.
  bool runUntil(const std::function<bool()>& condition, float timeoutSeconds);

  // A touch down and up at the centre of where the node is drawn. False (and nothing touched) when the node
  // is hidden, itself or through an ancestor, or is not in the running scene.
  bool tap(Node* node);
  void tapAt(Point world);
  void drag(Point from, Point to, float seconds);
  // Text for the widget that edits now; false when none does.
  bool type(std::string_view utf8);
  bool pressReturn();

  // The background and foreground transitions, as the window's minimising and restoring give them.
  void enterBackground();
  void enterForeground();

  Scene* runningScene() const;
  // The first node of the running scene's tree (depth first, in drawing order) for which the test holds.
  Node* find(const std::function<bool(Node*)>& test) const;
  template <typename T>
  T* find(const std::function<bool(T*)>& test = nullptr) const {
    return static_cast<T*>(find([&](Node* node) {
      auto* typed = dynamic_cast<T*>(node);
      return typed && (!test || test(typed));
    }));
  }

  // The frame as it is now; needs drawing on.
  Pixels screenshot();
  void saveScreenshot(const std::filesystem::path& file);

  const std::filesystem::path& home() const { return home_; }
  uint64_t framesRun() const { return framesRun_; }

 private:
  Application& application_;
  Options options_;
  std::filesystem::path home_;
  bool ownsHome_ = false;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  uint64_t framesRun_ = 0;
  int nextTouchId_ = 1;
};

}  // namespace engine::test
