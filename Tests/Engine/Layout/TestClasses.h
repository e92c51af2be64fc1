#pragma once
// Game-like classes for the layout tests: a screen layer with the three callback interfaces, a nested
// custom node, a button that only records its binding, and a loader whose node cannot be made.

#include <map>
#include <string>

#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Layout/NodeLoader.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Scene/Layer.h"
#include "Tests/Engine/Layout/LayoutFixture.h"

namespace engine::test {

class Screen : public Layer, public MemberAssigner, public SelectorResolver, public NodeLoadedListener {
 public:
  ~Screen() override { events().push_back("destroyed screen"); }
  bool init() override;
  bool onAssignMember(Object* target, const std::string& name, Node* node) override;
  bool onAssignCustomProperty(Object* target, const std::string& name, const LayoutValue& value) override;
  ObjectSelector onResolveControlSelector(Object* target, const std::string& name) override;
  ObjectSelector onResolveMenuItemSelector(Object* target, const std::string& name) override;
  void onNodeLoaded(Node* node, NodeLoader* loader) override;

  void buttonOKCallBack(Object* sender);
  void itemCallBack(Object* sender);
  void animationComplete();

  std::map<std::string, Node*> members;
  std::map<std::string, std::string> customs;
  int presses = 0;
  int completions = 0;
  // Seen when the layout was loaded.
  size_t childrenAtLoad = 0;
  bool parentAtLoad = false;
  Point worldOfChildAtLoad;
};

// A custom node inside a layout; it is told of its loading too.
class Badge : public Node, public NodeLoadedListener {
 public:
  bool init() override;
  void onNodeLoaded(Node* node, NodeLoader* loader) override;
};

// A button: remembers what the reader bound to it and calls it on `press`.
class TestButton : public Node {
 public:
  void press() { selector(target, this); }
  Object* target = nullptr;
  ObjectSelector selector;
};

class TestButtonLoader : public NodeLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  SelectorKind selectorKind() const override { return SelectorKind::kControl; }
  void onBindSelector(Node* node, Object* target, ObjectSelector selector) override;
};

class TestItemLoader : public TestButtonLoader {
 public:
  SelectorKind selectorKind() const override { return SelectorKind::kMenuItem; }
};

// A layer whose init fails.
class Broken : public Layer {
 public:
  bool init() override { return false; }
};

// Takes the particle-file property and records the path it was given.
class Emitter : public Node {
 public:
  std::string particleFile;
};

class EmitterLoader : public LoaderOf<Emitter, NodeLoader> {
 public:
  void onHandlePropTypeParticleFile(Node* node, Node* parent, const std::string& name,
                                    const std::string& path, LayoutReader* reader) override;
};

// Replaces "${key}" with "<key>".
class BracketTranslator : public TextTranslator {
 public:
  std::string translateString(const std::string& text) override;
};

// A default library with the test classes registered under "Screen", "Badge", "Button", "Item", "Broken"
// and "Emitter".
NodeLoaderLibrary* testLibrary();

}  // namespace engine::test
