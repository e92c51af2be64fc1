/*
 * Builds the background and one text item whose callback opens the main menu by name.
 */
#include "Classes/Scenes/StartMenuScene.h"

#include "Classes/Scenes/SceneTable.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/Menu.h"

namespace kz {

void StartMenuScene::loadLayer() {
  createBackground();
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  engine::MenuItemFont* item = engine::MenuItemFont::create(kStartText, this, &StartMenuScene::startCallback);
  item->setPosition({window.width / 2, window.height / 2});
  engine::Menu* menu = engine::Menu::createWithItem(item);
  // At the origin the menu adds no offset, so a window of 960 by 640 has the item at 480, 320.
  menu->setPosition({0, 0});
  getContentLayer()->addChild(menu, kMenuZOrder);
}

void StartMenuScene::startCallback(engine::Object*) {
  engine::Ref<StartMenuScene> keep(this);  // the menu that called goes with the replaced scene
  SceneTable::shared().showScene("MainScene");
}

}  // namespace kz
