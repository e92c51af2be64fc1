/*
 * Builds the scene's layers and runs the level-up popup from message to display. Entering
 * registers on the bus before the content loads, and leaving unregisters before the content is
 * torn down, with virtual hooks around both steps. An arriving level-up is kept in the scene and
 * marked in the player record's `levelUpState`; that state decides whether `Toshow` runs at once
 * or is left to the game-over message. `Toshow` reads the kept message, so both routes show the
 * same data.
 */
#include "Classes/Scenes/BaseScene.h"

#include "Classes/Layers/Common/TileInfoLayer.h"
#include "Classes/Layers/Popups/LevelUpRewardLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Widgets/LevelWidget.h"
#include "Classes/Widgets/PopupDim.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr const char* kDayBackground = "Picture/PNG/UI/BG.png";
constexpr const char* kNightBackground = "Picture/PNG/UI/BlackBG.png";
// The centre of the 640 x 960 design area.
constexpr engine::Point kBackgroundPosition{320, 480};
constexpr int kDefaultLayerTag = 0;
// The player record's level-up display state: a battle result is on screen, a level-up waits.
constexpr int kLevelUpResultShown = 1;
constexpr int kLevelUpWaiting = 2;

// The caller owns the reference that `new` creates; `setupLayerContainer` takes it over with
// `adopt`.
engine::Layer* newLayer() {
  auto* layer = new engine::Layer();
  layer->init();
  return layer;
}

UserModle* userModle() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

bool isLadderMode(int mode) {
  return mode == kGameModeLadder || mode == kGameModeLadderNext || mode == kGameModeLadderBattle;
}

}  // namespace

BaseScene::~BaseScene() = default;

bool BaseScene::init() {
  if (!Scene::init()) return false;
  setupLayerContainer();
  return true;
}

// The layers must exist before the size hooks run, because the base hooks use them directly and an
// override may too. The hooks are virtual and are reached from `init`, not from the constructor,
// so a derived scene's versions are the ones called.
void BaseScene::setupLayerContainer() {
  backgroundLayer_ = engine::Ref<engine::Layer>::adopt(newLayer());
  contentLayer_ = engine::Ref<engine::Layer>::adopt(newLayer());
  frontLayer_ = engine::Ref<engine::Layer>::adopt(newLayer());
  addChild(backgroundLayer_);
  addChild(contentLayer_);
  addChild(frontLayer_);
  setupBackgoundLayerSize();
  setupContentLayerSize();
  setupFrontLayerSize();
}

void BaseScene::setupBackgoundLayerSize() { backgroundLayer_->setAnchorPoint({0, 0}); }

void BaseScene::setupContentLayerSize() { contentLayer_->setAnchorPoint({0, 0}); }

void BaseScene::onEnter() {
  Scene::onEnter();
  registerMessages();
  loadLayer();
  // Set before the hook, so that `layerDidLoad` already sees `isLayerLoaded()` return true.
  layerLoaded_ = true;
  layerDidLoad();
}

// `layerWillUnload` runs while the children are still attached, so a screen can still reach its
// nodes there; by `layerDidUnload` they are gone and the flag is false. The three layers outlive
// the removal only because the scene holds its own references to them.
void BaseScene::onExit() {
  cleanUpMessage();
  layerWillUnload();
  removeAllChildrenWithCleanup(true);
  layerLoaded_ = false;
  layerDidUnload();
  Scene::onExit();
}

void BaseScene::registerMessages() {
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->registerReceiver(this, kMsgPlayerLevelUp, nullptr, &BaseScene::getMessageByLevelUp, this);
  bus->registerReceiver(this, kMsgGameOverLevelUp, nullptr, &BaseScene::onGameOverForLevelUp, this);
}

// Removal is by receiver, not by message type, so one call undoes both registrations.
void BaseScene::cleanUpMessage() { CCMessageManager::defaultManager()->removeReceiver(this); }

void BaseScene::loadLayer() { addChild(engine::Layer::create(), 0, kDefaultLayerTag); }

void BaseScene::createBackground() {
  const BattleModle* battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
  // Without a battle model the day picture is used.
  const bool night = battle && isLadderMode(battle->gameMode);
  engine::Sprite* sprite = engine::Sprite::create(night ? kNightBackground : kDayBackground);
  // When no sprite could be made, the scene goes on without a background and `backgroundSprite_`
  // is not set.
  if (!sprite) return;
  sprite->setPosition(kBackgroundPosition);
  backgroundLayer_->addChild(sprite);
  backgroundSprite_ = sprite;
}

engine::NodeLoaderLibrary* BaseScene::getDefaultLoaderLibrary() {
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  library->registerNodeLoader<TileInfoLayerLoader>(TileInfoLayer::kLoaderName);
  library->registerNodeLoader<LevelWidgetLoader>("LevelWidget");
  return library;
}

void BaseScene::addLayer(engine::Node* layer, int tag) { addChild(layer, 0, tag); }

engine::Node* BaseScene::getLayer(int tag) const { return getChildByTag(tag); }

void BaseScene::getMessageByLevelUp(CCMessage* message) {
  UserModle* user = userModle();
  // The old state is read before it is overwritten below, since the choice depends on it. With
  // state 1 the record goes to 2 and the popup waits for `onGameOverForLevelUp`; with state 0 it
  // also goes to 2, but the popup shows now. A missing player record counts as state 0 and login
  // count 0.
  const int shown = user ? user->levelUpState : 0;
  levelUpMessage_ = message;
  if (user) user->levelUpState = kLevelUpWaiting;
  if (shown != kLevelUpResultShown) Toshow(user ? user->loginCount : 0);
}

// The incoming message serves only as a signal; the popup's data comes from the message kept
// earlier.
void BaseScene::onGameOverForLevelUp(CCMessage*) {
  const UserModle* user = userModle();
  Toshow(user ? user->loginCount : 0);
}

void BaseScene::Toshow(int loginCount) {
  if (!levelUpMessage_) return;
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  library->registerNodeLoader<LevelUpRewardLayerLoader>(kLevelUpLoaderName);
  engine::Node* layer = AnimationHelper::getCCBINodeWithLoaderLibrary(library, kLevelUpLayout, this);
  if (!layer) return;
  const DictionaryUtil levelUp(dynamic_cast<engine::Dictionary*>(levelUpMessage_->getData()));
  // The values are set before the layer joins the scene. A layout whose root is of another class
  // is still shown, just without them.
  if (auto* popup = dynamic_cast<LevelUpRewardLayer*>(layer)) {
    popup->setExp(levelUp.getInt("exp"));
    popup->setlevel(levelUp.getInt("level"));
    popup->setreward(levelUp.getArray("Rewards"));
    popup->setLoginStamp(loginCount);
  }
  frontLayer_->addChild(layer, kLevelUpPopupZOrder, kLevelUpPopupTag);
  // Called once the popup has its parent, after `addChild`.
  PopupDim::settle(layer);
}

}  // namespace kz
