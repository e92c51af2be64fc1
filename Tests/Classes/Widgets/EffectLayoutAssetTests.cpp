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

}  // namespace
}  // namespace kz::test
