/*
 * Creates the scene autoreleased and logs its destruction; everything else is inherited from
 * `StartMenuScene`.
 */
#include "Classes/Scenes/BattlePrepareScene.h"

#include "Engine/Core/Log.h"

namespace kz {

BattlePrepareScene* BattlePrepareScene::create() { return engine::createAutoreleased<BattlePrepareScene>(); }

BattlePrepareScene::~BattlePrepareScene() { engine::log("BattlePrepareScene destroy"); }

}  // namespace kz
