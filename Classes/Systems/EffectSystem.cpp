/*
 * Builds particle systems from property lists, keeping each parsed list under its name so that
 * later calls skip the file. `init` makes that cache and must run before `createParticle`.
 */
#include "Classes/Systems/EffectSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Render/ParticleSystemQuad.h"

namespace kz {

EffectSystem* EffectSystem::sharedEffectSystem() {
  static EffectSystem* system = [] {
    auto* made = new EffectSystem();
    made->init();
    return made;
  }();
  return system;
}

EffectSystem::EffectSystem() { engine::log("EffectSystem create"); }

EffectSystem::~EffectSystem() { engine::log("EffectSystem destroy"); }

bool EffectSystem::init() {
  engine::log("EffectSystem init");
  particleCache_ = engine::Dictionary::create();
  return true;
}

engine::ParticleSystemQuad* EffectSystem::createParticle(const std::string& name) {
  auto* parsed = dynamic_cast<engine::Dictionary*>(particleCache_->objectForKey(name));
  if (!parsed) {
    const engine::FileUtils& files = engine::FileUtils::shared();
    // The name "spark" asks for "Particles/spark.plist".
    const std::string path = files.fullPathForFilename(kParticleFolder + name + ".plist");
    ENGINE_ASSERT(files.isFileExist(path), "Particles: file not found");
    parsed = engine::PropertyList::dictionaryFromFile(path);
    // A file that cannot be parsed is cached as an empty dictionary, so it is not read again.
    if (!parsed) parsed = engine::Dictionary::create();
    particleCache_->setObject(parsed, name);
  }
  // Only the parsed settings are shared; each call makes its own system.
  return engine::ParticleSystemQuad::createWithDictionary(parsed, kParticleTextureFolder);
}

}  // namespace kz
