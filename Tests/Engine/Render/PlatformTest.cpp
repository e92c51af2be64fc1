// The platform loop: touches from the mouse and fingers in design units through the letterbox, typed text
// for the active sink, background and foreground once per change, the window's close, and one clear line
// when there is no display.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Input/TextInput.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Backend/PlatformEvents.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"
#include "Tests/Support/Render/WindowEvents.h"

namespace engine::test {
namespace {

// Pushes made-up window, mouse, finger and key events, lets PlatformEvents::pump() handle them,
// and compares what reached small recording classes with the expected calls. Seen is one touch
// call, with memberwise equality so that whole sequences compare at once. The Director and the
// active text sink are global, so a test that registers a local object there takes it out again
// before it ends. The last two tests go through Application::run() instead, one of them in a
// forked child.
struct Seen {
  char phase;  // b(egan), m(oved), e(nded)
  int id;
  Point at;
  bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Seen.
void PrintTo(const Seen& seen, std::ostream* out) {
  *out << seen.phase << seen.id << "(" << seen.at.x << ", " << seen.at.y << ")";
}

class Recorder : public TouchDelegate {
 public:
  bool onTouchBegan(Touch* touch, Event*) override {
    seen.push_back({'b', touch->getID(), touch->getLocation()});
    return true;
  }
  void onTouchMoved(Touch* touch, Event*) override {
    seen.push_back({'m', touch->getID(), touch->getLocation()});
  }
  void onTouchEnded(Touch* touch, Event*) override {
    seen.push_back({'e', touch->getID(), touch->getLocation()});
  }
  std::vector<Seen> seen;
};

class CountingApplication : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    ++launches;
    // Calling an empty std::function throws, so a test that sets no onLaunch gets a plain
    // successful launch.
    return onLaunch ? onLaunch() : true;
  }
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override { ++foregrounds; }
  std::function<bool()> onLaunch;
  int launches = 0, backgrounds = 0, foregrounds = 0;
};

class Typist : public TextInputSink {
 public:
  // Committed text accumulates, while a composition replaces the one before it, so composing holds
  // just the latest.
  void insertText(std::string_view utf8) override { typed += utf8; }
  void setComposingText(std::string_view utf8) override { composing = utf8; }
  void keyPressed(TextKey key) override { keys.push_back(key); }
  std::string typed, composing;
  std::vector<TextKey> keys;
};

TEST(Platform, MouseAndFingersBecomeTouchesInDesignUnits) {
  OffscreenRenderer offscreen(800, 600);  // the design shows as 400 x 600 from x 200
  CountingApplication application;
  PlatformEvents platform(application, &offscreen.context(), &offscreen.renderer());
  Recorder recorder;
  Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&recorder, 0, true);

  pushMouse(MouseAction::kMove, 300, 300);  // no button held: no touch
  pushMouse(MouseAction::kDown, 400, 300);
  pushMouse(MouseAction::kMove, 450, 150);
  pushMouse(MouseAction::kUp, 450, 150);
  // Finger positions are fractions of the window: 0.25 of 800 is 200 and 1.0 of 600 is 600, the
  // viewport's bottom left, so this touch begins at (0, 0).
  pushFinger(FingerAction::kDown, 77, 0.25f, 1.0f);
  pushFinger(FingerAction::kDown, 78, 0.75f, 0.0f);
  pushFinger(FingerAction::kUp, 77, 0.25f, 1.0f);
  pushFinger(FingerAction::kMove, 99, 0.5f, 0.5f);  // a finger that never came down
  pushFinger(FingerAction::kUp, 78, 0.5f, 0.5f);
  platform.pump();

  // The mouse at (450, 150) gives (450 - 200) / 0.625 = 400 and, measured from the bottom, (600 -
  // 150) / 0.625 = 720. The mouse is touch 0, and fingers 77 and 78 become 1 and 2; the buttonless
  // move and finger 99 leave no entry.
  const std::vector<Seen> expected = {
      {'b', 0, {320, 480}}, {'m', 0, {400, 720}}, {'e', 0, {400, 720}}, {'b', 1, {0, 0}},
      {'b', 2, {640, 960}}, {'e', 1, {0, 0}},     {'e', 2, {320, 480}},
  };
  EXPECT_EQ(recorder.seen, expected);
  // The recorder is a local registered by address with a dispatcher that outlives this test.
  Director::getInstance()->getTouchDispatcher()->removeDelegate(&recorder);
}

TEST(Platform, BackgroundAndForegroundOncePerChange) {
  OffscreenRenderer offscreen;
  CountingApplication application;
  PlatformEvents platform(application, &offscreen.context(), &offscreen.renderer());
  pushWindow(WindowChange::kRestored);  // not in the background: nothing
  // Four reports of one change, from the window and from the app, must add up to a single
  // background call.
  pushWindow(WindowChange::kMinimised);
  pushApp(AppChange::kWillEnterBackground);
  pushApp(AppChange::kDidEnterBackground);
  pushWindow(WindowChange::kMinimised);
  platform.pump();
  EXPECT_EQ(application.backgrounds, 1);
  EXPECT_EQ(application.foregrounds, 0);
  EXPECT_TRUE(platform.isInBackground());

  pushApp(AppChange::kWillEnterForeground);
  pushApp(AppChange::kDidEnterForeground);
  pushWindow(WindowChange::kRestored);
  platform.pump();
  EXPECT_EQ(application.backgrounds, 1);
  EXPECT_EQ(application.foregrounds, 1);

  // A second round trip shows that the once-per-change rule starts afresh after each return.
  pushWindow(WindowChange::kMinimised);
  pushWindow(WindowChange::kRestored);
  platform.pump();
  EXPECT_EQ(application.backgrounds, 2);
  EXPECT_EQ(application.foregrounds, 2);
}

TEST(Platform, TypedTextGoesToTheActiveSinkOnly) {
  OffscreenRenderer offscreen;
  CountingApplication application;
  PlatformEvents platform(application, &offscreen.context(), &offscreen.renderer());
  Typist typist;
  pushText("lost");  // no sink yet
  platform.pump();

  TextInput::setActive(&typist);
  pushComposition("にほ");
  pushText("日本");
  pushKey(Key::kLetterA);  // letters arrive as text, not as keys
  pushKey(Key::kBackspace);
  pushKey(Key::kReturn);
  pushKey(Key::kEscape);
  platform.pump();
  // Cleared only after the pump, so the events above still find the typist, and before the typist
  // goes out of scope.
  TextInput::setActive(nullptr);
  pushText("after");
  platform.pump();

  EXPECT_EQ(typist.typed, "日本");
  // Inserting text leaves composing alone, so the last composition is still here after the commit.
  EXPECT_EQ(typist.composing, "にほ");
  EXPECT_EQ(typist.keys, (std::vector<TextKey>{TextKey::kBackspace, TextKey::kReturn, TextKey::kEscape}));
}

TEST(Platform, RunLaunchesFramesUntilTheWindowCloses) {
  CountingApplication application;
  application.onLaunch = [] {
    Director::getInstance()->runWithScene(Scene::create());
    // The close is pushed during launch, since run() does not return to the test until its loop
    // has ended.
    pushWindow(WindowChange::kClosed);
    return true;
  };
  PlatformOptions options;
  options.headless = true;
  EXPECT_EQ(application.run(options), 0);
  EXPECT_EQ(application.launches, 1);
  EXPECT_EQ(application.foregrounds, 0);  // none at launch
  EXPECT_TRUE(Director::getInstance()->isEnding());
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
}

// Runs the application in a child process with the environment changed, and returns its exit code and what
// it wrote to standard error.
std::pair<int, std::string> runWithoutDisplay() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {-1, "no pipe"};
  // Output still buffered here would be copied into the child by fork() and could be printed
  // twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDERR_FILENO);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    CountingApplication application;
    // _exit ends the child at once, without running the test program's exit handlers or returning
    // into the remaining tests.
    _exit(application.run(PlatformOptions()));
  }
  // The parent must drop its own write end, or read() would never report the end of the child's
  // output.
  close(pipeEnds[1]);
  std::string errors;
  char buffer[256];
  // Reading to the end comes before waitpid: a child blocked on a full pipe would never exit. The
  // loop stops on 0, the end of the output, or on a negative error.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, size_t(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal has no exit code; -1 cannot be mistaken for one, as those run from
  // 0 to 255.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
}

TEST(Platform, NoDisplayPrintsOneLineAndExitsWithOne) {
  const auto [code, errors] = runWithoutDisplay();
  EXPECT_EQ(code, 1);
  // Comparing the whole output means that any extra line on standard error fails too.
  EXPECT_EQ(errors, "pomupiku: no display available (set DISPLAY or use SDL_VIDEODRIVER=offscreen)\n");
}

}  // namespace
}  // namespace engine::test
