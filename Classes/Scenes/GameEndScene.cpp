/*
 * Creates an autoreleased scene that adds only a destruction log to `StartMenuScene`.
 */
#include "Classes/Scenes/GameEndScene.h"

#include "Engine/Core/Log.h"

namespace kz {

GameEndScene* GameEndScene::create() { return engine::createAutoreleased<GameEndScene>(); }

GameEndScene::~GameEndScene() { engine::log("GameEndScene destroy"); }

}  // namespace kz
