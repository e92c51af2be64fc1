#include "Classes/Scenes/LogoScene.h"

#include <algorithm>

#include "Classes/Scenes/StartScene.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Director.h"

namespace kz {

namespace {

constexpr engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace

LogoScene* LogoScene::create() { return engine::createAutoreleased<LogoScene>(); }

void LogoScene::loadLayer() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size window = director->getWinSize();
  addChild(engine::LayerColor::create(kWhite, window.width, window.height));
  if (engine::Sprite* logo = engine::Sprite::create(kLogo)) {
    logo->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = logo->getContentSize();
    const float fit = std::min(window.width / size.width, window.height / size.height);
    logo->setScale(fit > kMaxLogoScale ? kMaxLogoScale : fit);
    logo->setPosition(window.width / 2, window.height / 2);
    addChild(logo);
  }
  // The engine switches on the next frame, so the logo is drawn while the start scene is made.
  if (StartScene* start = StartScene::create()) director->replaceScene(start);
}

}  // namespace kz
