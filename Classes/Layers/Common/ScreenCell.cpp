/*
 * Forwards the reader's questions about a row to its binding table and runs loadUI when the layout
 * has been read. Questions about another target are declined.
 */
#include "Classes/Layers/Common/ScreenCell.h"

namespace kz {

const ScreenBindings& ScreenCell::bindings() {
  // Filled at the first question, not in a constructor, because there the virtual bind would not
  // reach the derived row.
  if (!bindings_) {
    bindings_.emplace();
    bind(*bindings_);
  }
  return *bindings_;
}

bool ScreenCell::onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  return bindings().assignMember(memberName, node, __FILE__, __func__, __LINE__);
}

engine::ObjectSelector ScreenCell::onResolveControlSelector(engine::Object* target, const std::string& name) {
  if (target != this) return nullptr;
  return bindings().controlSelector(name);
}

engine::ObjectSelector ScreenCell::onResolveMenuItemSelector(engine::Object*, const std::string&) {
  return nullptr;
}

void ScreenCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) { loadUI(); }

}  // namespace kz
