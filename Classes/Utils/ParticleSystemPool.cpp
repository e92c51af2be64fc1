/*
 * Lends out particle systems by file name and takes them back for reuse. A new system's object id
 * is recorded with its file, and on release that record alone decides which idle list it joins.
 * Idle systems are taken from the back of the list, the latest filed first.
 */
#include "Classes/Utils/ParticleSystemPool.h"

namespace kz {

ParticleSystemPool* ParticleSystemPool::sharedParticleSystemPool() {
  static ParticleSystemPool* pool = new ParticleSystemPool();
  return pool;
}

engine::Ref<engine::ParticleSystemQuad> ParticleSystemPool::getRetainedParticleSystem(
    const std::string& file) {
  auto& idle = idle_[file];
  if (!idle.empty()) {
    engine::Ref<engine::ParticleSystemQuad> system = std::move(idle.back());
    idle.pop_back();
    system->resetSystem();
    return system;
  }
  auto system = engine::Ref<engine::ParticleSystemQuad>::adopt(new engine::ParticleSystemQuad());
  system->initWithFile(file);
  origin_[system->id()] = file;
  return system;
}

void ParticleSystemPool::releaseParticleSystem(engine::ParticleSystemQuad* system) {
  if (!system) return;
  const auto origin = origin_.find(system->id());
  if (origin == origin_.end()) return;
  // Keeps the system alive to the end of the call, whatever its parent lets go of.
  engine::Ref<engine::ParticleSystemQuad> keep(system);
  system->stopSystem();
  if (addParticleSystem(origin->second, system)) {
    system->removeFromParentAndCleanup(false);
  } else {
    system->cleanup();
  }
}

bool ParticleSystemPool::addParticleSystem(const std::string& file, engine::ParticleSystemQuad* system) {
  auto& idle = idle_[file];
  if (idle.size() >= kIdleLimit) return false;
  idle.emplace_back(system);
  return true;
}

// The origin records stay, so systems still in use can be released into the emptied pool later.
void ParticleSystemPool::clear() {
  for (auto& [file, idle] : idle_) {
    for (const auto& system : idle) system->cleanup();
    idle.clear();
  }
}

size_t ParticleSystemPool::idleCount(const std::string& file) const {
  const auto idle = idle_.find(file);
  return idle == idle_.end() ? 0 : idle->second.size();
}

}  // namespace kz
