// Programs build on first use with the standard attributes bound by name; a broken one says why once and
// draws nothing.

#include <gtest/gtest.h>

#include "Engine/Render/Program.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// A key on red: the more red, the more transparent, and red itself removed.
constexpr const char* kRedKey = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  texel.a = 1.0 - texel.r;
  texel.r = 0.0;
  gl_FragColor = v_fragmentColor * texel;
}
)";

constexpr const char* kBroken = "void main() { gl_FragColor = undefined_name; }";

Program* program(const char* fragment) {
  // The standard vertex stage: the model-view-projection matrix and the three attributes.
  const std::string vertex =
      ProgramCache::getInstance()->programForKey(ProgramCache::kPositionTextureColor)->vertexSource();
  auto* program = new Program();
  program->initWithVertexShaderByteArray(vertex.c_str(), fragment);
  // The attributes in the order the game binds them, deliberately not the standard one.
  program->addAttribute(Program::kAttributeNameTexCoord, Program::kAttribTexCoord);
  program->addAttribute(Program::kAttributeNamePosition, Program::kAttribPosition);
  program->addAttribute(Program::kAttributeNameColor, Program::kAttribColor);
  program->link();
  program->updateUniforms();
  program->autorelease();
  return program;
}

TEST(Program, MadeWithoutAContextBuildsOnFirstUseAndDrawsThroughTheCache) {
  // Made and filed before any context exists, as the game does at start-up.
  ProgramCache::getInstance()->addProgram(program(kRedKey), "RedKey");
  ASSERT_NE(ProgramCache::getInstance()->programForKey("RedKey"), nullptr);
  EXPECT_EQ(ProgramCache::getInstance()->programForKey("no such key"), nullptr);

  OffscreenRenderer offscreen;
  // Red over white: pure red vanishes; (0, 128, 255) stays opaque without its red.
  Sprite* keyed = Sprite::createWithTexture(texture(makeImage(20, 10, [](int x, int) {
    return x < 10 ? kRed : Color4B{64, 128, 255, 255};
  })));
  keyed->setShaderProgram(ProgramCache::getInstance()->programForKey("RedKey"));
  keyed->setPosition(Point(100, 100));
  Sprite* background = Sprite::createWithTexture(texture(solid(40, 40, kWhite)));
  background->setPosition(Point(100, 100));
  background->addChild(keyed);
  keyed->setPosition(Point(20, 20));
  const Pixels frame = offscreen.draw(background);
  EXPECT_PRED2(near, frame.at(95, 100), kWhite);
  // Alpha 1 - 64/255 of (0, 128, 255) over white.
  EXPECT_PRED2(near, frame.at(105, 100), (Color4B{64, 160, 255, 255}));
}

TEST(Program, ABrokenProgramLogsItsInfoLogOnceAndDrawsNothing) {
  OffscreenRenderer offscreen;
  ExpectLogged broken("Program: cannot build: fragment shader");
  Program* bad = program(kBroken);
  EXPECT_FALSE(bad->use());
  Sprite* sprite = Sprite::createWithTexture(texture(solid(20, 20, kWhite)));
  sprite->setShaderProgram(bad);
  sprite->setPosition(Point(100, 100));
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(offscreen.draw(sprite).count(0, 0, 640, 960, kBlack), 640 * 960);
  }
  EXPECT_FALSE(bad->link());
  EXPECT_EQ(broken.count(), 1);
}

}  // namespace
}  // namespace engine::test
