#pragma once
// Loader of particle systems ("ParticleSystemQuad"): a node's properties and "particle", the particle file
// (joined to the root path) that the system is made from; "blend" after it replaces the file's.

#include "Engine/Layout/NodeLoader.h"

namespace engine {

class ParticleSystemQuadLoader : public NodeLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
  void onHandlePropTypeParticleFile(Node* node, Node* parent, const std::string& name,
                                    const std::string& path, LayoutReader* reader) override;
};

}  // namespace engine
