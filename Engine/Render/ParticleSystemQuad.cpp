/*
 * Builds one textured quad per particle and hands them to the renderer in a single call. The
 * simulation comes from the base class; `draw` reads its particles, asks `placeOf` for their
 * centres and changes none of them.
 */
#include "Engine/Render/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "Engine/Render/CreateWith.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Render/TextureRegion.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180;

// Clamps first, since colours can drift outside 0 to 1 as they advance, then rounds to nearest:
// 0.5 gives 128.
uint8_t toByte(float unit) { return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create() { return createAutoreleased<ParticleSystemQuad>(); }

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
  return createWith<ParticleSystemQuad>(
      [&](ParticleSystemQuad& system) { return system.initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithDictionary(const Dictionary* dictionary,
                                                             const std::string& textureFolder) {
  return createWith<ParticleSystemQuad>(
      [&](ParticleSystemQuad& system) { return system.initWithDictionary(dictionary, textureFolder); });
}

void ParticleSystemQuad::draw(Renderer& renderer, const Transform& transform) {
  if (!texture_ || particles_.empty()) return;
  // Undoes the node's own transform, bringing the emission points of free particles back into node
  // space.
  const Transform worldToNode = glm::inverse(transform);
  const Transform parentToNode = parentToNodeTransform();
  // The node's opacity scales only the alpha of each particle, not its colour.
  const float opacity = getDisplayedColor().a / 255.0f;
  const Size pixels = texture_->getContentSize();
  const TextureRegion whole{texture_.get(), Rect(Point(), pixels)};
  quads_.clear();
  for (const Particle& p : particles_) {
    const Point centre = placeOf(p, worldToNode, parentToNode);
    const Color4B color{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a * opacity)};
    // Centred on the origin, so that the rotation below turns it in place.
    Quad quad =
        whole.quad(Rect(-p.size / 2, -p.size / 2, p.size, p.size), 0, 0, pixels.width, pixels.height, color);
    // Turned about its centre (clockwise, like nodes), then placed, then into design space.
    Transform local = glm::translate(Transform(1.0f), glm::vec3(centre.x, centre.y, 0));
    // glm turns counter-clockwise for positive angles here, hence the minus.
    local = glm::rotate(local, -p.rotation * kDegreesToRadians, glm::vec3(0, 0, 1));
    transformQuad(quad, transform * local);
    quads_.push_back(quad);
  }
  renderer.addQuads(texture_.get(), getShaderProgram(), config_.blend, quads_);
}

}  // namespace engine
