#pragma once
// What the layout tests share: layouts written into a fresh resource folder, a running scene stepped by
// hand with drawing off, and a record of the callbacks that test classes receive.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Scene.h"

namespace engine::test {

class LayoutTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Writes a file under the resource folder, making its folders.
  void write(const std::string& name, const std::string& text) const;
  // Writes a picture of one colour, w x h pixels.
  void writePicture(const std::string& name, int width, int height, Color4B color) const;
  // Runs frames of kFrame each (the autorelease pool drains at the end of every frame).
  void step(int frames = 1) const;
  Scene* scene() const { return scene_.get(); }

 private:
  std::filesystem::path folder_;
  Ref<Scene> scene_;
};

// Every info line logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  int countContaining(std::string_view text) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  LogSink previous_;
  std::vector<std::string> lines_;
};

// The order in which test classes are called, one line per call.
std::vector<std::string>& events();

}  // namespace engine::test
