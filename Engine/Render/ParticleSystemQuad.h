#pragma once
// The particle system that draws each particle as a textured, tinted, rotated square: all of them in one
// batch from the system's texture. Owned like any node.

#include <string>
#include <vector>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"

namespace engine {

class ParticleSystemQuad : public ParticleSystem {
 public:
  static ParticleSystemQuad* create();
  // The file is read on every call; a caller making many from one file parses it once and uses the
  // dictionary form.
  static ParticleSystemQuad* create(const std::string& plistFile);
  static ParticleSystemQuad* createWithDictionary(const Dictionary* dictionary,
                                                  const std::string& textureFolder);

  void draw(Renderer& renderer, const Transform& transform) override;

 private:
  std::vector<Quad> quads_;  // kept between frames to spare the allocation
};

}  // namespace engine
