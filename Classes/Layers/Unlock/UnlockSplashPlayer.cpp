/*
 * Turns three bus messages into splashes on the running scene's content layer. Each handler reads
 * its payload, loads a layout, fills in the nodes by tag and only then adds the splash, so it
 * never appears half filled. The skill and tower splashes share a loader that removes them when
 * their timeline ends, while the game mode splash stays until it is closed or its scene goes.
 */
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"

#include <string>

#include "Classes/Layers/Unlock/UnlockGameModeLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Widgets/CoverLayer.h"
#include "Classes/Widgets/PopupDim.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {
namespace {

constexpr const char* kPicturePrefix = "Picture/PNG/";
constexpr const char* kFloorLabelKey = "UIPveUnlockFloorLabel";

// The picture replaces the sprite's whole texture; a picture that does not load leaves the sprite as it is.
void replacePicture(engine::Node* node, const std::string& file) {
  // The cast yields null both for a missing node and for one that is not a sprite, so callers can
  // pass the result of child unchecked.
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  if (!sprite) return;
  engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
  if (!texture) return;
  sprite->setTexture(texture);
  // The rectangle is reset to the new picture's full size, since the old one would crop or overrun
  // a picture of another size.
  sprite->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
}

void setLabel(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}

engine::Node* child(engine::Node* node, int tag) { return node ? node->getChildByTag(tag) : nullptr; }

void addToContentLayer(engine::Node* splash) {
  // With no running content layer the splash is not shown, and the request is not kept for later.
  engine::Node* content = runningContentLayer();
  if (!content) return;
  content->addChild(splash, UnlockSplashPlayer::kSplashZ);
  PopupDim::settle(splash);
}

// Returns a pointer so that a missing or differently typed payload (null) stays distinct from a
// boxed 0. It points into the message's own data, so use it only while the message is being
// handled.
const int* boxedInt(CCMessage* message) {
  auto* boxed = dynamic_cast<engine::Integer*>(message->getData());
  return boxed ? &boxed->getValue() : nullptr;
}

// The "Icon" of the floor's "TowerMonster" row, relative to "Picture/PNG/"; "" when there is none.
std::string floorMonsterIcon(int floor) {
  const PveModle* tower = ModleFactory::shardModleFactory()->modle<PveModle>();
  const DictionaryData* monster = tower ? tower->getTowerFloorMonsterData(floor) : nullptr;
  return monster ? monster->getStdString("Icon") : std::string();
}

}  // namespace

// Created on first use and never deleted, so the pointer handed to the bus as receiver stays valid
// for the whole run.
UnlockSplashPlayer* UnlockSplashPlayer::sharedUnlockSplashPlayer() {
  static UnlockSplashPlayer* player = new UnlockSplashPlayer();
  return player;
}

// Each registration here has its counterpart in cleanupMessages with the same bus object, message
// type and handler; a new message needs a line in both. The result is true in every case.
bool UnlockSplashPlayer::registerMessages() {
  CCMessageManager* bus = CCMessageManager::defaultManager();
  engine::Object* busObject = bus->getBusObject();
  bus->registerReceiver(busObject, kMsgPlayUnlockSkillSplash, nullptr, &UnlockSplashPlayer::onPlayUnlockSkill,
                        this);
  bus->registerReceiver(busObject, kMsgPlayUnlockPveSplash, nullptr, &UnlockSplashPlayer::onPlayUnlockPve,
                        this);
  bus->registerReceiver(busObject, kMsgPlayUnlockGameModeSplash, nullptr,
                        &UnlockSplashPlayer::onPlayUnlockGameMode, this);
  return true;
}

void UnlockSplashPlayer::cleanupMessages() {
  CCMessageManager* bus = CCMessageManager::defaultManager();
  engine::Object* busObject = bus->getBusObject();
  bus->removeReceiver(busObject, kMsgPlayUnlockSkillSplash,
                      MessageSelector(&UnlockSplashPlayer::onPlayUnlockSkill));
  bus->removeReceiver(busObject, kMsgPlayUnlockPveSplash,
                      MessageSelector(&UnlockSplashPlayer::onPlayUnlockPve));
  bus->removeReceiver(busObject, kMsgPlayUnlockGameModeSplash,
                      MessageSelector(&UnlockSplashPlayer::onPlayUnlockGameMode));
}

engine::Node* UnlockSplashPlayer::showSelfRemovingSplash(const char* file) {
  // The action is needed as an argument before the splash exists, so it is created without a
  // target and given one after loading. When the timeline ends, execute runs it and
  // doUnlockEffectCallback receives that target. The caller still has to add the returned splash
  // to the scene.
  engine::CallFuncN* remove = engine::CallFuncN::create(this, &UnlockSplashPlayer::doUnlockEffectCallback);
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  library->registerNodeLoader<CoverLayerLoader>(CoverLayer::kLoaderName);
  engine::Node* splash = AnimationHelper::getCCBINodeWithLoaderLibrary(
      library, file, nullptr, AnimationHelper::kDefaultTimeline, remove, &engine::CallFunc::execute);
  if (splash) remove->setTarget(splash);
  return splash;
}

void UnlockSplashPlayer::onPlayUnlockSkill(CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  engine::Node* splash = showSelfRemovingSplash(kSkillSplash);
  if (!splash) return;
  DictionaryUtil values(payload);
  engine::Node* content = child(splash, kSplashContent);
  // The "icon" value is used as a full path, unlike the tower splash, which puts kPicturePrefix in
  // front of its icon.
  replacePicture(child(content, kSplashIcon), values.getStdString("icon"));
  setLabel(child(content, kSplashName), values.getStdString("name"));
  setLabel(child(content, kSplashTitle), values.getStdString("title"));
  addToContentLayer(splash);
}

void UnlockSplashPlayer::onPlayUnlockPve(CCMessage* message) {
  const int* floor = boxedInt(message);
  if (!floor) return;
  // An "Icon" of "a.png" gives "Picture/PNG/a.png". When the floor has no monster row only the
  // prefix remains, and the splash still goes on: replacePicture keeps the layout's picture if
  // nothing loads.
  const std::string picture = kPicturePrefix + floorMonsterIcon(*floor);
  engine::Node* splash = showSelfRemovingSplash(kPveSplash);
  if (!splash) return;
  engine::Node* content = child(splash, kSplashContent);
  replacePicture(child(content, kSplashIcon), picture);
  setLabel(child(content, kSplashTitle),
           LocalizeSystem::sharedLocalizeSystem()->getString(kFloorLabelKey, *floor));
  addToContentLayer(splash);
}

// No removal action is passed to the loader here, because this splash waits for the player to
// press Close or Go.
void UnlockSplashPlayer::onPlayUnlockGameMode(CCMessage* message) {
  const int* type = boxedInt(message);
  if (!type) return;
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  library->registerNodeLoader<UnlockGameModeLayerLoader>(UnlockGameModeLayer::kLoaderName);
  engine::Node* node = AnimationHelper::getCCBINodeWithLoaderLibrary(library, kGameModeSplash, nullptr,
                                                                     AnimationHelper::kDefaultTimeline);
  auto* splash = dynamic_cast<UnlockGameModeLayer*>(node);
  if (!splash) return;
  // The type comes after loading, when the splash has found its emblem and label nodes, and before
  // the splash is added, so the right mode shows from the start.
  splash->setUnlockModleType(*type);
  // The end of the opening animation is what starts the tutorial; without a manager the splash
  // still shows, but no tutorial begins from it.
  if (auto* manager = dynamic_cast<engine::AnimationManager*>(splash->getUserObject()))
    manager->setAnimationCompletedCallback(splash, &UnlockGameModeLayer::animationComplete);
  addToContentLayer(splash);
}

void UnlockSplashPlayer::doUnlockEffectCallback(engine::Node* node) {
  if (node) node->removeFromParent();
}

}  // namespace kz
