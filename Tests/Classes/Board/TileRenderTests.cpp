// Tile pictures: a fruit's body and its kind's eyes, bodies from a sprite frame or a layout, and a piece with
// no resource.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Entities/FruitRenderComponent.h"
#include "Classes/Components/Entities/RenderComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/Backend/ImageFile.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"
#include "Tests/Classes/Board/BoardTest.h"

namespace kz {
namespace {

using engine::Point;

// Used for every byte of the pixels, so the pictures are plain white as well as opaque.
constexpr int kOpaque = 255;

// Puts the picture below the resource root, where the game looks up its own files, and makes the
// folders on the way. A failed save ends this helper only, and the test then goes on with the
// failure recorded.
void writePicture(const std::string& relative, int width, int height) {
  const std::filesystem::path path =
      std::filesystem::path(engine::FileUtils::shared().getResourceRoot()) / relative;
  std::filesystem::create_directories(path.parent_path());
  const engine::Image image{std::vector<uint8_t>(static_cast<size_t>(width * height * 4), kOpaque), width,
                            height};
  ASSERT_TRUE(engine::savePng(image, path.string()));
}

// Looks at direct children only, not at what hangs below them.
int childrenTagged(const engine::Node* node, int tag) {
  int count = 0;
  for (const engine::Node* child : node->getChildren()) count += child->getTag() == tag ? 1 : 0;
  return count;
}

class TileRender : public test::BoardTest {
 protected:
  // Covers each kind of resource: fruits 1 and 2 name a picture file, fruit 3 the name of a sprite
  // frame, fruit 4 has no "Res" at all, and wrap 7 names a layout whose root measures 80 x 90.
  void writeTables() override {
    files.writeTable(DataTable::kFruit, test::dict({{"1", test::row({{"Id", "1"}, {"Res", "1_A.png"}})},
                                                    {"2", test::row({{"Id", "2"}, {"Res", "2_A.png"}})},
                                                    {"3", test::row({{"Id", "3"}, {"Res", "apple_frame"}})},
                                                    {"4", test::row({{"Id", "4"}})}}));
    files.writeTable(DataTable::kWrap, test::dict({{"7", test::row({{"Id", "7"}, {"Res", "soil.ccbi"}})}}));
    files.writePackaged(
        "ccb/effect/soil.ccbi",
        R"(<layout><timeline name="Default Timeline" length="0.2"/><Node size="80,90"/></layout>)");
    writePicture("Picture/PNG/Entities/1_A.png", 75, 75);
    writePicture("Picture/PNG/Entities/2_A.png", 75, 75);
    writePicture("Picture/PNG/Eyes/2.png", 30, 20);
  }
};

TEST_F(TileRender, AFruitShowsItsPictureWithItsKindsEyes) {
  makeBoard();
  // Maps fruit 1 to the eyes picture 2. Fruit 2 has no entry and must get no eyes, even though a
  // picture of that number exists. It is set before draw, which creates the tiles.
  KZConfig::s_fruitsEye = {{1, 2}};
  draw("1 2 . . . . .");
  GameEntity* withEyes = board->tileAt(0, 0);
  auto* render = static_cast<FruitRenderComponent*>(withEyes->getComponent("RenderComponent"));
  ASSERT_NE(render->getBody(), nullptr);
  // The middle of the 75 x 75 picture, with the half cut off: 37.5 becomes 37. The eyes share this
  // point, so they sit centred on the body.
  EXPECT_EQ(render->getBody()->getPosition(), Point(37, 37));
  EXPECT_EQ(render->getBody()->getContentSize(), engine::Size(75, 75));
  ASSERT_EQ(childrenTagged(withEyes, FruitRenderComponent::kEyeTag), 1);
  EXPECT_EQ(withEyes->getChildByTag(FruitRenderComponent::kEyeTag)->getPosition(), Point(37, 37));
  EXPECT_EQ(withEyes->getChildByTag(FruitRenderComponent::kEyeTag)->getContentSize(), engine::Size(30, 20));

  // Building the body a second time has to replace the eyes, not lay another pair over them.
  render->createBody();
  EXPECT_EQ(childrenTagged(withEyes, FruitRenderComponent::kEyeTag), 1);

  EXPECT_EQ(childrenTagged(board->tileAt(1, 0), FruitRenderComponent::kEyeTag), 0);  // a kind without eyes
}

TEST_F(TileRender, BodiesComeFromASpriteFrameOrALayoutOrNothing) {
  auto* texture = engine::Texture2D::createWithPixels(std::vector<uint8_t>(20 * 10 * 4, kOpaque), 20, 10);
  auto* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 20, 10));
  // The name is the "Res" of fruit 3 letter for letter, and the frame has to be in the cache
  // before the fruit is drawn.
  engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "apple_frame");
  makeBoard();
  draw("3 W7 4 . . . .");

  auto* framed = static_cast<RenderComponent*>(board->tileAt(0, 0)->getComponent("RenderComponent"));
  ASSERT_NE(framed->getBody(), nullptr);
  EXPECT_TRUE(framed->getBody()->isFrameDisplayed(frame));

  GameEntity* wrap = board->tileAt(1, 0);
  // A layout gives no body sprite. Its root becomes the wrap's one child, and the wrap takes on
  // the root's size, so code using getBody has to expect null for such a piece.
  EXPECT_EQ(static_cast<RenderComponent*>(wrap->getComponent("RenderComponent"))->getBody(), nullptr);
  EXPECT_EQ(wrap->getContentSize(), engine::Size(80, 90));
  EXPECT_EQ(wrap->getChildrenCount(), 1u);

  EXPECT_EQ(board->tileAt(2, 0)->getChildrenCount(), 0u);  // a row without "Res"
  // The cache is shared by the whole process, so it is emptied to keep this frame from reaching
  // later tests.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

}  // namespace
}  // namespace kz
