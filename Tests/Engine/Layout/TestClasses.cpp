/*
 * Records what a layout read does to game classes, so that tests can check both the results and
 * their order. Screen and Badge append to the shared `events()` list as they are initialised and
 * called back, and Screen also keeps the values it was handed. The loaders make nodes that store
 * their binding or path instead of acting on it. `testLibrary` ties these classes to the names
 * layouts use.
 */
#include "Tests/Engine/Layout/TestClasses.h"

#include <fmt/format.h>

namespace engine::test {

bool Screen::init() {
  events().push_back("init screen");
  return Layer::init();
}

// Takes only what is aimed at this screen; anything else is refused and leaves no event. A
// repeated name replaces the map entry but adds a second event. The map holds plain pointers and
// keeps no node alive.
bool Screen::onAssignMember(Object* target, const std::string& name, Node* node) {
  if (target != this) return false;
  events().push_back("member " + name);
  members[name] = node;
  return true;
}

bool Screen::onAssignCustomProperty(Object* target, const std::string& name, const LayoutValue& value) {
  if (target != this) return false;
  events().push_back("custom " + name);
  customs[name] = value.stringValue();
  return true;
}

// Each name resolves for one kind of selector only, so a control bound as a menu item finds
// nothing.
ObjectSelector Screen::onResolveControlSelector(Object* target, const std::string& name) {
  if (target == this && name == "buttonOKCallBack") return &Screen::buttonOKCallBack;
  return nullptr;
}

ObjectSelector Screen::onResolveMenuItemSelector(Object* target, const std::string& name) {
  if (target == this && name == "itemCallBack") return &Screen::itemCallBack;
  return nullptr;
}

void Screen::onNodeLoaded(Node* node, NodeLoader* /*loader*/) {
  events().push_back(fmt::format("loaded screen {}", node->getTag()));
  childrenAtLoad = getChildrenCount();
  parentAtLoad = getParent() != nullptr;
  // Copied during the callback, because parent and position may change afterwards.
  if (Node* child = getChildByTag(1)) worldOfChildAtLoad = child->convertToWorldSpace(Point());
}

void Screen::buttonOKCallBack(Object* /*sender*/) { ++presses; }
// Counts in hundreds to stay apart from button presses: two buttons and one item give 102.
void Screen::itemCallBack(Object* /*sender*/) { presses += 100; }
void Screen::animationComplete() {
  ++completions;
  events().push_back("completed");
}

bool Badge::init() {
  events().push_back("init badge");
  return Node::init();
}

void Badge::onNodeLoaded(Node* node, NodeLoader* /*loader*/) {
  events().push_back(fmt::format("loaded badge {}", node->getTag()));
}

Node* TestButtonLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return createAutoreleased<TestButton>();
}

void TestButtonLoader::onBindSelector(Node* node, Object* target, ObjectSelector selector) {
  auto* button = static_cast<TestButton*>(node);
  button->target = target;
  button->selector = selector;
}

void EmitterLoader::onHandlePropTypeParticleFile(Node* node, Node* /*parent*/, const std::string& name,
                                                 const std::string& path, LayoutReader* /*reader*/) {
  static_cast<Emitter*>(node)->particleFile = name + "=" + path;
}

std::string BracketTranslator::translateString(const std::string& text) {
  // "${UILong}" has 9 characters, so 6 are taken from index 2, giving "<UILong>". An empty key,
  // "${}", is returned as it is.
  if (text.size() > 3 && text.starts_with("${") && text.ends_with("}")) {
    return "<" + text.substr(2, text.size() - 3) + ">";
  }
  return text;
}

NodeLoaderLibrary* testLibrary() {
  NodeLoaderLibrary* library = NodeLoaderLibrary::createDefault();
  library->registerNodeLoader<LoaderOf<Screen, LayerLoader>>("Screen");
  library->registerNodeLoader<LoaderOf<Badge, NodeLoader>>("Badge");
  library->registerNodeLoader<TestButtonLoader>("Button");
  library->registerNodeLoader<TestItemLoader>("Item");
  library->registerNodeLoader<LoaderOf<Broken, LayerLoader>>("Broken");
  library->registerNodeLoader<EmitterLoader>("Emitter");
  return library;
}

}  // namespace engine::test
