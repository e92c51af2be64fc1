/*
 * Draws a bar for each target and drives them from one timer: step grows them to 100 percent,
 * clears running_, then shrinks them to 0. The end of the shrinking is a message from the layer to
 * itself, whose handler explodes the targets, adds the burst and posts the end reports after a
 * delay. The positions must be set before start, with the dish at index 0 and the targets from
 * index 1. The targets must be set and registerMessages called before the bars run down.
 */
#include "Classes/Components/Effects/ThunderLayer.h"

#include <cmath>

#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/Tile.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr float kLengthShare = 1.25f;
constexpr float kBarHeight = 64;
constexpr float kBurstScale = 1.25f;
constexpr float kFull = 100;
constexpr uint8_t kFadeStep = 30;
constexpr float kTurn = 6.283185f;
constexpr float kDegrees = 360;
constexpr float kHalfTurn = 180;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// A missing list, an index past its end or an entry of another type yields the origin instead of
// failing.
engine::Point pointAt(const engine::Array* positions, size_t index) {
  auto* value = positions && index < positions->count()
                    ? dynamic_cast<CCPointValue*>(positions->objectAtIndex(index))
                    : nullptr;
  return value ? value->getValue() : engine::Point();
}

void postLater(unsigned type, engine::Object* sender, engine::Object* receiver, engine::Object* data,
               float seconds) {
  CCMessage* message = CCMessage::create();
  message->initWithType(type, sender, receiver, data);
  DelayMessageManager::sharedDelayMessageManager()->dispatchMessage(message, seconds);
}

}  // namespace

ThunderLayer* ThunderLayer::create() { return engine::createAutoreleased<ThunderLayer>(); }

ThunderLayer::ThunderLayer() = default;

ThunderLayer::~ThunderLayer() { engine::log("ThunderLayer destroy"); }

bool ThunderLayer::init() {
  if (!Layer::init()) return false;
  running_ = false;
  return true;
}

void ThunderLayer::setTile(Tile* tile) { tile_ = tile; }

void ThunderLayer::setComponent(FunctionalComponent* component) { component_ = component; }

float ThunderLayer::get(const engine::Point& a, const engine::Point& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  // Two equal points have no direction; the bar has no length either.
  if (dx == 0 && dy == 0) return 0;
  // The arctangent covers only half a turn, so the sign of dx picks the half, and the minus turns
  // counter-clockwise into clockwise. With a {100, 100} and b {0, 0}, d is 45 and the result 315;
  // with the points swapped, d is again 45 but the result is 135.
  const float d = std::atan(dy / dx) / kTurn * kDegrees;
  if (dx > 0 && dy >= 0) return kDegrees - d;
  if (dx > 0) return -d;
  return kHalfTurn - d;
}

void ThunderLayer::start() {
  const engine::Point dish = pointAt(positions_.get(), 0);
  const size_t count = positions_ ? positions_->count() : 0;
  // Index 0 is the dish itself, so the targets begin at 1. Without positions no bar is made, yet
  // the timer still runs.
  for (size_t i = 1; i < count; ++i) {
    engine::Sprite* picture = engine::Sprite::create(kBarPicture);
    if (!picture) continue;
    const engine::Point target = pointAt(positions_.get(), i);
    const engine::Size size = picture->getContentSize();
    engine::Ref<engine::ProgressTimer> bar(engine::ProgressTimer::create(picture));
    bar->setType(engine::ProgressTimer::Type::kBar);
    bar->setBarChangeRate({1, 0});
    // The right end of the picture stays put while the bar grows. For a dish at {100, 100} and a
    // target at {0, 0}, the rotation of 315 puts that end at the dish.
    bar->setMidpoint({1, 0});
    bar->setPosition({(dish.x + target.x) / 2, (dish.y + target.y) / 2});
    bar->setRotation(get(dish, target));
    const float distance = std::hypot(target.x - dish.x, target.y - dish.y);
    // The bar is stretched a quarter beyond the distance: 200 points with a picture 100 wide give
    // 1.25 * 200 / 100 = 2.5. The width check avoids a division by zero.
    if (size.width > 0) bar->setScaleX(kLengthShare * distance / size.width);
    if (size.height > 0) bar->setScaleY(kBarHeight / size.height);
    bar->setPercentage(0);
    addChild(bar.get());
    bars_.push_back(bar);
  }
  running_ = true;
  schedule(&ThunderLayer::step, KZConfig::gameConfig.SlightFlyTime);
}

void ThunderLayer::registerMessages() {
  bus()->registerReceiver(this, kMsgThunderEffectComplete, nullptr, &ThunderLayer::onPlayEffectComplete,
                          this);
}

void ThunderLayer::step(float dt) {
  const GameConfig& tuning = KZConfig::gameConfig;
  // A tick of exactly SlightFlyTime changes the bars by SlightDecrease percent, and a longer one
  // by proportionally more: with 10 percent per 0.02 seconds, a tick of 0.04 gives 20.
  const float amount = dt * tuning.SlightDecrease / tuning.SlightFlyTime;
  if (running_) {
    increase(amount);
  } else {
    decrease(amount);
  }
}

void ThunderLayer::increase(float amount) {
  for (const auto& bar : bars_) bar->setPercentage(bar->getPercentage() + amount);
  // The first bar speaks for the rest, since they start at 0 and get the same amounts. With no
  // bars the first tick ends the growth and the second the shrinking, so the targets still
  // explode.
  if (!bars_.empty() && bars_.front()->getPercentage() < kFull) return;
  running_ = false;
  // From here the left end is fixed, so the bar draws back towards the end opposite the one it
  // grew from.
  for (const auto& bar : bars_) bar->setMidpoint({0, 0});
}

void ThunderLayer::decrease(float amount) {
  for (const auto& bar : bars_) {
    bar->setPercentage(bar->getPercentage() - amount);
    bar->setOpacity(static_cast<uint8_t>(bar->getOpacity() - kFadeStep));
  }
  if (!bars_.empty() && bars_.front()->getPercentage() > 0) return;
  // The timer stops before the message goes out, so the end is announced once.
  unschedule(&ThunderLayer::step);
  bus()->dispatchMessageWithType(kMsgThunderEffectComplete, this, this);
}

void ThunderLayer::explodeTarget(engine::Object* target) {
  if (auto* tile = dynamic_cast<Tile*>(target)) {
    // A tile already off its parent is skipped.
    if (tile->getParent()) tile->FruitExplode();
    return;
  }
  // A live piece bursts with its fruit's explosion, through its own effect components, and is hidden until
  // the functional takes it off the board.
  auto* piece = dynamic_cast<GameEntity*>(target);
  if (!piece || !piece->getParent()) return;
  // The explosion's receivers may let the piece go, and it is still needed for hiding.
  engine::Ref<GameEntity> keep(piece);
  bus()->dispatchMessageWithType(kMsgFruitExplode, this, piece);
  piece->setVisible(false);
}

void ThunderLayer::onPlayEffectComplete(CCMessage*) {
  engine::Ref<ThunderLayer> self(this);
  // The registration ends first, so a second completion message cannot explode the targets again.
  bus()->removeReceiver(this);
  engine::log("ThunderLayer::onPlayEffectComplete");
  if (targets_) {
    // The loop walks a copy, so an explosion that changes the set does not disturb it.
    for (const auto& target : targets_->snapshot()) explodeTarget(target.get());
  }
  if (engine::Node* burst =
          AnimationHelper::createEffectNodeFromCCBI(kBurst, this, AnimationHelper::kDefaultTimeline)) {
    burst->setPosition(pointAt(positions_.get(), 0));
    burst->setScale(kBurstScale);
    addChild(burst);
  }
  const float later = KZConfig::gameConfig.SlightDisplayerTime;
  auto* done = engine::Dictionary::create();
  auto* objects = engine::Array::create();
  // The layer names itself as the object the dispatcher is to remove.
  objects->addObject(this);
  done->setObject(objects, "effectObjects");
  postLater(kMsgPlaySpecialEffectComplete, this, bus()->getBusObject(), done, later);
  // Without a component a message with no receiver would reach every listener, the dispatcher too.
  if (FunctionalComponent* functional = tile_ ? tile_->getFunctionalComponent() : nullptr) {
    postLater(kMsgPlaySpecialEffectComplete, this, functional, nullptr, later);
  }
}

}  // namespace kz
