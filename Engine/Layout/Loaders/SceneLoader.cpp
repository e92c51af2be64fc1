#include "Engine/Layout/Loaders/SceneLoader.h"

#include "Engine/Scene/Scene.h"

namespace engine {

Node* SceneLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) { return Scene::create(); }

}  // namespace engine
