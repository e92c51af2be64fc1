#include "Classes/Utils/CCBAnimationAutoRemove.h"

#include "Engine/Scene/Node.h"

namespace kz {

CCBAnimationAutoRemove* CCBAnimationAutoRemove::create(engine::Node* node) {
  return engine::createAutoreleased<CCBAnimationAutoRemove>(node);
}

bool CCBAnimationAutoRemove::init(engine::Node* node) {
  node_ = node;
  return true;
}

void CCBAnimationAutoRemove::animationCompleteCallback() {
  const engine::Ref<engine::Object> self(this);  // removing the node may free the manager that holds this
  if (engine::Node* node = node_) {
    node_ = nullptr;
    node->removeFromParentAndCleanup(true);
  }
}

}  // namespace kz
