// The last frame can be saved as a picture, at the size it was shown and opaque.

#include <gtest/gtest.h>

#include "Engine/Render/Backend/ImageFile.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

TEST(Screenshot, SavesTheLastFrameAsAnOpaquePicture) {
  const auto folder = temporaryFolder("screenshot");
  const std::string path = (folder / "frame.png").string();
  OffscreenRenderer offscreen(320, 480);  // half the design size: the picture is 320 x 480
  EXPECT_FALSE(captureScreen(path));      // nothing drawn yet

  Sprite* sprite = Sprite::createWithTexture(texture(solid(64, 96, Color4B{255, 0, 0, 128})));
  sprite->setAnchorPoint(Point(0, 0));
  offscreen.draw(sprite);
  ASSERT_TRUE(captureScreen(path));
  const std::optional<Image> saved = decodeImageFile(path);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 320);
  EXPECT_EQ(saved->height, 480);
  const Pixels pixels(*saved);
  EXPECT_PRED2(near, pixels.at(10, 10), (Color4B{128, 0, 0, 255}));  // half red over black, at half scale
  EXPECT_EQ(pixels.at(40, 10), kBlack);
  EXPECT_EQ(pixels.at(10, 60), kBlack);

  EXPECT_FALSE(captureScreen((folder / "no such folder" / "frame.png").string()));
}

}  // namespace
}  // namespace engine::test
