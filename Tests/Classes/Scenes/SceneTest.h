#pragma once
// What the scene tests share: the stepped engine fixture over a fresh package (every data table empty) that
// also holds the built pictures and layouts the scenes read, the models made from it, a journal of what
// the scenes do, and a player's tap through the real touch dispatch.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Modles/ModleFactory.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz::test {

class SceneTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    built_ = engine::FileUtils::shared().getResourceRoot();
    files_ = std::make_unique<GameFiles>();
    for (const char* picture :
         {"Picture/PNG/UI/BG.png", "Picture/PNG/UI/BlackBG.png", "Picture/PNG/UI/logo.png",
          "Picture/PNG/UI/LoadingSleep.png", "ccb/sfx/animation_loading_sleep.ccbi"}) {
      copyBuilt(picture);
    }
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    files_.reset();
  }

  // A file of the game's built resources, copied into the test's package.
  void copyBuilt(const std::string& relative) {
    const std::filesystem::path from = std::filesystem::path(built_) / relative;
    const std::filesystem::path to = engine::FileUtils::shared().getResourceRoot() + "/" + relative;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  }
  GameFiles& files() { return *files_; }
  void makeModles() { ModleFactory::shardModleFactory()->registerModle(); }

  // A finger down and up at the middle of the node, through the real touch dispatch, as a player taps;
  // `meanwhile` happens while the finger is down.
  void tap(engine::Node* node, const std::function<void()>& meanwhile = {}) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    const engine::Point at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(nextTouch_, at);
    step();
    if (meanwhile) meanwhile();
    step();
    touches->touchEnded(nextTouch_++, at);
    step();
  }

 private:
  std::string built_;
  std::unique_ptr<GameFiles> files_;
  int nextTouch_ = 1;
};

}  // namespace kz::test
