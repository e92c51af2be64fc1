// Finding a layout's pictures ahead of reading it, and decoding them into the texture cache.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Layout/LayoutPictures.h"
#include "Engine/Render/Texture2D.h"
#include "Tests/Engine/Layout/LayoutFixture.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class LayoutPicturesTest : public LayoutTest {};

// The style file's picture comes first, then the rest in document order. glow.png is named by the
// sprite and by a key, and Sub.ccbi is included twice, yet both pictures are listed once. The
// particle file names spark.png relative to itself, so it is listed as fx/spark.png. The label's
// text has a dot in it but is no picture.
TEST_F(LayoutPicturesTest, NamesThePicturesOfNodesKeysStylesSubLayoutsAndParticleFilesOnceEach) {
  write("parts/Styles.xml", R"(<styles><style name="framed" picture="frame.png"/></styles>)");
  write("Sub.ccbi", R"(<layout><Sprite picture="sub.png"/></layout>)");
  Dictionary* particle = Dictionary::create();
  particle->setObject(String::create("spark.png"), "textureFileName");
  writePicture("fx/spark.png", 2, 2, {255, 255, 255, 255});
  ASSERT_TRUE(PropertyList::writeToFile(particle, FileUtils::shared().fullPathForFilename("fx/Spark.plist")));
  write("Effect.ccbi", R"(<layout styles="parts/Styles.xml">
    <timeline name="Play" length="1"/>
    <Node>
      <Sprite picture="glow.png" tag="1">
        <animate timeline="Play" property="picture">
          <key time="0" value="glow.png"/>
          <key time="0.5" value="flash.png"/>
        </animate>
      </Sprite>
      <Sprite style="framed"/>
      <Include file="Sub.ccbi" position="10,10"/>
      <Include file="Sub.ccbi"/>
      <ParticleSystemQuad particle="fx/Spark.plist"/>
      <LabelTTF string="not.a.picture"/>
    </Node>
  </layout>)");
  EXPECT_THAT(layout::picturesOf("Effect.ccbi"),
              ElementsAre("frame.png", "glow.png", "flash.png", "sub.png", "fx/spark.png"));
  // An absent layout gives an empty list and a log line naming the file.
  const ExpectLogged missing("Missing.ccbi");
  EXPECT_TRUE(layout::picturesOf("Missing.ccbi").empty());
}

TEST_F(LayoutPicturesTest, DecodesThePicturesOfEveryLayoutInAFolderAndHoldsThemThroughAPurge) {
  writePicture("pictures/a.png", 4, 4, {255, 0, 0, 255});
  writePicture("pictures/b.png", 4, 4, {0, 255, 0, 255});
  write("effects/One.ccbi", R"(<layout><Sprite picture="pictures/a.png"/></layout>)");
  // A picture the package lacks is left for whatever shows it to report: decoding ahead says nothing.
  write("effects/Two.ccbi", R"(<layout><Node><Sprite picture="pictures/b.png"/>
    <Sprite picture="pictures/gone.png"/><ParticleSystemQuad particle="fx/Gone.plist"/></Node></layout>)");
  // Holds what looks like a picture attribute but is not a layout file, so c.png must not be
  // looked for.
  write("effects/notes.txt", R"(picture="pictures/c.png")");
  TextureCache& cache = *TextureCache::getInstance();
  // Null here shows that the textures found below come from this call and not from an earlier
  // test.
  EXPECT_EQ(cache.textureForKey("pictures/a.png"), nullptr);
  const layout::Pictures held = layout::decodePicturesOfLayoutsIn("effects/");
  EXPECT_EQ(held.size(), 2u);
  // Only the references in `held` keep the two textures in use at this point, so `held` has to
  // outlive the purge.
  cache.removeUnusedTextures();
  EXPECT_NE(cache.textureForKey("pictures/a.png"), nullptr);
  EXPECT_NE(cache.textureForKey("pictures/b.png"), nullptr);
}

TEST_F(LayoutPicturesTest, DecodesEveryPictureFileOfAFolder) {
  writePicture("pieces/1.png", 2, 2, {255, 0, 0, 255});
  writePicture("pieces/2.png", 2, 2, {0, 0, 255, 255});
  write("pieces/list.plist", "<plist/>");
  // Three files are in the folder and two pictures come back, because list.plist is passed over.
  // The checks on held[0] and held[1] also fix the order, 1.png before 2.png, and show that the
  // cache holds the very same textures.
  const layout::Pictures held = layout::decodePicturesIn("pieces/");
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].get(), TextureCache::getInstance()->textureForKey("pieces/1.png"));
  EXPECT_EQ(held[1].get(), TextureCache::getInstance()->textureForKey("pieces/2.png"));
}

}  // namespace
}  // namespace engine::test
