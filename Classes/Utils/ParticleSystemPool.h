#pragma once
// Keeps stopped particle systems for reuse, up to 16 idle ones per particle file, so that effect layouts
// shown many times a battle do not build their systems from the file each time. The pool holds its idle
// systems; a system in use belongs to the node that shows it. A singleton made on first use and never freed.

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Render/ParticleSystemQuad.h"

namespace kz {

class ParticleSystemPool {
 public:
  static constexpr size_t kIdleLimit = 16;

  static ParticleSystemPool* sharedParticleSystemPool();

  // An idle system of the file, restarted, or a new one made from the file. The caller holds it.
  engine::Ref<engine::ParticleSystemQuad> getRetainedParticleSystem(const std::string& file);
  // Stops a system the pool made and files it as idle, detached from its parent (without cleanup, so it
  // can run again); when its file already has 16 idle systems it is cleaned up and left with its parent,
  // which frees it. A system the pool did not make is left alone.
  void releaseParticleSystem(engine::ParticleSystemQuad* system);
  // Files a system as idle; false when its file has no room.
  bool addParticleSystem(const std::string& file, engine::ParticleSystemQuad* system);
  // Drops every idle system, stopping their actions and timers first.
  void clear();

  size_t idleCount(const std::string& file) const;

 private:
  ParticleSystemPool() = default;

  std::map<std::string, std::vector<engine::Ref<engine::ParticleSystemQuad>>> idle_;
  // Object id of every system the pool made -> its file. Ids are never reused, so it is never pruned.
  std::map<unsigned, std::string> origin_;
};

}  // namespace kz
