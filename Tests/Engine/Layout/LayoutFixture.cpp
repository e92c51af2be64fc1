#include "Tests/Engine/Layout/LayoutFixture.h"

#include <fstream>

#include <unistd.h>

#include "Engine/Core/Clock.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Scene/Director.h"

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

namespace {

void appendWord(std::string& out, uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(word >> shift));
}

uint32_t crc32(const std::string& bytes) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
  appendWord(out, uint32_t(data.size()));
  const std::string typed = type + data;
  out += typed;
  appendWord(out, crc32(typed));
}

// A PNG whose image data is stored in uncompressed deflate blocks: small pictures need no compressor.
std::string encodePng(int width, int height, Color4B color) {
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) rows += {char(color.r), char(color.g), char(color.b), char(color.a)};
  }
  std::string deflate = "\x78\x01";
  constexpr size_t kBlock = 65535;
  for (size_t at = 0; at < rows.size() || at == 0; at += kBlock) {
    const size_t length = std::min(kBlock, rows.size() - at);
    deflate.push_back(at + length >= rows.size() ? 1 : 0);
    deflate += {char(length & 0xff), char(length >> 8), char(~length & 0xff), char((~length >> 8) & 0xff)};
    deflate += rows.substr(at, length);
  }
  uint32_t a = 1, b = 0;
  for (unsigned char byte : rows) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  appendWord(deflate, (b << 16) | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  appendWord(header, uint32_t(width));
  appendWord(header, uint32_t(height));
  header += {8, 6, 0, 0, 0};  // 8 bits, RGBA
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", deflate);
  appendChunk(png, "IEND", "");
  return png;
}

}  // namespace

void LayoutTest::writePicture(const std::string& name, int width, int height, Color4B color) const {
  write(name, encodePng(width, height, color));
}

void LayoutTest::step(int frames) const {
  for (int i = 0; i < frames; ++i) Director::getInstance()->stepFrame(kFrame);
}

LogCapture::LogCapture() {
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
