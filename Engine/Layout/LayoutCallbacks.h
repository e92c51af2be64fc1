#pragma once
// The interfaces through which a layout talks to the program while it is read. Game classes implement them
// beside their node class (a screen is a layer, a member assigner, a selector resolver and a node-loaded
// listener); a reader may also be given one object of each for nodes that do not answer themselves.
//
// Targets: a member or selector is bound on the document root (the layout's own root node) unless the layout
// says "owner", then on the object handed to the read. A custom property goes to the node that carries it.
// The target is asked first when it implements the interface, then the reader's own object.

#include <string>

#include "Engine/Core/Selector.h"
#include "Engine/Layout/LayoutValue.h"

namespace engine {

class Node;
class NodeLoader;

class MemberAssigner {
 public:
  virtual ~MemberAssigner() = default;
  // True when the target took the node under that name. The node is not retained by the reader.
  virtual bool onAssignMember(Object* target, const std::string& memberName, Node* node) = 0;
  // True when the target took the custom property (for example "iconWidth" = 75 on a table cell).
  virtual bool onAssignCustomProperty(Object* /*target*/, const std::string& /*name*/,
                                      const LayoutValue& /*value*/) {
    return false;
  }
};

class SelectorResolver {
 public:
  virtual ~SelectorResolver() = default;
  // The handler of a button (control) by name, or null when the target has none of that name.
  virtual ObjectSelector onResolveControlSelector(Object* target, const std::string& selectorName) = 0;
  // The handler of a menu item by name, or null.
  virtual ObjectSelector onResolveMenuItemSelector(Object* /*target*/, const std::string& /*selectorName*/) {
    return nullptr;
  }
};

class NodeLoadedListener {
 public:
  virtual ~NodeLoadedListener() = default;
  // The node, its properties, bindings and children are all built; the node is not yet added to its parent
  // (the root of a layout has no parent yet). Nested nodes are told before the nodes that contain them.
  virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

// Every text of a layout (label texts, button titles, placeholders, text custom properties) passes through
// the reader's translator while it is read; the game replaces "${key}" with the localised text.
class TextTranslator {
 public:
  virtual ~TextTranslator() = default;
  virtual std::string translateString(const std::string& text) = 0;
};

}  // namespace engine
