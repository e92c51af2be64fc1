// The developers' text menus of the main scene: the cheat screen, a reconnection, a look at the texture
// cache, a tower battle at once, a made-up ladder result and the server setting. Nothing in the game
// creates these menus; they are kept for developers' builds.

#include <string>

#include "Classes/Layers/Developer/GameDebug.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/CCLongInteger.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/Menu.h"
#include "Engine/Ui/MenuItem.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// Over the menu screen on the content layer, so that the cheat popup on the front layer covers them.
constexpr int kMenuZOrder = 1;
constexpr int kCheatZOrder = 100;
constexpr float kTestMenuY = 20;

// The made-up ladder result: stage 3 won, no money, a bracket of eight.
constexpr int kSampleRaceLevel = 3;
// The order of the names fixes the user ids that `aiCallBack` gives them, 1 to 8.
constexpr const char* kSampleNames[] = {"りんご", "みかん", "ぶどう", "もも",
                                        "なし",   "いちご", "キウイ", "レモン"};

// One text item of the test menu. `createTestMenu` loops over the table, so a new row is enough to
// add an item.
struct TestItem {
  const char* text;
  float x;
  void (MainScene::*callback)(engine::Object*);
};
// Items stand 80 apart, from x 20 to 340, all at the height `kTestMenuY`.
constexpr TestItem kTestItems[] = {
    {"conn", 20, &MainScene::connCallback},  {"login", 100, &MainScene::loginCallback},
    {"play", 180, &MainScene::playCallBack}, {"ai", 260, &MainScene::aiCallBack},
    {"set", 340, &MainScene::setCallBack},
};

}  // namespace

void MainScene::createDebugMenu() {
  engine::MenuItemFont* item = engine::MenuItemFont::create("debug", this, &MainScene::debugCallback);
  item->setPosition({320, 120});
  engine::Menu* menu = engine::Menu::createWithItem(item);
  // With the menu at the origin, the item's position is also its position on the content layer.
  menu->setPosition({0, 0});
  getContentLayer()->addChild(menu, kMenuZOrder);
}

void MainScene::createTestMenu() {
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition({0, 0});
  for (const TestItem& each : kTestItems) {
    engine::MenuItemFont* item = engine::MenuItemFont::create(each.text, this, each.callback);
    item->setPosition({each.x, kTestMenuY});
    menu->addChild(item);
  }
  getContentLayer()->addChild(menu, kMenuZOrder);
}

void MainScene::debugCallback(engine::Object*) {
  // `adopt` takes over the reference from `new`, so the loader lives through the layout call and
  // is released when this function returns.
  const auto loader = engine::Ref<GameDebugLoader>::adopt(new GameDebugLoader());
  engine::Node* cheat =
      AnimationHelper::getCCBINode(GameDebug::kLoaderName, GameDebug::kLayout, loader.get(), this);
  // A layout that gives no node leaves the screen as it was.
  if (cheat) getFrontLayer()->addChild(cheat, kCheatZOrder);
}

void MainScene::connCallback(engine::Object*) {
  // Closed first, so that the connection is made anew instead of on top of a running one.
  KZNetwork::sharedKZNetwork()->closeServer();
  KZNetwork::sharedKZNetwork()->connectServer();
}

// Performs no login: it writes the retain count of each cached texture to the log.
void MainScene::loginCallback(engine::Object*) {
  for (engine::Texture2D* texture : engine::TextureCache::getInstance()->allTextures())
    engine::log("texture retained %u", texture->retainCount());
}

void MainScene::playCallBack(engine::Object*) {
  // The mode is stored before `startGame` makes the battle scene, so the scene is built with the
  // tower mode already set.
  if (auto* battle = ModleFactory::shardModleFactory()->modle<BattleModle>()) battle->gameMode = kGameModePve;
  KZNetwork::sharedKZNetwork()->closeServer();
  startGame();
}

// Feeds a made-up ladder result through the message bus, under the type of a finished race battle,
// then opens the result screen.
void MainScene::aiCallBack(engine::Object* sender) {
  engine::Array* results = engine::Array::create();
  int id = 1;
  for (const char* name : kSampleNames) {
    engine::Dictionary* seat = engine::Dictionary::create();
    seat->setObject(CCLongInteger::create(id), "UserId");
    seat->setObject(engine::String::create(name), "Name");
    // Spreads the seats over avatars 1 to 3: id 1 gets 2, id 2 gets 3, id 3 gets 1, and so on up
    // to id 8, which gets 3.
    seat->setObject(engine::Integer::create(1 + id % 3), "AvatarId");
    results->addObject(seat);
    ++id;
  }
  // The reference held here keeps the result alive through the dispatch, whatever the handlers do
  // with it.
  engine::Ref<engine::Dictionary> result = engine::Dictionary::create();
  result->setObject(engine::Integer::create(kSampleRaceLevel), "RaceLevel");
  result->setObject(engine::Integer::create(0), "RewardMoney");
  result->setObject(engine::Bool::create(true), "IsWinner");
  // The list is present but empty, so a reader finds an array with no rewards in it.
  result->setObject(engine::Array::create(), "Rewards");
  result->setObject(results, "Results");
  // Sent before the scene is opened, so that the result is on its way before the screen that shows
  // it is made.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgRaceBattleEnd, sender, nullptr, result);
  SceneTable::shared().showScene("LadderResultShowScene");
}

// Opens the developers' settings, a different entry of the table from `SystemSetScene`.
void MainScene::setCallBack(engine::Object*) { SceneTable::shared().showScene("SettingScene"); }

// Ends the engine's director itself; no other scene takes over.
void MainScene::menuCloseCallback(engine::Object*) { engine::Director::getInstance()->end(); }

}  // namespace kz
