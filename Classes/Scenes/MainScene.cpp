/*
 * Builds the menu screen and passes scenes to the scene director. Loading clears the battle mode,
 * adds the background, settles a pending ladder join and plays the start layer's opening timeline.
 */
#include "Classes/Scenes/MainScene.h"

#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/DayLoginScene.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/AnimationManager.h"

namespace kz {

namespace {

void setLobbyMode() {
  if (auto* battle = ModleFactory::shardModleFactory()->modle<BattleModle>())
    battle->gameMode = kGameModeNone;
}

}  // namespace

void MainScene::showAfterLogin(bool dailyLogin) {
  // The cast gives both branches one pointer type, which the conditional operator needs.
  BaseScene* next = dailyLogin ? static_cast<BaseScene*>(DayLoginScene::create()) : MainScene::create();
  SceneDirector* director = SceneDirector::sharedSceneDirector();
  // Only the target and the state are stored here: no step is scheduled, so the switch advances
  // only when the director is already running or is started by `setStart`.
  director->setTargetScene(next);
  director->setState(SceneDirector::kStateReady);
}

void MainScene::loadLayer() {
  setLobbyMode();
  createBackground();
  enterStartGame();
}

void MainScene::enterStartGame() {
  setLobbyMode();
  auto& modles = *ModleFactory::shardModleFactory();
  auto* race = modles.modle<RaceModle>();
  auto* user = modles.modle<UserModle>();
  // Clearing `joined` with the refund makes it happen once: with a cost of 50, entering twice
  // gives back 50, not 100.
  if (race && user && race->joined) {
    user->addGold(race->getJoinCost());
    race->joined = false;
  }
  auto* layer =
      dynamic_cast<StartLayer*>(loadScreen<StartLayerLoader>(StartLayer::kLoaderName, StartLayer::kLayout));
  if (!layer) return;
  if (auto* manager = dynamic_cast<engine::AnimationManager*>(layer->getUserObject())) {
    // Set before the timeline runs, so that its end finds the callback in place.
    manager->setAnimationCompletedCallback(layer, &StartLayer::animationComplete);
    // The opening timeline: the menu tutorials start at its end.
    manager->runAnimationsForSequenceNamed(AnimationHelper::kDefaultTimeline);
  }
}

void MainScene::startGame() {
  if (BaseScene* battle = SceneTable::shared().makeScene("BattleScene")) {
    SceneDirector::sharedSceneDirector()->replaceScene(battle);
  }
}

}  // namespace kz
