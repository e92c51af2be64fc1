#pragma once
// Small setters over nodes that a layout may or may not hold: each does nothing for a null node or a node
// of another kind, so a screen can fill whatever its layout gives it. Also the start of a popup's opening
// timeline, for popups read without playing it.

#include <string>

#include "Engine/Layout/AnimationManager.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Control.h"

namespace kz {

inline void setShown(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}
inline void setText(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}
// For a label with a box one line tall: the text, or as much of it as fits on that line followed by an
// ellipsis, so that a long title ends visibly short instead of being cut inside a word.
inline void setTextOnOneLine(engine::Node* node, const std::string& text) {
  auto* label = dynamic_cast<engine::LabelTTF*>(node);
  if (!label) return setText(node, text);
  label->setString(text);
  std::string kept = text;
  while (label->getLines().size() > 1 && !kept.empty()) {
    size_t end = kept.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80) --end;  // a whole character
    kept.erase(end);
    label->setString(kept + "…");
  }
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
