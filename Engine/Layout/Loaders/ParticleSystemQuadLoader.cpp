#include "Engine/Layout/Loaders/ParticleSystemQuadLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Render/ParticleSystemQuad.h"

namespace engine {

Node* ParticleSystemQuadLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return ParticleSystemQuad::create();
}

void ParticleSystemQuadLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                                  LayoutReader* reader) {
  // The file first: it sets every value of the system, its position and blend included, and the layout's
  // own values then replace them.
  if (auto* system = nodeAs<ParticleSystemQuad>(node, properties, "ParticleSystemQuad")) {
    if (auto path = properties.takePath("particle"))
      onHandlePropTypeParticleFile(node, parent, "particle", *path, reader);
    if (auto blend = properties.takeBlend("blend")) system->setBlendFunc(*blend);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeParticleFile(Node* node, Node* /*parent*/,
                                                            const std::string& /*name*/,
                                                            const std::string& path,
                                                            LayoutReader* /*reader*/) {
  // The system logs a file it cannot read and stays empty.
  if (auto* system = dynamic_cast<ParticleSystemQuad*>(node)) system->initWithFile(path);
}

}  // namespace engine
