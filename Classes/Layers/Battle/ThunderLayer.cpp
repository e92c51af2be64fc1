/*
 * Runs a timed bar effect in two phases and ends it through the message bus. Starting builds one
 * bar per target position; the scheduled tick grows the bars while the running flag is set, then
 * shrinks and fades them. The last tick sends a completion message to this same layer, whose
 * handler explodes the targets, shows the burst and queues the delayed end messages. Positions
 * must be set before the start, and the receiver registered before the last tick.
 */
#include "Classes/Layers/Battle/ThunderLayer.h"

#include <cmath>

#include "Classes/Config/KZConfig.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr double kTurn = 6.283185;
constexpr double kDegrees = 360;
constexpr float kFull = 100;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

CCMessage* message(unsigned type, engine::Object* sender, engine::Object* receiver, engine::Object* data) {
  CCMessage* made = CCMessage::create();
  made->initWithType(type, sender, receiver, data);
  return made;
}

}  // namespace

ThunderLayer::TileHooks& ThunderLayer::tileHooks() {
  static TileHooks hooks;
  return hooks;
}

ThunderLayer* ThunderLayer::create() { return engine::createAutoreleased<ThunderLayer>(); }

ThunderLayer::~ThunderLayer() { engine::log("ThunderLayer destroy"); }

bool ThunderLayer::init() {
  if (!Layer::init()) return false;
  running_ = false;
  return true;
}

// A missing list, an index past its end or an element of another class gives a default point.
engine::Point ThunderLayer::positionAt(size_t index) const {
  auto* value = positions_ && index < positions_->count()
                    ? dynamic_cast<CCPointValue*>(positions_->objectAtIndex(index))
                    : nullptr;
  return value ? value->getValue() : engine::Point();
}

// The arc tangent covers only half a turn, so the sign of dx picks the half. From (0, 0) to (100,
// 100) dx and dy are -100, d is 45 and the result 135; swapping the points gives 360 - 45 = 315.
float ThunderLayer::get(const engine::Point& a, const engine::Point& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  const double d = std::atan(dy / dx) / kTurn * kDegrees;
  if (dx > 0 && dy >= 0) return static_cast<float>(kDegrees - d);
  if (dx > 0 && dy < 0) return static_cast<float>(-d);
  return static_cast<float>(kDegrees / 2 - d);
}

void ThunderLayer::start() {
  const engine::Point dish = positionAt(0);
  const size_t count = positions_ ? positions_->count() : 0;
  for (size_t index = 1; index < count; ++index) {
    const engine::Point target = positionAt(index);
    auto* bar = engine::ProgressTimer::create(engine::Sprite::create(kBarPicture));
    if (!bar) continue;
    bar->setType(engine::ProgressTimer::Type::kBar);
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({1, 0});
    bar->setPosition((dish + target) * 0.5f);
    bar->setRotation(get(dish, target));
    const engine::Size picture = bar->getContentSize();
    const float distance = std::hypot(target.x - dish.x, target.y - dish.y);
    // A picture 100 wide and a distance of 200 give 1.25 * 200 / 100 = 2.5.
    if (picture.width > 0) bar->setScaleX(kBarLength * distance / picture.width);
    if (picture.height > 0) bar->setScaleY(kBarHeight / picture.height);
    bar->setPercentage(0);
    addChild(bar);
    bars_.push_back(bar);
  }
  running_ = true;
  schedule(&ThunderLayer::update, KZConfig::gameConfig.SlightFlyTime);
}

void ThunderLayer::registerMessages() {
  bus()->registerReceiver(this, kMsgThunderEffectComplete, nullptr, &ThunderLayer::onPlayEffectComplete,
                          this);
}

void ThunderLayer::update(float dt) {
  if (running_) {
    increase(dt);
  } else {
    decrease(dt);
  }
}

void ThunderLayer::increase(float dt) {
  const auto& config = KZConfig::gameConfig;
  for (engine::ProgressTimer* bar : bars_) {
    // A tick lasting exactly SlightFlyTime adds SlightDecrease percentage points.
    bar->setPercentage(bar->getPercentage() + dt * config.SlightDecrease / config.SlightFlyTime);
  }
  // All bars start at 0 and take equal steps, so the first stands for the rest; with no bars,
  // growth ends on the first tick.
  if (bars_.empty() || bars_.front()->getPercentage() >= kFull) {
    running_ = false;
    // With the midpoint at the other end, the bars empty from the end they grew from.
    for (engine::ProgressTimer* bar : bars_) bar->setMidpoint({0, 0});
  }
}

void ThunderLayer::decrease(float dt) {
  const auto& config = KZConfig::gameConfig;
  for (engine::ProgressTimer* bar : bars_) {
    bar->setPercentage(bar->getPercentage() - dt * config.SlightDecrease / config.SlightFlyTime);
    bar->setOpacity(static_cast<uint8_t>(bar->getOpacity() - kFadeStep));
  }
  if (!bars_.empty() && bars_.front()->getPercentage() > 0) return;
  // Stopping the tick before dispatching keeps the completion from being sent again.
  unschedule(&ThunderLayer::update);
  bus()->dispatchMessageWithType(kMsgThunderEffectComplete, this, this);
}

void ThunderLayer::onPlayEffectComplete(CCMessage*) {
  // Keeps the layer alive until the handler returns, even if another holder lets go of it
  // meanwhile.
  engine::Ref<ThunderLayer> self(this);
  bus()->removeReceiver(this);
  engine::log("ThunderLayer::onPlayEffectComplete");
  const TileHooks& hooks = tileHooks();
  if (targets_) {
    // Walks a snapshot, so explosions may change the set; targets already without a parent are
    // skipped.
    for (const auto& object : targets_->snapshot()) {
      auto* target = dynamic_cast<engine::Node*>(object.get());
      if (target && target->getParent() && hooks.fruitExplode) hooks.fruitExplode(target);
    }
  }
  if (engine::Node* burst =
          AnimationHelper::createEffectNodeFromCCBI(kBurstLayout, this, AnimationHelper::kDefaultTimeline)) {
    burst->setPosition(positionAt(0));
    burst->setScale(kBurstScale);
    addChild(burst);
  }
  auto* done = engine::Dictionary::create();
  auto* finished = engine::Array::create();
  finished->addObject(this);
  done->setObject(finished, "effectObjects");
  DelayMessageManager* delayed = DelayMessageManager::sharedDelayMessageManager();
  const float wait = KZConfig::gameConfig.SlightDisplayerTime;
  delayed->dispatchMessage(message(kMsgPlaySpecialEffectComplete, this, bus()->getBusObject(), done), wait);
  // The stored component is used only when the tile or its hook is missing; a hook that returns
  // null means no second message.
  engine::Object* functional =
      tile_ && hooks.functionalComponent ? hooks.functionalComponent(tile_.get()) : component_.get();
  if (functional)
    delayed->dispatchMessage(message(kMsgPlaySpecialEffectComplete, this, functional, nullptr), wait);
}

}  // namespace kz
