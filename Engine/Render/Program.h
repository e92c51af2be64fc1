#pragma once
// A GPU program from vertex and fragment sources. Sources are kept and compiled on first use, so programs can
// be made with drawing off. The standard attributes are "a_position" (0), "a_color" (1) and "a_texCoord" (2);
// the standard uniforms "u_MVPMatrix" (projection x model-view) and "u_texture" (unit 0).

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

class Program : public Object {
 public:
  static constexpr unsigned kAttribPosition = 0;
  static constexpr unsigned kAttribColor = 1;
  static constexpr unsigned kAttribTexCoord = 2;
  static constexpr const char* kAttributeNamePosition = "a_position";
  static constexpr const char* kAttributeNameColor = "a_color";
  static constexpr const char* kAttributeNameTexCoord = "a_texCoord";

  Program();
  ~Program() override;
  bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
  void addAttribute(const char* name, unsigned index);
  // Links on first use when there is no GL context yet; true unless a compile or link failed.
  bool link();
  void updateUniforms();
  // Makes the program current, compiling and linking first when needed; false when it cannot be built.
  bool use();
  void setUniformMVP(const float* matrix4x4);
  const std::string& vertexSource() const { return vertex_; }
  const std::string& fragmentSource() const { return fragment_; }

 private:
  bool build();
  std::string vertex_, fragment_;
  std::vector<std::pair<std::string, unsigned>> attributes_;
  unsigned name_ = 0;
  unsigned context_ = 0;  // the GL context that `name_` belongs to
  int mvpLocation_ = -1, textureLocation_ = -1;
  bool linkRequested_ = false, failed_ = false;
};

// Programs by key. The standard ones are "PositionTextureColor" (pictures and text) and "PositionColor"
// (shapes).
class ProgramCache {
 public:
  static constexpr const char* kPositionTextureColor = "PositionTextureColor";
  static constexpr const char* kPositionColor = "PositionColor";
  static ProgramCache* getInstance();
  void addProgram(Program* program, const std::string& key);
  Program* programForKey(const std::string& key) const;

 private:
  ProgramCache();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
