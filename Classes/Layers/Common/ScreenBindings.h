#pragma once
// The one table through which a screen answers the layout reader: members bound by name (each with the node
// type it must have) and button and menu-item handlers by selector name. A screen fills it once, in its
// `bind`, and the table answers every later question in the order the entries were added. Owned by value by
// the screen (or cell) that fills it; it retains the nodes it binds for that owner, and lets them go when it
// is destroyed or a new node replaces one.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"
#include "Engine/Scene/Node.h"

namespace kz {

class ScreenBindings {
 public:
  // A member slot of node type N. A node of another type (or none) logs the assertion and leaves it null.
  template <typename N>
  ScreenBindings& member(const char* name, engine::Ref<N>* slot) {
    members_.push_back({name, [slot](engine::Node* node) {
                          N* typed = dynamic_cast<N*>(node);
                          *slot = typed;
                          return typed != nullptr;
                        }});
    return *this;
  }
  template <typename T>
  ScreenBindings& button(const char* name, void (T::*handler)(engine::Object*)) {
    controls_.push_back({name, engine::ObjectSelector(handler)});
    return *this;
  }
  template <typename T>
  ScreenBindings& menuItem(const char* name, void (T::*handler)(engine::Object*)) {
    menuItems_.push_back({name, engine::ObjectSelector(handler)});
    return *this;
  }

  // True when the name is a member; a node of the wrong type is reported with the source place.
  bool assignMember(const std::string& name, engine::Node* node, const char* file, const char* function,
                    int line) const;
  // Null when no entry has that name.
  engine::ObjectSelector controlSelector(const std::string& name) const;
  engine::ObjectSelector menuItemSelector(const std::string& name) const;
  bool empty() const { return members_.empty() && controls_.empty() && menuItems_.empty(); }

 private:
  struct Member {
    std::string name;
    std::function<bool(engine::Node*)> take;
  };
  struct Handler {
    std::string name;
    engine::ObjectSelector selector;
  };
  static engine::ObjectSelector find(const std::vector<Handler>& handlers, const std::string& name);

  std::vector<Member> members_;
  std::vector<Handler> controls_;
  std::vector<Handler> menuItems_;
};

// A child of the node by tag as type T; null when the parent is null, the tag is missing or the type differs.
template <typename T = engine::Node>
T* childByTag(engine::Node* parent, int tag) {
  return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

}  // namespace kz
