#pragma once
// Makes the particle systems of board effects from particle files parsed once. A singleton made on first use
// (start-up makes it) and never freed.

#include <string>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"

namespace engine {
class ParticleSystemQuad;
}  // namespace engine

namespace kz {

class EffectSystem : public engine::Object {
 public:
  static constexpr const char* kParticleFolder = "Particles/";
  static constexpr const char* kParticleTextureFolder = "Picture/PNG/Particles/";

  static EffectSystem* sharedEffectSystem();
  ~EffectSystem() override;

  virtual bool init();

  // A new system from "Particles/<name>.plist", its textures from the particle texture folder.
  engine::ParticleSystemQuad* createParticle(const std::string& name);
  size_t cachedParticleCount() const { return particleCache_ ? particleCache_->count() : 0; }

 private:
  EffectSystem();

  engine::Ref<engine::Dictionary> particleCache_;
};

}  // namespace kz
