/*
 * Gives a layout test an empty resource folder, named by process id, and a running scene advanced
 * by hand on a stepped clock that starts at zero. Setup empties the shared event list last, after
 * a first frame has run, so a test starts with no events from the one before. A log capture puts
 * itself in front of the sink it finds and puts that one back when it ends, so nested captures
 * must end in reverse order.
 */
#include "Tests/Engine/Layout/LayoutFixture.h"

#include <fstream>

#include <unistd.h>

#include "Engine/Core/Clock.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace engine::test {

void LayoutTest::SetUp() {
  folder_ = std::filesystem::temp_directory_path() / ("layout-tests-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  FileUtils::shared().setResourceRoot(folder_.string() + "/");
  Clock::useSteppedClock(0);
  Director* director = Director::getInstance();
  director->setDrawingEnabled(false);
  scene_ = Scene::create();
  director->runWithScene(scene_);
  step();
  events().clear();
}

void LayoutTest::TearDown() {
  scene_.reset();
  std::filesystem::remove_all(folder_);
}

void LayoutTest::write(const std::string& name, const std::string& text) const {
  const std::filesystem::path path = folder_ / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

void LayoutTest::writePicture(const std::string& name, int width, int height, Color4B color) const {
  const std::filesystem::path path = folder_ / name;
  std::filesystem::create_directories(path.parent_path());
  test::writePicture(path.string(), makeImage(width, height, [&](int, int) { return color; }));
}

void LayoutTest::step(int frames) const {
  for (int i = 0; i < frames; ++i) Director::getInstance()->stepFrame(kFrame);
}

LogCapture::LogCapture() {
  // setLogSink returns the sink it replaces, so setting null first fetches the previous one before
  // the lambda that forwards to it is installed.
  previous_ = setLogSink(nullptr);
  setLogSink([this](LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    if (previous_) previous_(level, line);
  });
}

LogCapture::~LogCapture() { setLogSink(previous_); }

int LogCapture::countContaining(std::string_view text) const {
  return int(std::count_if(lines_.begin(), lines_.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string>& events() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace engine::test
