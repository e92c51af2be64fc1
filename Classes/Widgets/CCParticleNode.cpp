/*
 * Lends pooled particle systems to layout nodes: the loader gets a system by path, setParticle()
 * makes it the child, and onExit() hands it back, so a node that enters a scene again needs a new
 * one.
 */
#include "Classes/Widgets/CCParticleNode.h"

#include "Classes/Utils/ParticleSystemPool.h"

namespace kz {

CCParticleNode* CCParticleNode::create() { return engine::createAutoreleased<CCParticleNode>(); }

void CCParticleNode::setParticle(engine::ParticleSystemQuad* system) {
  // The system passed in may be the one already shown; without this reference, removing it below
  // could free it before it is added again.
  engine::Ref<engine::ParticleSystemQuad> keep(system);
  if (particle_ && particle_->getParent() == this) removeChild(particle_, true);
  particle_ = system;
  if (particle_) addChild(particle_);
}

void CCParticleNode::setVisible(bool visible) {
  // Compared before the base class stores the new state, so showing a visible node again does not
  // restart its effect.
  if (particle_ && visible != isVisible()) {
    if (visible) {
      particle_->resetSystem();
    } else {
      particle_->stopSystem();
    }
  }
  engine::Node::setVisible(visible);
}

void CCParticleNode::onExit() {
  // Forgotten once given back: the pool may hand it to another node, or free it with this one.
  if (engine::Ref<engine::ParticleSystemQuad> given = std::move(particle_)) {
    ParticleSystemPool::sharedParticleSystemPool()->releaseParticleSystem(given);
  }
  engine::Node::onExit();
}

void CCParticleNodeLoader::onHandlePropTypeParticleFile(engine::Node* node, engine::Node*, const std::string&,
                                                        const std::string& path, engine::LayoutReader*) {
  auto* particleNode = dynamic_cast<CCParticleNode*>(node);
  if (!particleNode) return;
  engine::Ref<engine::ParticleSystemQuad> system =
      ParticleSystemPool::sharedParticleSystemPool()->getRetainedParticleSystem(path);
  particleNode->setParticle(system);
  system->setPosition(engine::Point(0, 0));
}

}  // namespace kz
