#pragma once
// The few GL calls that the picture and program classes make, behind plain types so that code outside the
// back end includes no GL header. Every call needs the GL context of the main thread to be current.
//
// GL names belong to one context. Each context made by the back end gets a serial; a name remembered with an
// older serial is void (the context that made it is gone) and is neither used nor deleted.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::gpu {

// The serial of the current context, 0 when there is none.
unsigned currentContext();
// Called by the back end when it makes a context current (a fresh serial) or destroys it (0).
unsigned beginContext();
void endContext();

unsigned createTexture();
// Straight RGBA rows from the top; the first row lands at texture coordinate v = 0.
void uploadTexture(unsigned name, const uint8_t* rgba, int width, int height, bool smooth);
void setTextureSmooth(unsigned name, bool smooth);
void deleteTexture(unsigned name);

struct BuiltProgram {
  unsigned name = 0;  // 0 when the build failed
  std::string log;    // the compiler's or linker's info log on failure
};
// Compiles both stages, binds the attributes by name and links.
BuiltProgram buildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                          const std::vector<std::pair<std::string, unsigned>>& attributes);
int uniformLocation(unsigned program, const char* name);
void useProgram(unsigned program);
void setUniformMatrix4(int location, const float* matrix4x4);
void setUniformInt(int location, int value);
void deleteProgram(unsigned program);

}  // namespace engine::gpu
