#pragma once
// Small setters over nodes that a layout may or may not hold: each does nothing for a null node or a node
// of another kind, so a screen can fill whatever its layout gives it. Also the start of a popup's opening
// timeline, for popups read without playing it.

#include <string>

#include "Engine/Layout/AnimationManager.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Control.h"

namespace kz {

inline void setShown(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}
inline void setText(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}
inline void setEnabled(engine::Node* node, bool enabled) {
  if (auto* control = dynamic_cast<engine::Control*>(node)) control->setEnabled(enabled);
}

// The timeline that the root's layout marks to play by itself, started unless a timeline runs; the root's
// timelines, or null when its layout marks none.
inline engine::AnimationManager* playOpening(engine::Node* root) {
  auto* manager = root ? dynamic_cast<engine::AnimationManager*>(root->getUserObject()) : nullptr;
  const int opening = manager ? manager->getAutoPlaySequenceId() : engine::AnimationManager::kNoSequence;
  if (opening == engine::AnimationManager::kNoSequence) return nullptr;
  if (manager->getRunningSequenceName().empty())
    manager->runAnimationsForSequenceNamed(manager->getSequenceName(opening));
  return manager;
}

}  // namespace kz
