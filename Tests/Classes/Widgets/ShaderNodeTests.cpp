// The colour-key programs on pixels, and the layout nodes that choose them by their "shader" property.

#include <gtest/gtest.h>

#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/KZShaderManager.h"
#include "Classes/Widgets/ShaderNode.h"
#include "Classes/Widgets/ShaderSprite.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Render/Program.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Classes/Widgets/WidgetTest.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz::test {
namespace {

using engine::Color4B;
using engine::test::kBlack;
using engine::test::kWhite;

// Finds a program in the shared cache by its key. The tests compare these pointers to tell which
// program a node uses.
engine::Program* program(const char* key) { return engine::ProgramCache::getInstance()->programForKey(key); }

class ShaderNodeTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    useOwnResources();
    // Called only for its effect: the colour-key programs must be in the cache before a layout
    // names one or a test looks one up.
    KZShaderManager::sharedKZShaderManager();
  }

  // Writes a layout with the given key and reads it through the reader that the game's effects
  // use. Tags 1 to 3 are direct children and tag 4 is a grandchild, so a test can see how far the
  // key travels.
  engine::Node* readEffect(const std::string& shader) {
    write("ccb/effect/Keyed.ccbi", R"(<layout>
  <Node class="ShaderNode" tag="10">
    <custom name="shader" text=")" + shader +
                                       R"("/>
    <Sprite tag="1"/>
    <Sprite tag="2"/>
    <Sprite tag="3"><Sprite tag="4"/></Sprite>
  </Node>
</layout>
)");
    return AnimationHelper::createEffectPipeReader()->readNodeGraphFromFile("ccb/effect/Keyed.ccbi");
  }
};

TEST_F(ShaderNodeTest, TheKeyReachesEveryDirectChildButNotTheNodeOrAGrandchild) {
  engine::Node* root = readEffect(kShaderGreenPipe);
  ASSERT_NE(root, nullptr);
  engine::Program* green = program(kShaderGreenPipe);
  // Checked first, because a null program would equal that of children which were never given one,
  // and the loop below would pass for nothing.
  ASSERT_NE(green, nullptr);
  for (int tag : {1, 2, 3}) EXPECT_EQ(root->getChildByTag(tag)->getShaderProgram(), green) << tag;
  // Null means that no program was set on the node. The key stops one level down, so a nested
  // sprite needs a key of its own.
  EXPECT_EQ(root->getChildByTag(3)->getChildByTag(4)->getShaderProgram(), nullptr);
  EXPECT_EQ(root->getShaderProgram(), nullptr);
}

TEST_F(ShaderNodeTest, AnUnknownKeyIsLoggedForgottenAndChangesNothing) {
  LogCapture log;
  // Two complaints are expected: this one, that no node took the property, and the node's own,
  // counted below.
  engine::test::ExpectLogged refused("custom property \"shader\" is taken by nobody");
  engine::Node* root = readEffect("ShaderPurplePipe");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log.countContaining("ShaderNode::onAssignCCBCustomProperty:unkown property"), 1);
  EXPECT_EQ(dynamic_cast<ShaderNode*>(root)->getShaderName(), "");
  // The children stay without a program, just as if the layout had named no key.
  for (int tag : {1, 2, 3}) EXPECT_EQ(root->getChildByTag(tag)->getShaderProgram(), nullptr);
}

TEST_F(ShaderNodeTest, ASpriteWithoutAUsableKeyDrawsWithTheDefaultProgram) {
  write("ccb/effect/Sprites.ccbi", R"(<layout>
  <Node>
    <Sprite class="ShaderSprite" tag="1"/>
    <Sprite class="ShaderSprite" tag="2"><custom name="shader" text="ShaderBluePipe"/></Sprite>
  </Node>
</layout>
)");
  engine::Node* root =
      AnimationHelper::createEffectPipeReader()->readNodeGraphFromFile("ccb/effect/Sprites.ccbi");
  ASSERT_NE(root, nullptr);
  auto* plain = dynamic_cast<ShaderSprite*>(root->getChildByTag(1));
  ASSERT_NE(plain, nullptr);
  // Unlike the children of a ShaderNode, which may have none, a ShaderSprite without a key holds
  // the engine's default program.
  EXPECT_EQ(plain->getShaderProgram(), program(engine::ProgramCache::kPositionTextureColor));
  EXPECT_EQ(root->getChildByTag(2)->getShaderProgram(), program(kShaderBluePipe));
}

// One texel colour drawn with the program of key over an opaque background, and the pixel that
// should result.
struct KeyCase {
  const char* key;
  Color4B texel;
  Color4B background;
  // Worked out as texel times alpha plus what shows through, with alpha 1 minus the keyed channel
  // and that channel drawn as 0. Green 200 leaves alpha 55/255, about 0.216; over black, red 255
  // gives about 55 and blue 230 about 50. Such results round, so the test compares with near and
  // not for equality.
  Color4B drawn;
};

// Each key over a background: what shows through and what stays.
constexpr KeyCase kKeyCases[] = {
    {kShaderRedPipe, {255, 0, 0, 255}, kWhite, kWhite},    // pure red vanishes
    {kShaderRedPipe, kWhite, kBlack, kBlack},              // and so does white: no exception for red
    {kShaderRedPipe, kBlack, kWhite, kBlack},              // black stays opaque
    {kShaderGreenPipe, kWhite, kBlack, kWhite},            // g + a + b = 3.0: spared
    {kShaderGreenPipe, {0, 255, 0, 255}, kWhite, kWhite},  // pure green: alpha 0
    // Sum with alpha, not red: (255, 200, 230) sums to 2.686 with alpha and is keyed.
    {kShaderGreenPipe, {255, 200, 230, 255}, kBlack, {56, 0, 50, 255}},
    {kShaderBluePipe, kWhite, kBlack, kWhite},                        // near white: spared
    {kShaderBluePipe, {255, 255, 250, 255}, kBlack, {5, 5, 0, 255}},  // blue 0.98: alpha 0.02, blue 0
};

TEST(ColourKeys, EachKeyTurnsItsChannelIntoTransparency) {
  engine::test::OffscreenRenderer offscreen;
  // This test has no fixture, so it has to ask for the programs itself.
  KZShaderManager::sharedKZShaderManager();
  for (const KeyCase& test : kKeyCases) {
    engine::Sprite* background = engine::Sprite::createWithTexture(
        engine::test::texture(engine::test::solid(40, 40, test.background)));
    background->setPosition(engine::Point(100, 100));
    engine::Sprite* keyed =
        engine::Sprite::createWithTexture(engine::test::texture(engine::test::solid(20, 20, test.texel)));
    keyed->setShaderProgram(program(test.key));
    // In the background's own space, (20, 20) is the middle of its 40 by 40 picture. The keyed
    // sprite therefore covers 90 to 110 on the screen, and the pixel read at (100, 100) lies well
    // inside it.
    keyed->setPosition(engine::Point(20, 20));
    background->addChild(keyed);
    const engine::test::Pixels frame = offscreen.draw(background);
    EXPECT_PRED2(engine::test::near, frame.at(100, 100), test.drawn) << test.key;
  }
}

}  // namespace
}  // namespace kz::test
