// The effect and pet layouts the game ships: every one reads cleanly with the reader the game uses for its
// folder (a logged assertion fails the test), and six bursts are drawn mid-play over the orchard and saved as
// pictures for a person to look at (under the system's temporary folder, "pomupiku-effects").

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Classes/Widgets/PopupTest.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz::test {
namespace {

std::vector<std::string> layoutsIn(const std::string& folder) {
  std::vector<std::string> names;
  const std::filesystem::path root = engine::FileUtils::shared().getResourceRoot();
  for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
    if (entry.path().extension() == ".ccbi") names.push_back(entry.path().filename().string());
  }
  return names;
}

using EffectLayouts = PopupTest;

TEST_F(EffectLayouts, EveryEffectAndPetLayoutReads) {
  int read = 0;
  for (const char* folder : {AnimationHelper::kEffectsFolder, AnimationHelper::kPetsFolder}) {
    for (const std::string& name : layoutsIn(folder)) {
      engine::LayoutReader* reader = folder == AnimationHelper::kPetsFolder
                                         ? AnimationHelper::createAnimationReader()
                                         : AnimationHelper::createEffectPipeReader();
      engine::Node* node = reader->readNodeGraphFromFile(std::string(folder) + name, nullptr);
      EXPECT_NE(node, nullptr) << folder << name;
      ++read;
    }
  }
  // Eight fruit bursts, five wrap bursts and thirteen animations for each of the three pets at least.
  EXPECT_GE(read, 8 + 5 + 13 * 3);
}

TEST_F(EffectLayouts, BurstsDrawMidPlay) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pomupiku-effects";
  std::filesystem::create_directories(folder);
  engine::Sprite* orchard = engine::Sprite::create("Picture/PNG/UI/BG.png");
  orchard->setAnchorPoint(engine::Point(0, 0));
  scene()->addChild(orchard, -1);
  engine::test::OffscreenRenderer offscreen;
  const engine::test::Pixels bare = offscreen.draw(scene());

  struct Shown {
    const char* file;
    engine::Point at;
  };
  const Shown effects[] = {{"fruit_burst_1.ccbi", {120, 600}},  {"fruit_burst_4.ccbi", {320, 600}},
                           {"fruit_burst_8.ccbi", {520, 600}},  {"wrap_burst_100.ccbi", {120, 400}},
                           {"wrap_burst_102.ccbi", {320, 400}}, {"wrap_burst_103.ccbi", {520, 400}}};
  for (const Shown& shown : effects) {
    engine::Node* node = AnimationHelper::createEffectNodeFromCCBIOfPipe2(shown.file, nullptr, "mainAnimate");
    ASSERT_NE(node, nullptr) << shown.file;
    node->setPosition(shown.at);
    scene()->addChild(node);
  }
  runFor(0.15f);
  const engine::test::Pixels bursts = offscreen.draw(scene());
  engine::test::writePicture((folder / "bursts.png").string(), bursts.image());
  for (const Shown& shown : effects) {
    EXPECT_NE(bursts.at(int(shown.at.x), int(shown.at.y)), bare.at(int(shown.at.x), int(shown.at.y)))
        << shown.file;
  }
}

}  // namespace
}  // namespace kz::test
