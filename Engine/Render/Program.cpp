/*
 * Compiles a shader pair when it is first needed and makes it current. link() and use() both lead
 * to build(), which runs when there is no program name yet or when the current context is not the
 * one the name was made in, so a new context gets a fresh program from the kept sources. A failed
 * build is remembered and not tried again. Uniform locations come from the build, so call use()
 * before setting a uniform.
 */
#include "Engine/Render/Program.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Backend/Gpu.h"

namespace engine {
namespace {

constexpr const char* kUniformNameMVP = "u_MVPMatrix";
constexpr const char* kUniformNameTexture = "u_texture";
constexpr int kTextureUnit = 0;

}  // namespace

Program::Program() = default;

Program::~Program() {
  // The name means something only in its own context; in another, the same number may be a
  // different program, so it is left alone.
  if (name_ != 0 && context_ == gpu::currentContext()) gpu::deleteProgram(name_);
}

bool Program::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
  if (!ENGINE_ASSERT(vertexSource && fragmentSource, "Program: a shader source is missing")) return false;
  vertex_ = vertexSource;
  fragment_ = fragmentSource;
  return true;
}

// Read only by build(), so a binding added to a built program has no effect until a new context
// forces a rebuild.
void Program::addAttribute(const char* name, unsigned index) {
  for (auto& [existing, at] : attributes_) {
    if (existing == name) {
      at = index;
      return;
    }
  }
  attributes_.emplace_back(name, index);
}

// Without a current context it returns true and builds nothing; a compile error then shows up as
// false from use().
bool Program::link() {
  linkRequested_ = true;
  if (failed_) return false;
  if (gpu::currentContext() != 0 && (name_ == 0 || context_ != gpu::currentContext())) build();
  return !failed_;
}

void Program::updateUniforms() {
  // Before the build this is done by the build itself.
  if (name_ == 0 || context_ != gpu::currentContext()) return;
  mvpLocation_ = gpu::uniformLocation(name_, kUniformNameMVP);
  textureLocation_ = gpu::uniformLocation(name_, kUniformNameTexture);
  gpu::useProgram(name_);
  if (textureLocation_ >= 0) gpu::setUniformInt(textureLocation_, kTextureUnit);
}

bool Program::use() {
  if (failed_ || gpu::currentContext() == 0) return false;
  if ((name_ == 0 || context_ != gpu::currentContext()) && !build()) return false;
  gpu::useProgram(name_);
  return true;
}

void Program::setUniformMVP(const float* matrix4x4) {
  if (mvpLocation_ >= 0) gpu::setUniformMatrix4(mvpLocation_, matrix4x4);
}

bool Program::build() {
  // The standard attributes are always bound, so the renderer's vertices reach any program; names the
  // program binds itself override them.
  std::vector<std::pair<std::string, unsigned>> attributes = {{kAttributeNamePosition, kAttribPosition},
                                                              {kAttributeNameColor, kAttribColor},
                                                              {kAttributeNameTexCoord, kAttribTexCoord}};
  attributes.insert(attributes.end(), attributes_.begin(), attributes_.end());
  gpu::BuiltProgram built = gpu::buildProgram(vertex_, fragment_, attributes);
  if (built.name == 0) {
    failed_ = true;
    logLine(LogLevel::kAssertion, "Program: cannot build: " + built.log);
    return false;
  }
  name_ = built.name;
  context_ = gpu::currentContext();
  // Needs name_ and context_ set first, or updateUniforms() returns early and no location is
  // looked up.
  updateUniforms();
  return true;
}

}  // namespace engine
