/*
 * Creates autoreleased scenes and passes each to coverScreen during init, which always succeeds.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/FullScreen.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene::Scene() = default;

bool Scene::init() {
  coverScreen(*this);
  return true;
}

}  // namespace engine
