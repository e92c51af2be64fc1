#pragma once
// Compiles the colour-key programs of the effect artwork once at start-up and files them in the engine's
// program cache, which owns them from then on. Effect pictures are drawn as one colour channel on white; a
// key program turns the strength of that channel into transparency and removes the channel. A singleton made
// on first use and never freed.

#include <string>

#include "Engine/Core/Object.h"

namespace engine {
class Program;
}

namespace kz {

inline constexpr const char* kShaderRedPipe = "ShaderRedPipe";
inline constexpr const char* kShaderGreenPipe = "ShaderGreenPipe";
inline constexpr const char* kShaderBluePipe = "ShaderBluePipe";

class KZShaderManager : public engine::Object {
 public:
  static KZShaderManager* sharedKZShaderManager();
  bool init();
  // The three key programs, red, green and blue, in that order.
  void loadDefaults();
  void addTextureColorShaderToShaderCache(const char* vertexSource, const char* fragmentSource,
                                          const std::string& key);
  // Binds the three attributes by name, links and updates the standard uniforms.
  void setTextureColorProgramAttribute(engine::Program* program);

  // Whether the key names one of the three programs.
  static bool isPipeShader(const std::string& key);

  // Sources of an older set of keys, kept for artwork drawn for them.
  static const char* fragmentShader_red_pipe();
  static const char* fragmentShader_green_pipe();
  static const char* fragmentShader_black_pipe();
  static const char* vertexShader_3();

 private:
  KZShaderManager() = default;
};

}  // namespace kz
