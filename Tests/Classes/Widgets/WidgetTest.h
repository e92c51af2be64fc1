#pragma once
// What the widget tests share: the engine's stepped fixture, an optional fresh resource folder for files a
// test writes (otherwise the game's built resources), and a record of the info lines logged.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz::test {

// Every line logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  int countContaining(std::string_view text) const;

 private:
  engine::LogSink previous_;
  std::vector<std::string> lines_;
};

class WidgetTest : public engine::test::EngineTest {
 protected:
  void TearDown() override;

  // From now on the resource root is a fresh folder (restored after the test).
  void useOwnResources();
  // Writes a file under that folder, making its folders.
  void write(const std::string& name, const std::string& text) const;
  // A particle file that emits steadily without end.
  void writeParticleFile(const std::string& name) const;

 private:
  std::unique_ptr<engine::test::TempFolder> folder_;
  std::string previousRoot_;
};

}  // namespace kz::test
