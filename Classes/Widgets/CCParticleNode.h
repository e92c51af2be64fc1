#pragma once
// A layout node that shows one particle system as its child: hiding it stops the system, showing it again
// restarts it, and leaving the scene gives the system back to the particle pool, after which the node shows
// nothing. Owned by its parent like any node; it holds the system it shows until it gives it back.

#include "Engine/Layout/NodeLoader.h"
#include "Engine/Render/ParticleSystemQuad.h"
#include "Engine/Scene/Node.h"

namespace kz {

class CCParticleNode : public engine::Node {
 public:
  static CCParticleNode* create();
  bool init() override { return true; }

  // Replaces the system shown, removing the previous one from the children.
  void setParticle(engine::ParticleSystemQuad* system);
  engine::ParticleSystemQuad* getParticle() const { return particle_.get(); }

  void setVisible(bool visible) override;
  void onExit() override;

 private:
  engine::Ref<engine::ParticleSystemQuad> particle_;
};

// Known to the effect layouts' reader as "CCParticleNode": its "particle" property names the file, joined to
// the reader's root path, whose system the pool hands out.
class CCParticleNodeLoader : public engine::LoaderOf<CCParticleNode, engine::NodeLoader> {
 public:
  void onHandlePropTypeParticleFile(engine::Node* node, engine::Node* parent, const std::string& name,
                                    const std::string& path, engine::LayoutReader* reader) override;
};

}  // namespace kz
