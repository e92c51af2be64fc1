#pragma once
// The wrapper scene of a full screen: the scene base with a name that its destructor logs ("MainScene
// destroy") and the one way a screen's layout is put into it: the default loader library (which already
// knows the information bar and the level badge) plus the screen's own loader, the layout read from
// "ccb/UI/" with the scene as owner and its texts translated, the root added to the content layer.
// Made by `create<SceneClass>()`; the director owns the running scene.

#include <string>

#include "Classes/Scenes/BaseScene.h"
#include "Engine/Layout/NodeLoader.h"

namespace kz {

class ScreenScene : public BaseScene {
 public:
  explicit ScreenScene(const char* name) : name_(name) {}
  ~ScreenScene() override;

  // Construct, `init`, autorelease; null when `init` fails.
  template <typename SceneClass>
  static SceneClass* create() {
    return engine::createAutoreleased<SceneClass>();
  }

  const std::string& getName() const { return name_; }

  // The running scene replaced by this one at once, without transition (or run first when none runs).
  static void showNow(engine::Scene* scene);

 protected:
  // The root of the screen's layout, added to the content layer; null (and nothing added) when the file
  // could not be read. The loader goes under its class name.
  engine::Node* loadScreen(const char* loaderName, engine::NodeLoader* loader, const char* file);
  template <typename Loader>
  engine::Node* loadScreen(const char* loaderName, const char* file) {
    return loadScreen(loaderName, engine::Ref<Loader>::adopt(new Loader()).get(), file);
  }

 private:
  std::string name_;
};

}  // namespace kz
