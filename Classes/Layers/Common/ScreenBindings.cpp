/*
 * Answers the layout reader's questions by walking the entries in the order they were added, so
 * the first of two entries with the same name wins.
 */
#include "Classes/Layers/Common/ScreenBindings.h"

#include "Engine/Core/Log.h"

namespace kz {

bool ScreenBindings::assignMember(const std::string& name, engine::Node* node, const char* file,
                                  const char* function, int line) const {
  for (const Member& member : members_) {
    if (member.name != name) continue;
    // A node of the wrong type is reported but still returns true: the name was found, and false
    // is kept for names the table does not hold.
    if (!member.take(node)) engine::assertion(false, ("member " + name).c_str(), file, function, line);
    return true;
  }
  return false;
}

engine::ObjectSelector ScreenBindings::find(const std::vector<Handler>& handlers, const std::string& name) {
  for (const Handler& handler : handlers) {
    if (handler.name == name) return handler.selector;
  }
  return nullptr;
}

engine::ObjectSelector ScreenBindings::controlSelector(const std::string& name) const {
  return find(controls_, name);
}

engine::ObjectSelector ScreenBindings::menuItemSelector(const std::string& name) const {
  return find(menuItems_, name);
}

}  // namespace kz
