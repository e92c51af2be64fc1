#pragma once
// What the lobby screen tests share: the scene fixture with every built layout and picture in the package,
// the models made, stand-ins for the scenes that other parts of the game provide (each records its name
// when asked for), and a picture of the running scene written for a person to look at.

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Tests/Classes/Scenes/SceneTest.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz::test {

class StandInScene : public ScreenScene {
 public:
  StandInScene() : ScreenScene("StandInScene") {}
};

class LobbyScreenTest : public SceneTest {
 protected:
  void SetUp() override {
    built_ = engine::FileUtils::shared().getResourceRoot();
    SceneTest::SetUp();
    for (const char* folder : {"ccb", "Picture"}) copyFolder(folder);
    makeModles();
  }
  void TearDown() override {
    SceneTable::shared().restore();
    SceneTest::TearDown();
  }
  // The named scenes become stand-ins that record being asked for.
  void standIn(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      SceneTable::shared().replace(name, [this, name](int state) -> BaseScene* {
        asked.push_back(std::string(name) + ":" + std::to_string(state));
        return ScreenScene::create<StandInScene>();
      });
    }
  }
  void copyFolder(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built_ + "/" + folder)) {
      if (entry.is_regular_file()) copyBuilt(std::filesystem::relative(entry.path(), built_).string());
    }
  }
  // The running scene's name, empty when it is not a screen scene.
  std::string sceneName() {
    auto* screen = dynamic_cast<ScreenScene*>(scene());
    return screen ? screen->getName() : "";
  }
  UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }
  void writeScreenshot(engine::test::OffscreenRenderer& offscreen, const std::string& name) {
    const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-lobby");
    engine::test::writePicture((folder / name).string(), offscreen.draw(scene()).image());
  }

  std::vector<std::string> asked;

 private:
  std::string built_;
};

}  // namespace kz::test
