/*
 * Wraps the OpenGL ES 2.0 calls for textures and shader programs, and counts contexts so that one
 * can be told from the next. The serial functions make no GL call; the others act on whichever
 * context is current and check no serial, so that comparison stays with the caller. Building a
 * program compiles both stages, links them and yields either a name or a log, deleting the
 * intermediate objects on failure as well as success.
 */
#include "Engine/Render/Backend/Gpu.h"

#include <GLES2/gl2.h>

namespace engine::gpu {
namespace {

// 0 while no context is live, otherwise equal to lastSerial.
unsigned current = 0;
// Not reset by endContext, so serials do not repeat: after contexts 1 and 2 are gone, the next one
// is 3.
unsigned lastSerial = 0;

// GL's reported length counts the terminating null, so the text is sized to hold it and trimmed
// afterwards: "bad\n\0" becomes "bad". An object without a log gives an empty string.
std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  std::string text(length > 0 ? size_t(length) : 0, '\0');
  if (length > 0) {
    if (isProgram) {
      glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
      glGetShaderInfoLog(object, length, nullptr, text.data());
    }
  }
  while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
  return text;
}

// Returns 0 and fills `log` when the stage does not compile.
GLuint compile(GLenum stage, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  // ok starts as GL_FALSE, so a query that GL rejects also counts as a failed compile.
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  // The log has to be read before the shader is deleted.
  log = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + infoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

unsigned currentContext() { return current; }

unsigned beginContext() {
  current = ++lastSerial;
  return current;
}

void endContext() { current = 0; }

unsigned createTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return name;
}

// Replaces any earlier image of the texture and leaves it bound to the active unit.
void uploadTexture(unsigned name, const uint8_t* rgba, int width, int height, bool smooth) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Pictures of any size: no mipmaps and clamped edges are what ES 2.0 allows for them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Required for drawing, not only for looks: GL's default minifying filter expects mipmaps, and
  // without them the texture would be incomplete.
  setTextureSmooth(name, smooth);
}

void setTextureSmooth(unsigned name, bool smooth) {
  glBindTexture(GL_TEXTURE_2D, name);
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void deleteTexture(unsigned name) {
  const GLuint texture = name;
  glDeleteTextures(1, &texture);
}

BuiltProgram buildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                          const std::vector<std::pair<std::string, unsigned>>& attributes) {
  BuiltProgram built;
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, built.log);
  if (vertex == 0) return built;
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, built.log);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return built;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attribute bindings take effect at link time, so they must precede glLinkProgram.
  for (const auto& [name, index] : attributes) glBindAttribLocation(program, index, name.c_str());
  glLinkProgram(program);
  // The program keeps what it needs; the shader objects go when it does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    built.log = "link: " + infoLog(program, true);
    glDeleteProgram(program);
    return built;
  }
  // Set only after a successful link, so a non-zero name is a usable program.
  built.name = program;
  return built;
}

// GL answers -1 for a name that is not an active uniform, and ignores values set at location -1.
int uniformLocation(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

void useProgram(unsigned program) { glUseProgram(program); }

// Applies to the program in use, so useProgram comes first. The matrix is read column by column;
// ES 2.0 accepts no transposing here.
void setUniformMatrix4(int location, const float* matrix4x4) {
  glUniformMatrix4fv(location, 1, GL_FALSE, matrix4x4);
}

void setUniformInt(int location, int value) { glUniform1i(location, value); }

void deleteProgram(unsigned program) { glDeleteProgram(program); }

}  // namespace engine::gpu
