/*
 * Attaches the login layout to the content layer and offers static helpers that log and trim the
 * caches.
 */
#include "Classes/Scenes/StartScene.h"

#include "Classes/Layers/Login/LoginGameLayer.h"
#include "Classes/Utils/ParticleSystemPool.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Director.h"

namespace kz {

void StartScene::loadLayer() {
  // Without a root node the content layer simply stays empty.
  if (engine::Node* root = LoginGameLayer::createFromLayout(this)) getContentLayer()->addChild(root);
}

void StartScene::logTextureReferences() {
  for (engine::Texture2D* texture : engine::TextureCache::getInstance()->allTextures()) {
    engine::log("texture %s references %u", texture->getPath().c_str(), texture->retainCount());
  }
}

void StartScene::releaseUnusedCaches() {
  // Frames and idle particle systems can hold textures, so they go before the engine's own purge.
  engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  ParticleSystemPool::sharedParticleSystemPool()->clear();
  engine::Director::getInstance()->purgeCachedData();
}

}  // namespace kz
