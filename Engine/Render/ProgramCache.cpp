/*
 * Keeps programs under string keys for the whole process and supplies the two standard shader
 * pairs. The cache is built on the first getInstance() call, which registers both pairs through
 * the same addProgram() that callers use, so adding a program under a standard key replaces the
 * standard one. Lookups return a borrowed pointer, or null for an unknown key; the cache's own
 * reference lasts until the key is replaced.
 */
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Render/Program.h"

namespace engine {
namespace {

constexpr const char* kTexturedVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
}
)";

// The texel is multiplied by the vertex colour: white at alpha 0.5 leaves the colours alone and
// halves the alpha.
constexpr const char* kTexturedFragment = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// Declares no a_texCoord; Program::build() binds that name anyway, which GL accepts.
constexpr const char* kColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
}
)";

constexpr const char* kColorFragment = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
void main() {
  gl_FragColor = v_fragmentColor;
}
)";

}  // namespace

struct ProgramCache::State {
  std::map<std::string, Ref<Program>, std::less<>> programs;
};

ProgramCache* ProgramCache::getInstance() {
  static ProgramCache cache;
  return &cache;
}

ProgramCache::ProgramCache() : state_(std::make_unique<State>()) {
  // The standard programs exist from the start; they compile when first drawn with.
  const struct {
    const char* key;
    const char* vertex;
    const char* fragment;
  } standard[] = {{kPositionTextureColor, kTexturedVertex, kTexturedFragment},
                  {kPositionColor, kColorVertex, kColorFragment}};
  for (const auto& entry : standard) {
    auto program = Ref<Program>::adopt(new Program());
    program->initWithVertexShaderByteArray(entry.vertex, entry.fragment);
    // With a context current this compiles at once; without one it returns true and the first
    // use() compiles.
    program->link();
    addProgram(program.get(), entry.key);
  }
}

void ProgramCache::addProgram(Program* program, const std::string& key) {
  if (!ENGINE_ASSERT(program, "ProgramCache: no program to add")) return;
  state_->programs[key] = program;
}

Program* ProgramCache::programForKey(const std::string& key) const {
  const auto found = state_->programs.find(key);
  return found == state_->programs.end() ? nullptr : found->second.get();
}

}  // namespace engine
