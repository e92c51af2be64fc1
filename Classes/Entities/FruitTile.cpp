/*
 * Draws an older fruit's eye and its three temporary looks: fire, black and curse. Fire and black
 * end by a delayed message that the tile sends to itself, so setup must have registered the two
 * handlers before either starts. Fire takes two calls, ChangeToFire for the look and FireTimeStart
 * for the timer, while ChangeToBlack does both at once. The curse has no timer and keeps no
 * pointer; it is found again by tag and stays until FinishCruse.
 */
#include "Classes/Entities/FruitTile.h"

#include <string>

#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr const char* kBurntPicture = "Picture/PNG/Entities/901.png";
constexpr const char* kBurntEye = "Picture/PNG/Eyes/4.png";
constexpr const char* kFireLook = "pkz_effect_getfire_new.ccbi";
constexpr engine::Point kFireAt{37, 67};
constexpr float kFireScale = 1.35f;
constexpr engine::Point kFireEyeAt{37, 42};
constexpr engine::Point kBlackAt{37, 37};
constexpr int kEyeZ = 100;
// Above kEyeZ, so the curse covers the fire eye and the black look; its own eye lies above its
// picture.
constexpr int kCurseZ = 200, kCurseEyeZ = 202;
constexpr float kCell = Tile::kCell;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

std::string eyePicture(unsigned eye) { return "Picture/PNG/Eyes/" + std::to_string(eye) + ".png"; }

engine::Sprite* placed(engine::Node* parent, const std::string& file, const engine::Point& at, int z) {
  // Returns null when the picture cannot be made. Callers store the result in a Ref, and drop
  // accepts an empty one.
  engine::Sprite* sprite = engine::Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

// A picture stretched over the whole cell from its lower left corner.
void coverCell(engine::Node* parent, const std::string& file, int z, int tag) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  if (!sprite) return;
  const engine::Size size = sprite->getContentSize();
  // An empty picture is left unscaled, which avoids a division by zero. Otherwise each axis is
  // stretched by itself: a picture half as wide as the cell and as high as it gets scales 2 and 1.
  if (size.width > 0 && size.height > 0) {
    sprite->setScaleX(kCell / size.width);
    sprite->setScaleY(kCell / size.height);
  }
  sprite->setAnchorPoint({0, 0});
  sprite->setTag(tag);
  parent->addChild(sprite, z);
}

void postToSelfLater(unsigned type, engine::Object* self, float seconds) {
  CCMessage* message = CCMessage::create();
  // The tile is both sender and receiver, matching the registrations in setup, so one fruit's
  // timer does not end another fruit's look.
  message->initWithType(type, self, self, nullptr);
  DelayMessageManager::sharedDelayMessageManager()->dispatchMessage(message, seconds);
}

void drop(engine::Ref<engine::Node>& node) {
  if (node) node->removeFromParentAndCleanup(true);
  // Clearing the pointer makes isBurning or isBlack answer false again, and makes a second call
  // harmless.
  node = nullptr;
}

}  // namespace

FruitTile::FruitTile() = default;

FruitTile::~FruitTile() = default;

void FruitTile::setup() {
  Entity::setup();
  bus()->registerReceiver(this, kMsgTimeBombBlackEnd, this, &FruitTile::FinishBlack, this);
  bus()->registerReceiver(this, kMsgFireIgnitionEnd, this, &FruitTile::FinishFire, this);
  if (eyeId == 0) return;
  // The eye carries a tag because showCurse looks for it to decide whether a dark eye is needed.
  if (engine::Sprite* eye = engine::Sprite::create(eyePicture(eyeId))) {
    eye->setAnchorPoint({0, 0});
    eye->setTag(kEyeTag);
    addChild(eye);
  }
}

void FruitTile::cleanupComponents() {
  // The timers' handlers hold the tile; they go with its components.
  bus()->removeReceiver(this);
  // The base clean-up runs last, after the tile has stopped listening.
  Tile::cleanupComponents();
}

void FruitTile::ChangeToFire(float duration) {
  fire_ = AnimationHelper::createEffectNodeFromCCBIOfPipe(kFireLook, this, AnimationHelper::kDefaultTimeline);
  if (fire_) {
    fire_->setPosition(kFireAt);
    fire_->setScale(kFireScale);
    addChild(fire_.get());
  }
  setContentSize({kCell, kCell});
  setScale(1.0f);
  setAnchorPoint({0.5f, 0.5f});
  fireEye_ = placed(this, kBurntEye, kFireEyeAt, kEyeZ);
  // Only remembered here; the burning time starts to run with FireTimeStart.
  fireDuration_ = duration;
}

void FruitTile::FireTimeStart() {
  // Does nothing unless ChangeToFire has put a fire look on the tile.
  if (fire_) postToSelfLater(kMsgFireIgnitionEnd, this, fireDuration_);
}

void FruitTile::FinishFire(CCMessage*) {
  drop(fire_);
  drop(fireEye_);
}

void FruitTile::ChangeToBlack(float duration) {
  burnt_ = placed(this, kBurntPicture, kBlackAt, kEyeZ);
  burntEye_ = placed(this, kBurntEye, kBlackAt, kEyeZ);
  // The time runs from this call, unlike the fire's.
  postToSelfLater(kMsgTimeBombBlackEnd, this, duration);
}

void FruitTile::FinishBlack(CCMessage*) {
  drop(burnt_);
  drop(burntEye_);
}

void FruitTile::Curshchange() { showCurse(this); }

void FruitTile::FinishCruse() { hideCurse(this); }

void FruitTile::showCurse(Tile* tile) {
  // The picture name comes from the tile's id: for id 3 it is "Picture/PNG/Entities/3_A.png".
  coverCell(tile, "Picture/PNG/Entities/" + std::to_string(tile->entityId) + "_A.png", kCurseZ, kCurseTag);
  if (tile->getChildByTag(kEyeTag)) coverCell(tile, kBurntEye, kCurseEyeZ, kCurseEyeTag);
}

void FruitTile::hideCurse(Tile* tile) {
  // Either look may be absent, for instance the dark eye on a tile without an eye, so each tag is
  // tried by itself.
  for (int tag : {kCurseTag, kCurseEyeTag}) {
    if (engine::Node* look = tile->getChildByTag(tag)) look->removeFromParentAndCleanup(true);
  }
}

}  // namespace kz
