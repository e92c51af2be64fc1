#pragma once
// The loaders a reader knows, by class name. The default library knows every engine class that a layout
// may name; the game registers its own classes (without namespace: "StartLayer", "CoverLayer") in a library
// before reading. Counted; holds its loaders.

#include <string>
#include <unordered_map>

#include "Engine/Core/Object.h"

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Object {
 public:
  static NodeLoaderLibrary* create();
  // A new library with the engine's classes registered.
  static NodeLoaderLibrary* createDefault();
  bool init() { return true; }
  void registerDefaultNodeLoaders();

  // Replaces a loader of the same name. The library retains the loader.
  void registerNodeLoader(const std::string& className, NodeLoader* loader);
  template <typename Loader>
  void registerNodeLoader(const std::string& className) {
    registerNodeLoader(className, Ref<Loader>::adopt(new Loader()).get());
  }
  void unregisterNodeLoader(const std::string& className);
  // Null when there is none of that name.
  NodeLoader* getNodeLoader(const std::string& className) const;

 private:
  std::unordered_map<std::string, Ref<NodeLoader>> loaders_;
};

}  // namespace engine
