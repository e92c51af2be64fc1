// The effect and pet layouts the game ships: every one reads cleanly with the reader the game uses for its
// folder (a logged assertion fails the test); the bursts and every board effect are drawn mid-play over the
// orchard and saved as pictures for a person to look at (under the system's temporary folder,
// "pomupiku-effects"); and every effect that something waits for ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Layout/AnimationManager.h"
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

class EffectLayouts : public PopupTest {
 protected:
  static std::filesystem::path pictureFolder() { return engine::test::pictureFolder("pomupiku-effects"); }
  // The orchard behind the effects, drawn bare.
  engine::test::Pixels drawOrchard(engine::test::OffscreenRenderer& offscreen) {
    engine::Sprite* orchard = engine::Sprite::create("Picture/PNG/UI/BG.png");
    orchard->setAnchorPoint(engine::Point(0, 0));
    scene()->addChild(orchard, -1);
    return offscreen.draw(scene());
  }
};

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
  const std::filesystem::path folder = pictureFolder();
  engine::test::OffscreenRenderer offscreen;
  const engine::test::Pixels bare = drawOrchard(offscreen);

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

// Counts the ends of the timelines it is told of.
class Ends : public engine::Object {
 public:
  void ended() { ++count; }
  int count = 0;
};

// The effects whose end the board waits for (a special effect, a skill's run, a wrap's or tile's burst): a
// timeline that loops would hold the board's soil or the skill for good.
constexpr const char* kEndingEffects[] = {"pkz_star_twinkle_effect",
                                          "pkz_fire_boom_effect",
                                          "pkz_laser_cross_effect_hard",
                                          "pkz_eddy_3cross_effect",
                                          "pkz_effect_81",
                                          "pkz_effect_103",
                                          "pkz_effect_114",
                                          "pkz_effect_73",
                                          "pkz_effect_72",
                                          "pkz_effect_141",
                                          "pkz_effect_151",
                                          "pkz_fire_fall_skill_effect",
                                          "pkz_effect_102",
                                          "pkz_berryanim",
                                          "PKZ_Effect_122",
                                          "pkz_coconutanim",
                                          "pkz_coconut_crush_effect",
                                          "pkz_effect_shizhong2",
                                          "PKZ_Effect_17_1",
                                          "PKZ_Effect_17_4",
                                          "PKZ_devil_skill_effect_1",
                                          "PKZ_Effect_18_1",
                                          "PKZ_Effect_18_7",
                                          "pkz_effect_68",
                                          "pkz_effect_hit_s",
                                          "3_a"};

TEST_F(EffectLayouts, EveryAwaitedEffectEndsOnBothTimelines) {
  for (const char* name : kEndingEffects) {
    for (const char* timeline : {AnimationHelper::kDefaultTimeline, "mainAnimate"}) {
      engine::Ref<Ends> ends = engine::Ref<Ends>::adopt(new Ends());
      engine::Node* node = AnimationHelper::createEffectNodeFromCCBIOfPipe2(
          std::string(name) + ".ccbi", nullptr, timeline, ends.get(), &Ends::ended);
      ASSERT_NE(node, nullptr) << name;
      scene()->addChild(node);
      runFor(1.0f);
      EXPECT_EQ(ends->count, 1) << name << " " << timeline;
      node->removeFromParentAndCleanup(true);
    }
  }
}

TEST_F(EffectLayouts, EveryBoardEffectShowsMidPlay) {
  const std::filesystem::path folder = pictureFolder();
  engine::test::OffscreenRenderer offscreen;
  const engine::test::Pixels bare = drawOrchard(offscreen);

  std::vector<std::string> names = layoutsIn(AnimationHelper::kEffectsFolder);
  constexpr int kColumns = 4, kRows = 5, kPerPage = kColumns * kRows;
  constexpr float kCellWidth = 160, kCellHeight = 192;
  for (size_t first = 0, page = 1; first < names.size(); first += kPerPage, ++page) {
    std::vector<engine::Ref<engine::Node>> shown;
    std::vector<engine::Point> places;
    for (size_t i = first; i < names.size() && i < first + kPerPage; ++i) {
      engine::Node* node = AnimationHelper::createEffectNodeFromCCBIOfPipe2(names[i], nullptr, "mainAnimate");
      ASSERT_NE(node, nullptr) << names[i];
      const int cell = static_cast<int>(i - first);
      const engine::Point at{(cell % kColumns + 0.5f) * kCellWidth,
                             960 - (cell / kColumns + 0.5f) * kCellHeight};
      node->setPosition(at);
      node->setScale(0.5f);
      scene()->addChild(node);
      shown.emplace_back(node);
      places.push_back(at);
    }
    runFor(0.12f);
    const engine::test::Pixels frame = offscreen.draw(scene());
    engine::test::writePicture((folder / ("effects-" + std::to_string(page) + ".png")).string(),
                               frame.image());
    for (size_t i = 0; i < shown.size(); ++i) {
      // Something of the effect shows in its cell (not always at its very centre).
      const engine::Point at = places[i];
      bool changed = false;
      for (int dy = -94; dy <= 94 && !changed; dy += 4) {
        for (int dx = -78; dx <= 78 && !changed; dx += 4) {
          changed = frame.at(int(at.x) + dx, int(at.y) + dy) != bare.at(int(at.x) + dx, int(at.y) + dy);
        }
      }
      EXPECT_TRUE(changed) << names[first + i];
      shown[i]->removeFromParentAndCleanup(true);
    }
  }
}

// The blink of each pet's standing loop lies over its own eyes: the picture changes around the eyes while
// the eyes are shut, and nowhere far from them.
TEST_F(EffectLayouts, EachPetBlinksOverItsOwnEyes) {
  engine::test::OffscreenRenderer offscreen;
  drawOrchard(offscreen);
  constexpr float kOpen = 1.0f, kShut = 1.65f;
  const engine::Point at{320, 480};
  for (const char* file : {"pet1_stay.ccbi", "pet2_stay.ccbi", "pet3_stay.ccbi"}) {
    SCOPED_TRACE(file);
    engine::Node* pet = AnimationHelper::createAnimationReader()->readNodeGraphFromFile(
        std::string(AnimationHelper::kPetsFolder) + file, nullptr);
    ASSERT_NE(pet, nullptr);
    auto* timelines = dynamic_cast<engine::AnimationManager*>(pet->getUserObject());
    ASSERT_NE(timelines, nullptr);
    pet->setPosition(at);
    scene()->addChild(pet);
    timelines->runAnimationsForSequenceNamed(AnimationHelper::kDefaultTimeline);
    runFor(kOpen);
    const engine::test::Pixels open = offscreen.draw(scene());
    runFor(kShut - kOpen);
    const engine::test::Pixels shut = offscreen.draw(scene());
    engine::test::writePicture((pictureFolder() / (std::string("blink_") + file + ".png")).string(),
                               shut.image());
    // The face is drawn centred on the pet's point (the picture is 120 x 120, its eyes half way
    // down it); it breathes, so its rim moves too, but nothing outside it changes.
    const int faceX = int(at.x), faceY = int(at.y);
    int nearEyes = 0, farAway = 0;
    for (int y = 0; y < shut.height(); y += 2) {
      for (int x = 0; x < shut.width(); x += 2) {
        if (shut.at(x, y) == open.at(x, y)) continue;
        if (std::abs(x - faceX) < 30 && std::abs(y - faceY) < 16) ++nearEyes;
        if (std::abs(x - faceX) > 66 || std::abs(y - faceY) > 70) ++farAway;
      }
    }
    EXPECT_GT(nearEyes, 10);
    EXPECT_EQ(farAway, 0);
    pet->removeFromParentAndCleanup(true);
  }
}

}  // namespace
}  // namespace kz::test
