// Image paths by kind, the reward icons of skills and books, swapping a sprite's picture, and name colours.

#include <string>

#include <gtest/gtest.h>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

using ResourceUtilTest = engine::test::EngineTest;

// The folder is fixed by the method, and the name or number fills in the rest. The avatar lookup
// has two overloads: a string is appended to the picture root, while a number picks one of three
// set pictures, and 4 gives an empty string.
TEST_F(ResourceUtilTest, PathsByKind) {
  EXPECT_STREQ(ResourceUtil::getAvatarPath("Avatar/cat.png"), "Picture/PNG/Avatar/cat.png");
  EXPECT_STREQ(ResourceUtil::getAvatarPath(1), "Picture/PNG/Avatar/puss.png");
  EXPECT_STREQ(ResourceUtil::getAvatarPath(2), "Picture/PNG/Avatar/rabbit.png");
  EXPECT_STREQ(ResourceUtil::getAvatarPath(3), "Picture/PNG/Avatar/dog.png");
  EXPECT_STREQ(ResourceUtil::getAvatarPath(4), "");
  EXPECT_STREQ(ResourceUtil::getEntityPath("11.png"), "Picture/PNG/Entities/11.png");
  EXPECT_EQ(ResourceUtil::getEntityPathString("11.png")->getValue(), "Picture/PNG/Entities/11.png");
  // For these types the number itself names the file and the id 77 leaves no trace: type 200 gives
  // RewardIcons/200.png.
  for (int type : {1, 6, 200, 201}) {
    EXPECT_EQ(ResourceUtil::getRewardIconPath(type, 77),
              "Picture/PNG/UI/RewardIcons/" + std::to_string(type) + ".png");
  }
  // A type without an icon gives an empty string rather than null; EXPECT_STREQ tells the two
  // apart, so callers can rely on a readable pointer here.
  EXPECT_STREQ(ResourceUtil::getRewardIconPath(2, 500), "");
  EXPECT_STREQ(ResourceUtil::getRewardIconPath(5, 1), "");
  EXPECT_EQ(ResourceUtil::getShopItemIconPath(1), "Picture/PNG/UI/icon_MONEY.png");
  EXPECT_EQ(ResourceUtil::getShopItemIconPath(2), "Picture/PNG/UI/icon_crystal.png");
  EXPECT_EQ(ResourceUtil::getShopItemIconPath(3), "Picture/PNG/UI/nengliang1.png");
  EXPECT_EQ(ResourceUtil::getShopItemIconPath(0), "");
  // Costs have their own numbering, so the two lookups can't be swapped: 1 is the crystal here but
  // money among the items above.
  EXPECT_EQ(ResourceUtil::getShopCostIconPath(1), "Picture/PNG/UI/icon_crystal.png");
  EXPECT_EQ(ResourceUtil::getShopCostIconPath(2), "Picture/PNG/UI/icon_rmb.png");
  EXPECT_EQ(ResourceUtil::getShopCostIconPath(3), "Picture/PNG/UI/icon_crystal.png");
  EXPECT_EQ(ResourceUtil::getShopCostIconPath(4), "");
}

TEST_F(ResourceUtilTest, SkillsAndBooksShowTheirOwnPictures) {
  test::GameFiles files;
  // Rows are keyed by id, and Res holds a bare file name to which the lookup adds the folder.
  files.writeTable(DataTable::kSkill,
                   test::dict({{"11", test::row({{"Id", "11"}, {"Res", "skill_11.png"}})}}));
  files.writeTable(DataTable::kSkillBook,
                   test::dict({{"1", test::row({{"Id", "1"}, {"Res", "book_1.png"}})}}));
  EXPECT_STREQ(ResourceUtil::getRewardIconPath(4, 11), "");  // no skill model yet
  // From here on the lookup can reach the tables. They are written beforehand so that their rows
  // exist whenever the models read them.
  ModleFactory::shardModleFactory()->registerModle();
  // Skills (type 4) are looked up among the entity pictures and books (type 3) among the UI
  // pictures, so the same Res value would lead to different folders.
  EXPECT_STREQ(ResourceUtil::getRewardIconPath(4, 11), "Picture/PNG/Entities/skill_11.png");
  EXPECT_STREQ(ResourceUtil::getRewardIconPath(3, 1), "Picture/PNG/UI/book_1.png");
  // An id without a row ends like a missing model, with an empty string.
  EXPECT_STREQ(ResourceUtil::getRewardIconPath(4, 12), "");
}

TEST_F(ResourceUtilTest, ASpritesPictureIsReplacedWholeOrInItsOwnRectangle) {
  // The built pictures: the background (640 x 960) and the logo (600 x 440).
  engine::Sprite* whole = engine::Sprite::create("Picture/PNG/UI/BG.png");
  ASSERT_NE(whole, nullptr);
  ResourceUtil::replaceCCSprite(whole, "Picture/PNG/UI/logo.png");
  EXPECT_TRUE(whole->getTexture()->getPath().ends_with("logo.png"));
  // The rectangle follows the new picture. Had the old 640 x 960 stayed, it would reach past the
  // 600 x 440 logo.
  EXPECT_EQ(whole->getTextureRect(), engine::Rect(0, 0, 600, 440));

  engine::Sprite* kept = engine::Sprite::create("Picture/PNG/UI/BG.png");
  ResourceUtil::replaceCCSpriteKeepSize(kept, "Picture/PNG/UI/logo.png");
  EXPECT_TRUE(kept->getTexture()->getPath().ends_with("logo.png"));
  // Keeping the size means the rectangle isn't clamped either, although it is larger than the logo
  // in both directions.
  EXPECT_EQ(kept->getTextureRect(), engine::Rect(0, 0, 640, 960));

  // A picture that is not there changes nothing and is not reported.
  ResourceUtil::replaceCCSprite(kept, "Picture/PNG/UI/missing.png");
  // An empty path is treated like a missing picture: the sprite still shows the logo from the step
  // before.
  ResourceUtil::replaceCCSpriteKeepSize(kept, "");
  EXPECT_TRUE(kept->getTexture()->getPath().ends_with("logo.png"));
}

TEST_F(ResourceUtilTest, NameColoursByLevelThenRank) {
  constexpr engine::Color3B kWhite{255, 255, 255}, kGreen{0, 128, 0}, kBlue{0, 102, 255},
      kPurple{153, 51, 255}, kPink{255, 102, 153}, kMagenta{255, 0, 255}, kRed{255, 0, 0};
  // The second number decides first. With 9 as the first number, 3 and -4 give magenta, 4 and 100
  // give red, and 0 gives white. Above 100 the first number chooses: 101 with 4 is green, 150 with
  // 9 is pink.
  const std::tuple<int, int, engine::Color3B> cases[] = {
      {2, 150, kWhite},  {3, 150, kGreen}, {4, 101, kGreen}, {5, 150, kBlue},  {6, 150, kBlue},
      {8, 150, kPurple}, {9, 150, kPink},  {9, 0, kWhite},   {1, 1, kMagenta}, {9, 3, kMagenta},
      {9, -4, kMagenta}, {9, 4, kRed},     {9, 100, kRed},   {-1, 150, kWhite}};
  // One label serves all the cases, so a call that left the colour alone would show the previous
  // case's, such as pink where white is due.
  engine::LabelTTF* label = engine::LabelTTF::create("ちゃちゃ", "M PLUS 2", 24);
  for (const auto& [first, second, colour] : cases) {
    ResourceUtil::ShowNameColor(label, first, second);
    EXPECT_EQ(label->getColor(), colour) << first << " " << second;
  }
}

}  // namespace
}  // namespace kz
