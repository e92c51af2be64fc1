#pragma once
// A node loader makes the nodes of one class while a layout is read and sets the properties that class
// knows. Loaders of derived classes take their own properties first and hand the rest to their base, so a
// game loader derived from the layer loader understands everything a layer does. Loaders are counted and
// held by the loader library they are registered in.
//
// Game classes get their loader from `LoaderOf`: `class StartLayerLoader : public LoaderOf<StartLayer,
// LayerLoader> {};` constructs the class, runs its `init` and autoreleases it, or yields null when `init`
// fails; the reader then skips that node and its children with a log line.

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"

namespace engine {

class LayoutProperties;
class LayoutReader;
class Node;

class NodeLoader : public Object {
 public:
  // What kind of selector a node of the class takes from the layout's "selector".
  enum class SelectorKind { kNone, kControl, kMenuItem };

  // Makes the node, autoreleased; null when it could not be initialised.
  virtual Node* createNode(Node* parent, LayoutReader* reader);
  // Takes the properties of this loader's class, then calls its base's.
  virtual void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                  LayoutReader* reader);
  // The particle-file property "particle": `path` is the file name joined to the reader's root path. The
  // base reports that the class takes no particle file.
  virtual void onHandlePropTypeParticleFile(Node* node, Node* parent, const std::string& name,
                                            const std::string& path, LayoutReader* reader);

  virtual SelectorKind selectorKind() const { return SelectorKind::kNone; }
  // Connects the resolved selector; called only for loaders whose kind is not kNone.
  virtual void onBindSelector(Node* /*node*/, Object* /*target*/, ObjectSelector /*selector*/) {}

 protected:
  // The node as the loader's class, or null after reporting that the class does not match.
  template <typename T>
  static T* nodeAs(Node* node, LayoutProperties& properties, const char* className);
  static void reportWrongClass(LayoutProperties& properties, const char* className);
};

template <typename T>
T* NodeLoader::nodeAs(Node* node, LayoutProperties& properties, const char* className) {
  T* typed = dynamic_cast<T*>(node);
  if (!typed) reportWrongClass(properties, className);
  return typed;
}

// The loader of a game class T derived from the engine class that `Base` loads.
template <typename T, typename Base>
class LoaderOf : public Base {
 public:
  Node* createNode(Node* /*parent*/, LayoutReader* /*reader*/) override { return createAutoreleased<T>(); }
};

}  // namespace engine
