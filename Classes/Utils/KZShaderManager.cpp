/*
 * Builds three colour-key programs from one shared vertex source and three fragment sources, and
 * files each in the engine's program cache under its key. The first request for the shared manager
 * runs init, which runs loadDefaults, so the programs are added to the cache by the time that call
 * returns. Each program is initialised from its sources, has its attributes bound, is linked and
 * only then cached. A second set of sources is handed out as plain text and takes no part in this
 * loading.
 */
#include "Classes/Utils/KZShaderManager.h"

#include "Engine/Render/Program.h"

namespace kz {
namespace {

// The varyings here must keep the names and types that the key fragments declare, or the programs
// will not link. The vertex colour is passed through so that a tint or fade on the node reaches
// the output.
constexpr const char* kPipeVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
#endif
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
}
)";

// Each key program: t is the texel, the output the vertex colour times t after the change.
#define KZ_PIPE_FRAGMENT(change)                          \
  "#ifdef GL_ES\n"                                        \
  "precision lowp float;\n"                               \
  "#endif\n"                                              \
  "varying vec4 v_fragmentColor;\n"                       \
  "varying vec2 v_texCoord;\n"                            \
  "uniform sampler2D u_texture;\n"                        \
  "void main() {\n"                                       \
  "  vec4 t = texture2D(u_texture, v_texCoord);\n" change \
  "  gl_FragColor = v_fragmentColor * t;\n"               \
  "}\n"

// Red has no exception: pure red and white both vanish, black stays.
constexpr const char* kRedPipeFragment = KZ_PIPE_FRAGMENT("  t.a = 1.0 - t.r;\n  t.r = 0.0;\n");
// Green spares texels whose green, blue and alpha sum past 2.7 (alpha, not red, is in the sum).
constexpr const char* kGreenPipeFragment =
    KZ_PIPE_FRAGMENT("  if (t.g + t.a + t.b <= 2.7) {\n    t.a = 1.0 - t.g;\n    t.g = 0.0;\n  }\n");
// Blue spares near-white texels.
constexpr const char* kBluePipeFragment = KZ_PIPE_FRAGMENT(
    "  if (!(t.b > 0.99 && t.r > 0.99 && t.g > 0.99)) {\n    t.a = 1.0 - t.b;\n    t.b = 0.0;\n  }\n");

// The older set: no vertex colour, and the key channels only below a light sum.
#define KZ_OLD_FRAGMENT(change)                           \
  "#ifdef GL_ES\n"                                        \
  "precision lowp float;\n"                               \
  "#endif\n"                                              \
  "varying vec2 v_texCoord;\n"                            \
  "uniform sampler2D u_texture;\n"                        \
  "void main() {\n"                                       \
  "  vec4 t = texture2D(u_texture, v_texCoord);\n" change \
  "  gl_FragColor = t;\n"                                 \
  "}\n"

// Alpha is taken from the key channel before that channel is cleared; in the other order it would
// come out as 1 everywhere. A texel of (0.25, 0.5, 0.5) sums to 1.25 and becomes (0, 0.5, 0.5)
// with alpha 0.75, while white sums to 3 and is left as it is.
constexpr const char* kOldRedFragment =
    KZ_OLD_FRAGMENT("  if (t.r + t.g + t.b < 2.5) {\n    t.a = 1.0 - t.r;\n    t.r = 0.0;\n  }\n");
// The same light-sum test on red, green and blue, unlike the newer green key, whose sum takes
// alpha in place of red.
constexpr const char* kOldGreenFragment =
    KZ_OLD_FRAGMENT("  if (t.r + t.g + t.b < 2.5) {\n    t.a = 1.0 - t.g;\n    t.g = 0.0;\n  }\n");
// Only a texel with all three channels at exactly zero turns transparent; the darkest grey above
// that keeps its alpha.
constexpr const char* kOldBlackFragment =
    KZ_OLD_FRAGMENT("  if (t.r + t.g + t.b == 0.0) {\n    t.a = 0.0;\n  }\n");

// Has no colour attribute, to match the older fragments, which read no vertex colour. The depth of
// the incoming position is dropped: z is set to 0 and w to 1.
constexpr const char* kOldVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * vec4(a_position.x, a_position.y, 0.0, 1.0);
  v_texCoord = a_texCoord;
}
)";

#undef KZ_PIPE_FRAGMENT
#undef KZ_OLD_FRAGMENT

}  // namespace

KZShaderManager* KZShaderManager::sharedKZShaderManager() {
  // The static is initialised once, and the lambda runs init before the pointer is stored, so no
  // caller gets a manager without its programs.
  static KZShaderManager* manager = [] {
    auto* made = new KZShaderManager();
    made->init();
    return made;
  }();
  return manager;
}

bool KZShaderManager::init() {
  loadDefaults();
  return true;
}

void KZShaderManager::loadDefaults() {
  addTextureColorShaderToShaderCache(kPipeVertex, kRedPipeFragment, kShaderRedPipe);
  addTextureColorShaderToShaderCache(kPipeVertex, kGreenPipeFragment, kShaderGreenPipe);
  addTextureColorShaderToShaderCache(kPipeVertex, kBluePipeFragment, kShaderBluePipe);
}

void KZShaderManager::addTextureColorShaderToShaderCache(const char* vertexSource, const char* fragmentSource,
                                                         const std::string& key) {
  // adopt takes over the reference that new creates, so this function's share ends with the scope
  // and the cache's hold keeps the program alive.
  auto program = engine::Ref<engine::Program>::adopt(new engine::Program());
  program->initWithVertexShaderByteArray(vertexSource, fragmentSource);
  setTextureColorProgramAttribute(program);
  engine::ProgramCache::getInstance()->addProgram(program, key);
}

// The order matters: attribute locations take effect only at the next link, and uniform locations
// exist only once the program is linked.
void KZShaderManager::setTextureColorProgramAttribute(engine::Program* program) {
  program->addAttribute(engine::Program::kAttributeNamePosition, engine::Program::kAttribPosition);
  program->addAttribute(engine::Program::kAttributeNameColor, engine::Program::kAttribColor);
  program->addAttribute(engine::Program::kAttributeNameTexCoord, engine::Program::kAttribTexCoord);
  program->link();
  program->updateUniforms();
}

bool KZShaderManager::isPipeShader(const std::string& key) {
  return key == kShaderRedPipe || key == kShaderGreenPipe || key == kShaderBluePipe;
}

// This and the next three return source text only; a caller has to build and cache a program from
// it under a key of its own.
const char* KZShaderManager::fragmentShader_red_pipe() { return kOldRedFragment; }
const char* KZShaderManager::fragmentShader_green_pipe() { return kOldGreenFragment; }
const char* KZShaderManager::fragmentShader_black_pipe() { return kOldBlackFragment; }
const char* KZShaderManager::vertexShader_3() { return kOldVertex; }

}  // namespace kz
