// The loaders of the engine's classes take the properties a layout gives them.

#include <gtest/gtest.h>

#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/Loaders/SpriteLoader.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/ClippingRectNode.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/ParticleSystemQuad.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Layer.h"
#include "Tests/Engine/Layout/LayoutFixture.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// Each test writes its layout and pictures through LayoutTest, reads the layout back and casts the
// nodes it finds by tag, so a wrong class fails before its properties are checked.
class LoaderTest : public LayoutTest {
 protected:
  // Makes a new default library and reader for every call, so no setting passes from one read to
  // the next. The root path applies to the names inside the layout, not to `file`: with "ccb/UI/",
  // picture "panel.png" is the file written at "ccb/UI/panel.png", while the layout itself is
  // named by its whole path.
  Ref<Node> read(const std::string& file, const std::string& rootPath = "") {
    auto* reader = LayoutReader::create(NodeLoaderLibrary::createDefault());
    reader->setRootPath(rootPath);
    return reader->readNodeGraphFromFile(file);
  }
};

TEST_F(LoaderTest, PicturesFramesAndShapesTakeTheirProperties) {
  // The 30 by 20 size matters: it is what the sprite without a rect and the Scale9Sprite without a
  // size must report below.
  writePicture("ccb/UI/panel.png", 30, 20, {255, 0, 0, 255});
  write("ccb/UI/Panel.ccbi", R"(<layout>
    <LayerColor color="#102030" opacity="128" size="200,100" touchEnabled="true" touchPriority="-128">
      <Sprite tag="1" picture="panel.png" flipX="true" blend="additive" color="0,255,0"/>
      <Sprite tag="2" picture="panel.png" rect="0,0,10,5"/>
      <Scale9Sprite tag="3" picture="panel.png" insets="5,5,20,10" size="300,60"/>
      <Scale9Sprite tag="4" picture="panel.png"/>
      <ProgressTimer tag="5" picture="panel.png" type="bar" midpoint="0,0" barChangeRate="1,0" percentage="40"/>
      <ClippingRectNode tag="6" size="50,50" clipping="false"/>
      <LayerColor tag="7" color="#ff0000"/>
      <LayerColor tag="8"/>
    </LayerColor>
  </layout>)");
  Ref<Node> root = read("ccb/UI/Panel.ccbi", "ccb/UI/");
  ASSERT_TRUE(root);
  auto* layer = dynamic_cast<LayerColor*>(root.get());
  ASSERT_TRUE(layer);
  // The hex pairs are red, green and blue in that order; three different values would show a
  // swapped channel.
  EXPECT_EQ(layer->getColor(), (Color3B{0x10, 0x20, 0x30}));
  EXPECT_EQ(layer->getOpacity(), 128);
  EXPECT_EQ(layer->getContentSize(), Size(200, 100));
  EXPECT_TRUE(layer->isTouchEnabled());
  EXPECT_EQ(layer->getTouchPriority(), -128);

  auto* sprite = dynamic_cast<Sprite*>(root->getChildByTag(1));
  ASSERT_TRUE(sprite && sprite->getTexture());
  EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
  EXPECT_TRUE(sprite->isFlipX());
  EXPECT_EQ(sprite->getBlendFunc(), kBlendAdditive);
  EXPECT_EQ(sprite->getColor(), (Color3B{0, 255, 0}));
  // The rect cuts a 10 by 5 corner out of the 30 by 20 picture, so a loader that ignored it would
  // give the whole picture's size.
  EXPECT_EQ(static_cast<Sprite*>(root->getChildByTag(2))->getTextureRect(), Rect(0, 0, 10, 5));

  auto* panel = dynamic_cast<Scale9Sprite*>(root->getChildByTag(3));
  ASSERT_TRUE(panel && panel->getTexture());
  // The layout's size goes to the preferred size of a Scale9Sprite, and the insets to its cap rect
  // as x, y, width and height.
  EXPECT_EQ(panel->getPreferredSize(), Size(300, 60));
  EXPECT_EQ(panel->getCapInsets(), Rect(5, 5, 20, 10));
  EXPECT_EQ(root->getChildByTag(4)->getContentSize(), Size(30, 20));

  auto* bar = dynamic_cast<ProgressTimer*>(root->getChildByTag(5));
  // The timer draws its picture through an inner sprite, so the texture is looked for there.
  ASSERT_TRUE(bar && bar->getSprite() && bar->getSprite()->getTexture());
  EXPECT_EQ(bar->getType(), ProgressTimer::Type::kBar);
  EXPECT_EQ(bar->getPercentage(), 40);
  EXPECT_EQ(bar->getBarChangeRate(), Point(1, 0));

  auto* clip = dynamic_cast<ClippingRectNode*>(root->getChildByTag(6));
  ASSERT_TRUE(clip);
  EXPECT_FALSE(clip->isClippingEnabled());

  // Coloured by the layout: opaque; not coloured: clear.
  EXPECT_EQ(root->getChildByTag(7)->getOpacity(), 255);
  EXPECT_EQ(root->getChildByTag(8)->getOpacity(), 0);
}

TEST_F(LoaderTest, LabelsWrapTranslatedTextInTheirBox) {
  // The text is only a key, so what the label shows must come from the translator. The box fixes
  // the width at 200 and gives 0 for the height; only the width is held to a limit below.
  write("Label.ccbi", R"(<layout><Node>
    <LabelTTF tag="1" text="${UILong}" font="M PLUS" fontSize="24" dimensions="200,0" align="left"
              valign="center" color="#5a3a1e" strokeColor="#ffffff" strokeWidth="2"/>
  </Node></layout>)");
  // Lives on the stack and is handed to the reader by address, so it has to be declared in the
  // scope that does the reading. Text other than the key comes back unchanged.
  struct Japanese : TextTranslator {
    std::string translateString(const std::string& text) override {
      return text == "${UILong}"
                 ? "くだものをみっつならべるとけせます。よっつならべるととくべつなタイルになります。"
                 : text;
    }
  } translator;
  auto* reader = LayoutReader::create(NodeLoaderLibrary::createDefault());
  reader->setTranslator(&translator);
  Ref<Node> root = reader->readNodeGraphFromFile("Label.ccbi");
  ASSERT_TRUE(root);
  auto* label = dynamic_cast<LabelTTF*>(root->getChildByTag(1));
  ASSERT_TRUE(label);
  // Three bytes are one whole hiragana character in UTF-8; a shorter cut would split it and never
  // match.
  EXPECT_EQ(label->getString().substr(0, 3), "く");
  EXPECT_EQ(label->getFontSize(), 24);
  EXPECT_EQ(label->getDimensions(), Size(200, 0));
  EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::kLeft);
  EXPECT_EQ(label->getVerticalAlignment(), VerticalTextAlignment::kCenter);
  EXPECT_EQ(label->getColor(), (Color3B{0x5a, 0x3a, 0x1e}));
  EXPECT_TRUE(label->isStrokeEnabled());
  // Lays the text out now, so the line count and width below do not depend on whether the label
  // has done so by itself.
  label->updateTexture();
  // Forty characters at size 24 would take roughly 960 on one line, far more than the 200 allowed.
  EXPECT_GT(label->getLines().size(), 1u);
  EXPECT_LE(label->getContentSize().width, 200);
}

TEST_F(LoaderTest, AParticleSystemIsMadeFromItsFileAndPlacedByTheLayout) {
  writePicture("ccb/effect/spark.png", 8, 8, {255, 255, 255, 255});
  // The source position of 300,300 differs on purpose from the layout's 10,20, so the position
  // check shows which of them placed the node. The file names no blend either, which leaves the
  // layout as the source of the additive one.
  write("ccb/effect/fire.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><string>12</string>
  <key>duration</key><string>-1</string>
  <key>particleLifespan</key><string>1</string>
  <key>sourcePositionx</key><string>300</string>
  <key>sourcePositiony</key><string>300</string>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>)");
  write("ccb/effect/Burst.ccbi", R"(<layout><Node>
    <ParticleSystemQuad tag="1" particle="fire.plist" position="10,20" blend="additive"/>
  </Node></layout>)");
  Ref<Node> root = read("ccb/effect/Burst.ccbi", "ccb/effect/");
  ASSERT_TRUE(root);
  auto* system = dynamic_cast<ParticleSystemQuad*>(root->getChildByTag(1));
  ASSERT_TRUE(system);
  EXPECT_EQ(system->getTotalParticles(), 12u);
  EXPECT_TRUE(system->getTexture());
  EXPECT_EQ(system->getPosition(), Point(10, 20));
  EXPECT_EQ(system->getBlendFunc(), kBlendAdditive);
}

TEST_F(LoaderTest, AMissingPictureIsLoggedAndTheLayoutStillReads) {
  write("Missing.ccbi", R"(<layout><Node><Sprite tag="1" picture="nowhere.png"/></Node></layout>)");
  // Must exist before the read, since the message is logged during it. The count of 1 also rules
  // out a second report of the same picture.
  ExpectLogged missing("nowhere.png");
  Ref<Node> root = read("Missing.ccbi");
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->getChildByTag(1));
  EXPECT_EQ(missing.count(), 1);
}

TEST_F(LoaderTest, ALoaderWhoseNodeIsOfAnotherKindIsReported) {
  write("Wrong.ccbi", R"(<layout><Node><Sprite class="Odd" tag="1" flipX="true"/></Node></layout>)");
  auto* library = NodeLoaderLibrary::createDefault();
  // Pairs a Layer with the loader for sprites: the node is made without trouble, but the sprite
  // properties then meet a node that is not a Sprite.
  library->registerNodeLoader<LoaderOf<Layer, SpriteLoader>>("Odd");
  // The message starts with file and line; the whole layout is written on one line, hence 1.
  ExpectLogged wrong("Wrong.ccbi:1: Sprite class=Odd: the node made by the loader is not a Sprite");
  // With no Sprite to set it on, flipX is left untaken and gets a message of its own, while the
  // read still returns a root.
  ExpectLogged untaken("\"flipX\" is no property");
  Ref<Node> root = LayoutReader::create(library)->readNodeGraphFromFile("Wrong.ccbi");
  ASSERT_TRUE(root);
  EXPECT_EQ(wrong.count(), 1);
}

}  // namespace
}  // namespace engine::test
