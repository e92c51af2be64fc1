// One texture per file, uploaded once; frames from sheets; unreadable pictures and sheets name their file
// once and break nothing.

#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Files/FileUtils.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the next line reads it.
void writeText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Gives each test a folder named after it and makes that the resource root, so that short names
// like "apple.png" resolve there. The caches are single instances shared by the tests; with
// separate folders, equal file names in two tests are still different files.
class Caches : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = temporaryFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    FileUtils::shared().setResourceRoot(folder_.string());
  }
  std::filesystem::path folder_;
};

TEST_F(Caches, OneTexturePerFileUploadedOnlyWhenItChanges) {
  writePicture((folder_ / "apple.png").string(), quadrants());
  Texture2D* apple = TextureCache::getInstance()->addImage("apple.png");
  ASSERT_NE(apple, nullptr);
  // The short name and the full path lead to one file and must give one texture, not two copies.
  EXPECT_EQ(TextureCache::getInstance()->addImage((folder_ / "apple.png").string()), apple);
  EXPECT_EQ(TextureCache::getInstance()->textureForKey("apple.png"), apple);
  EXPECT_EQ(apple->getContentSize(), Size(40, 20));
  EXPECT_EQ(apple->uploads(), 0u);  // decoded, not yet on the GPU

  OffscreenRenderer offscreen;
  Sprite* sprite = Sprite::create("apple.png");
  ASSERT_NE(sprite, nullptr);
  sprite->setPosition(Point(100, 100));
  offscreen.draw(sprite);
  // The second draw finds the pixels on the GPU already, which keeps the upload count at 1.
  offscreen.draw(sprite);
  EXPECT_EQ(apple->uploads(), 1u);
  // A frame cut from the file by a rectangle shares its texture: the white bottom right quarter.
  Sprite* cut = Sprite::createWithSpriteFrame(SpriteFrame::create("apple.png", Rect(20, 10, 20, 10)));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->getTexture(), apple);
  cut->setPosition(Point(300, 300));
  // The cut is 20 x 10 around (300, 300), so it fills x 290 to 310 and y 295 to 305: 200 white
  // pixels, with no colour from the other quarters.
  EXPECT_EQ(offscreen.draw(cut).count(290, 295, 310, 305, kWhite), 200);
  EXPECT_EQ(apple->uploads(), 1u);
  EXPECT_EQ(offscreen.renderer().stats().textUploads, 0u);

  // This texture is made from pixels in memory, not from a file, and its upload is what
  // textUploads counts. The number covers one frame: 1 when first drawn, 0 when drawn again
  // unchanged.
  Texture2D* text = texture(solid(8, 8, kWhite));
  sprite->setTexture(text);
  offscreen.draw(sprite);
  EXPECT_EQ(offscreen.renderer().stats().textUploads, 1u);
  offscreen.draw(sprite);
  EXPECT_EQ(offscreen.renderer().stats().textUploads, 0u);
  Image blue = solid(8, 8, kBlue);
  // New pixels in the same texture object must reach the GPU at the next draw, which makes this
  // its second upload. The sprite needs no new texture for that.
  text->setPixels(std::move(blue.rgba), 8, 8);
  EXPECT_EQ(offscreen.draw(sprite).at(100, 100), kBlue);
  EXPECT_EQ(text->uploads(), 2u);

  TextureCache::getInstance()->removeTextureForKey("apple.png");
  EXPECT_EQ(TextureCache::getInstance()->textureForKey("apple.png"), nullptr);
}

TEST_F(Caches, MissingAndDamagedPicturesGiveNullAndOneLineEach) {
  writeText(folder_ / "damaged.png", "not a picture at all");
  // Both expectations stand before the first request and span both attempts. Each file is asked
  // for four times in all, through different calls, and may be reported once.
  ExpectLogged missing("missing\\.png");
  ExpectLogged damaged("damaged\\.png");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(TextureCache::getInstance()->addImage("missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("damaged.png"), nullptr);
    EXPECT_EQ(SpriteFrame::create("damaged.png", Rect(0, 0, 4, 4)), nullptr);
  }
  EXPECT_EQ(missing.count(), 1);
  EXPECT_EQ(damaged.count(), 1);
}

TEST_F(Caches, UnusedTexturesAreDropped) {
  writePicture((folder_ / "kept.png").string(), solid(4, 4, kRed));
  writePicture((folder_ / "dropped.png").string(), solid(4, 4, kRed));
  Ref<Texture2D> kept = TextureCache::getInstance()->addImage("kept.png");
  TextureCache::getInstance()->addImage("dropped.png");
  // Lets go of the references that the pool still holds from loading. Until then "dropped.png"
  // would count as used and survive the cleanup; "kept.png" is held by its Ref.
  AutoreleasePool::shared().drain();
  TextureCache::getInstance()->removeUnusedTextures();
  EXPECT_EQ(TextureCache::getInstance()->textureForKey("kept.png"), kept.get());
  EXPECT_EQ(TextureCache::getInstance()->textureForKey("dropped.png"), nullptr);
}

// Every way a texture of "pear.png" leaves the cache.
const struct {
  const char* how;
  void (*drop)(TextureCache*, Texture2D*);
} kDrops[] = {
    {"by key", [](TextureCache* c, Texture2D*) { c->removeTextureForKey("pear.png"); }},
    {"by texture", [](TextureCache* c, Texture2D* t) { c->removeTexture(t); }},
    {"unused", [](TextureCache* c, Texture2D*) { c->removeUnusedTextures(); }},
    {"all", [](TextureCache* c, Texture2D*) { c->removeAllTextures(); }},
};

// A name asked for again finds the texture of the file it names now: under the root it was asked under, and
// not one that has left the cache.
TEST_F(Caches, ANameAskedAgainFollowsTheRootAndTheCache) {
  // Two files share the name but differ in size, 4 x 4 against 6 x 2, so the content size tells
  // which one was loaded.
  const std::filesystem::path other = temporaryFolder("ANameAskedAgainFollowsTheRootAndTheCacheOther");
  writePicture((folder_ / "pear.png").string(), solid(4, 4, kRed));
  writePicture((other / "pear.png").string(), solid(6, 2, kBlue));
  TextureCache* cache = TextureCache::getInstance();
  Texture2D* here = cache->addImage("pear.png");
  ASSERT_NE(here, nullptr);
  EXPECT_EQ(cache->addImage("pear.png"), here);

  // The cache is not emptied when the root changes. A lookup that remembered just the short name
  // would answer with the texture of the old root.
  FileUtils::shared().setResourceRoot(other.string());
  Texture2D* there = cache->addImage("pear.png");
  ASSERT_NE(there, nullptr);
  EXPECT_NE(there, here);
  EXPECT_EQ(there->getContentSize(), Size(6, 2));
  FileUtils::shared().setResourceRoot(folder_.string());
  // The first texture stayed in the cache all the while, so going back gives the very same object
  // and not a reload.
  EXPECT_EQ(cache->addImage("pear.png"), here);

  for (const auto& drop : kDrops) {
    SCOPED_TRACE(drop.how);
    // Loads the picture again after the drop of the previous round, so that every way of dropping
    // starts with the texture in the cache.
    Texture2D* before = cache->addImage("pear.png");
    ASSERT_NE(before, nullptr);
    AutoreleasePool::shared().drain();
    drop.drop(cache, before);  // the cache held it alone: it is gone
    EXPECT_EQ(cache->textureForKey("pear.png"), nullptr);
    // The new texture is checked by size and key, not against the old pointer: that one is no
    // longer valid, and its address may be in use again.
    Texture2D* after = cache->addImage("pear.png");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getContentSize(), Size(4, 4));
    EXPECT_EQ(cache->textureForKey("pear.png"), after);
  }
}

// A ticket kept beside a name answers as the name would: under the root of the moment, never with a texture
// that has left the cache, and for a missing file with nothing, logged once.
TEST_F(Caches, ATicketAnswersAsItsNameWould) {
  const std::filesystem::path other = temporaryFolder("ATicketAnswersAsItsNameWouldOther");
  writePicture((folder_ / "pear.png").string(), solid(4, 4, kRed));
  writePicture((other / "pear.png").string(), solid(6, 2, kBlue));
  TextureCache* cache = TextureCache::getInstance();
  // One ticket is carried through the root changes and all the drops below, so an outdated answer
  // kept in it would come to light.
  TextureCache::Ticket ticket;
  Texture2D* here = cache->addImage("pear.png", ticket);
  ASSERT_NE(here, nullptr);
  EXPECT_EQ(cache->addImage("pear.png"), here);
  EXPECT_EQ(cache->addImage("pear.png", ticket), here);

  FileUtils::shared().setResourceRoot(other.string());
  // The ticket was last used for the 4 x 4 picture under the first root; a size of 6 x 2 shows
  // that it noticed the change.
  Texture2D* there = cache->addImage("pear.png", ticket);
  ASSERT_NE(there, nullptr);
  EXPECT_EQ(there->getContentSize(), Size(6, 2));
  FileUtils::shared().setResourceRoot(folder_.string());
  EXPECT_EQ(cache->addImage("pear.png", ticket), here);

  for (const auto& drop : kDrops) {
    SCOPED_TRACE(drop.how);
    Texture2D* before = cache->addImage("pear.png", ticket);
    ASSERT_NE(before, nullptr);
    AutoreleasePool::shared().drain();
    drop.drop(cache, before);
    // The ticket last answered with the texture just dropped, so it must notice that and load the
    // file again.
    Texture2D* after = cache->addImage("pear.png", ticket);
    ASSERT_NE(after, nullptr);
    // Loading by ticket also puts the texture back under its name, so both ways of asking agree
    // afterwards.
    EXPECT_EQ(cache->textureForKey("pear.png"), after);
    EXPECT_EQ(cache->addImage("pear.png"), after);
  }

  ExpectLogged missing("nowhere\\.png");
  // A ticket that has never found anything: the second request must give null again without a
  // second message.
  TextureCache::Ticket none;
  EXPECT_EQ(cache->addImage("nowhere.png", none), nullptr);
  EXPECT_EQ(cache->addImage("nowhere.png", none), nullptr);
  EXPECT_EQ(missing.count(), 1);
}

// 40 x 10: blue on the left half, then a quarter of green and a quarter of red.
Image sheetPicture() {
  return makeImage(40, 10, [](int x, int) { return x < 20 ? kBlue : x < 30 ? kGreen : kRed; });
}

// Rectangles are written with blanks as well as commas, and both must be read. The rectangle of
// "turned" gives its upright size, 10 x 20; being rotated, it takes up 20 x 10 in the picture,
// from x 20 to 40. The frame "trimmed" keeps the size it had before trimming in sourceSize.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>texture</key><string>pictures/fruit.png</string>
  <key>frames</key>
  <dict>
    <key>plain</key>
    <dict><key>rect</key><string>0 0 20 10</string></dict>
    <key>turned</key>
    <dict><key>rect</key><string>20,0,10,20</string><key>rotated</key><true/></dict>
    <key>trimmed</key>
    <dict>
      <key>rect</key><string>0 0 20 10</string>
      <key>offset</key><string>5 0</string>
      <key>sourceSize</key><string>40 10</string>
    </dict>
  </dict>
</dict>
</plist>
)";

TEST_F(Caches, SheetFramesCutRotateAndTrim) {
  // The sheet names its texture "pictures/fruit.png", which is found relative to the folder of the
  // sheet and not to the resource root.
  std::filesystem::create_directories(folder_ / "sheets" / "pictures");
  writePicture((folder_ / "sheets" / "pictures" / "fruit.png").string(), sheetPicture());
  writeText(folder_ / "sheets" / "fruit.plist", kSheet);
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("sheets/fruit.plist");
  ASSERT_NE(frames->spriteFrameByName("plain"), nullptr);
  EXPECT_EQ(frames->spriteFrameByName("plain")->getRect(), Rect(0, 0, 20, 10));
  EXPECT_EQ(frames->spriteFrameByName("no such frame"), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrameName("no such frame"), nullptr);

  OffscreenRenderer offscreen;
  Node* root = Node::create();
  // Stored a quarter turn clockwise: upright, its top half is the red quarter and its bottom the green.
  Sprite* turned = Sprite::createWithSpriteFrameName("turned");
  ASSERT_NE(turned, nullptr);
  // The size is that of the upright frame, not of the 20 x 10 area it fills in the sheet.
  EXPECT_EQ(turned->getContentSize(), Size(10, 20));
  turned->setPosition(Point(100, 100));
  root->addChild(turned);
  // Trimmed to 20 x 10 inside 40 x 10, 5 right of the middle: the picture covers 15..35 of the content.
  Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed");
  ASSERT_NE(trimmed, nullptr);
  EXPECT_EQ(trimmed->getContentSize(), Size(40, 10));
  trimmed->setPosition(Point(320, 480));
  root->addChild(trimmed);

  const Pixels frame = offscreen.draw(root);
  // The sprite covers x 95 to 105 and y 90 to 110 with y pointing up, so each half is 10 x 10, or
  // 100 pixels. A turn in the wrong direction would swap the two colours.
  EXPECT_EQ(frame.count(95, 100, 105, 110, kRed), 100);
  EXPECT_EQ(frame.count(95, 90, 105, 100, kGreen), 100);
  // Content 40 wide around x 320 begins at 300, so 15 to 35 of it become 315 to 335. The count
  // over the whole frame below shows that no blue landed elsewhere.
  EXPECT_EQ(frame.count(315, 475, 335, 485, kBlue), 200);
  EXPECT_EQ(frame.count(0, 0, 640, 960, kBlue), 200);

  EXPECT_TRUE(turned->isFrameDisplayed(frames->spriteFrameByName("turned")));
  // Another frame of the same sheet brings its own size and orientation: the sprite goes from 10 x
  // 20 to 20 x 10.
  turned->setDisplayFrame(frames->spriteFrameByName("plain"));
  EXPECT_EQ(turned->getContentSize(), Size(20, 10));
  EXPECT_FALSE(turned->isFrameDisplayed(frames->spriteFrameByName("turned")));
}

TEST_F(Caches, ADamagedSheetNamesItselfAndAddsNothing) {
  writePicture((folder_ / "broken.png").string(), sheetPicture());
  // Three kinds of damage: text that ends in the middle, a sheet without frames, and one bad
  // rectangle next to a good one.
  const struct {
    const char* file;
    const char* text;
  } sheets[] = {
      {"truncated.plist", "<plist><dict><key>frames</key><dict>"},
      {"no-frames.plist", "<plist><dict><key>texture</key><string>broken.png</string></dict></plist>"},
      {"bad-rect.plist",
       "<plist><dict><key>texture</key><string>broken.png</string><key>frames</key><dict>"
       "<key>good</key><dict><key>rect</key><string>0 0 4 4</string></dict>"
       "<key>bad</key><dict><key>rect</key><string>0 0 four</string></dict></dict></dict></plist>"},
  };
  for (const auto& sheet : sheets) {
    SCOPED_TRACE(sheet.file);
    writeText(folder_ / sheet.file, sheet.text);
    // Made anew for each sheet, so every file must be reported once under its own name.
    ExpectLogged named(sheet.file);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.file);
    EXPECT_EQ(named.count(), 1);
  }
  // The rectangle of "good" is valid, but a single bad frame rejects the whole sheet, so no part
  // of it may be left in the cache.
  EXPECT_EQ(SpriteFrameCache::getInstance()->spriteFrameByName("good"), nullptr);
}

}  // namespace
}  // namespace engine::test
