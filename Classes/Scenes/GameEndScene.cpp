#include "Classes/Scenes/GameEndScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/Menu.h"

namespace kz {

GameEndScene* GameEndScene::create() { return engine::createAutoreleased<GameEndScene>(); }

GameEndScene::~GameEndScene() { engine::log("GameEndScene destroy"); }

void GameEndScene::loadLayer() {
  createBackground();
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  engine::MenuItemFont* item = engine::MenuItemFont::create(kStartText, this, &GameEndScene::startCallback);
  item->setPosition({window.width / 2, window.height / 2});
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition({0, 0});
  getContentLayer()->addChild(menu, kMenuZOrder);
}

void GameEndScene::startCallback(engine::Object*) {
  engine::Ref<GameEndScene> keep(this);  // the menu that called goes with the replaced scene
  LobbyHooks::shared().showScene("MainScene");
}

}  // namespace kz
