#pragma once
// Small setters over nodes that a layout may or may not hold: each does nothing for a null node or a node
// of another kind, so a screen can fill whatever its layout gives it.

#include <string>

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

}  // namespace kz
