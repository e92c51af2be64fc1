/*
 * Swaps two engine-wide settings for the length of a test, the log sink and the resource root, and
 * puts the old ones back. useOwnResources must run before write or writeParticleFile, because both
 * build their paths from its folder. Captures that overlap must end in the reverse order of their
 * start, since each one restores the sink it found.
 */
#include "Tests/Classes/Widgets/WidgetTest.h"

#include <fstream>

#include "Engine/Files/FileUtils.h"

namespace kz::test {

LogCapture::LogCapture() {
  // Clearing the sink first is how the old one is obtained. The new sink holds this object's
  // address, so the capture must not be copied or moved while it lives.
  previous_ = engine::setLogSink(nullptr);
  engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    if (previous_) previous_(level, line);
  });
}

LogCapture::~LogCapture() { engine::setLogSink(previous_); }

int LogCapture::countContaining(std::string_view text) const {
  int count = 0;
  for (const std::string& line : lines_) count += line.find(text) != std::string::npos;
  return count;
}

void WidgetTest::TearDown() {
  // The base teardown still runs with the temporary root in place. A null folder_ means the root
  // was not changed, so there is nothing to restore.
  EngineTest::TearDown();
  if (folder_) engine::FileUtils::shared().setResourceRoot(previousRoot_);
}

void WidgetTest::useOwnResources() {
  folder_ = std::make_unique<engine::test::TempFolder>();
  // Saved before the root changes. A second call in the same test would save the first temporary
  // folder as the root to go back to.
  previousRoot_ = engine::FileUtils::shared().getResourceRoot();
  engine::FileUtils::shared().setResourceRoot(folder_->path());
}

void WidgetTest::write(const std::string& name, const std::string& text) const {
  const std::filesystem::path path = folder_->file(name);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

void WidgetTest::writeParticleFile(const std::string& name) const {
  write(name, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>20</real>
<key>duration</key><real>-1</real>
<key>particleLifespan</key><real>1</real>
<key>speed</key><real>30</real>
<key>startParticleSize</key><real>8</real>
<key>startColorRed</key><real>1</real><key>startColorAlpha</key><real>1</real>
</dict></plist>
)");
}

}  // namespace kz::test
