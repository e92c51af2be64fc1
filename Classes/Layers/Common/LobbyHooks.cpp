/*
 * Hands out scenes by name from the shared hook table and puts them on screen; both calls are
 * const, so filling the table is left to the providers.
 */
#include "Classes/Layers/Common/LobbyHooks.h"

#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Scenes/BaseScene.h"
#include "Engine/Core/Log.h"

namespace kz {

LobbyHooks& LobbyHooks::shared() {
  static LobbyHooks hooks;
  return hooks;
}

BaseScene* LobbyHooks::makeScene(const std::string& name, int state) const {
  const auto found = scenes.find(name);
  // An unknown name, an empty function (calling one would throw) and a provider that returns null
  // all end in the same log line and null.
  BaseScene* scene = found != scenes.end() && found->second ? found->second(state) : nullptr;
  if (!scene) engine::log("no scene %s", name.c_str());
  return scene;
}

bool LobbyHooks::showScene(const std::string& name, int state) const {
  BaseScene* scene = makeScene(name, state);
  if (!scene) return false;
  ScreenScene::showNow(scene);
  return true;
}

}  // namespace kz
