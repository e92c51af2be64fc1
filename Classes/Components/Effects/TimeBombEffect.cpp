/*
 * Runs a countdown on one randomly chosen fruit and ends it with a blast and the functional call.
 * `start` picks the fruit and begins the one-second tick; `Bombupdate` lowers the count and
 * redraws the digit until it reaches 0, then hands over to `goOff`, which writes the fruit's cell
 * into the payload before the functional runs. If the fruit is in the hit state, the count still
 * runs out, but without sound, blast or functional.
 */
#include "Classes/Components/Effects/TimeBombEffect.h"

#include <cstdint>
#include <string>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/RandomMT.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kFruitCategory = 1;
constexpr int kDrawSlot = 9;
constexpr int kBombZ = 100, kDigitZ = 110;
constexpr float kBombScale = 0.8f, kDigitScale = 0.75f;
constexpr engine::Point kDigitPoint{37, 44};
constexpr engine::Rect kDigitFrame{0, 0, 16, 30};
constexpr engine::Point kFruitCentre{37, 37};
constexpr int kSoundTick = 62, kSoundBlast = 63;
constexpr const char* kBombPicture = "Picture/PNG/Effects/zhadan.png";

std::string digitPicture(int countdown) {
  return "Picture/PNG/Effects/Time" + std::to_string(countdown) + ".png";
}

}  // namespace

TimeBombEffect* TimeBombEffect::create() { return engine::createAutoreleased<TimeBombEffect>(); }

void TimeBombEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  registerMessages();
  // A count of 3 shows 3 at once, 2 and 1 on the next two ticks, and goes off on the third.
  countdown_ = param1();
  if (!placeBomb()) {
    // No fruit to carry the bomb: the functional is told the effect is over, with nothing run.
    engine::Ref<TimeBombEffect> self(this);
    // This drops the registration that helps hold the effect; `self` keeps it alive for the
    // dispatch, which still passes `this`.
    cleanupMessages();
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, this,
                                                                getFunctionalComponent());
    return;
  }
  schedule(&TimeBombEffect::Bombupdate, kTick);
}

bool TimeBombEffect::placeBomb() {
  GameWorld* layer = boardLayer();
  GameWorldContentComponent* board = layer ? layer->getGameWorldContent() : nullptr;
  if (!board) return false;
  engine::Ref<engine::Array> fruits(engine::Array::create());
  board->getEntities(kFruitCategory, fruits.get());
  const size_t count = fruits->count();
  if (count == 0) return false;
  size_t index = 0;
  // A lone fruit takes no draw, so the shared random sequence does not advance for it.
  if (count > 1) {
    const uint64_t draw = RandomSystem::sharedRandomSystem()->randoms[kDrawSlot]->generateUInt();
    // Scales a draw below 2^32 to 0..count-1: with 5 fruits, 2147483648 * 5 >> 32 gives 2. The
    // product needs the 64-bit type.
    index = static_cast<size_t>(draw * count >> 32);
  }
  fruit_ = engine::Ref<GameEntity>(static_cast<GameEntity*>(fruits->objectAtIndex(index)));
  bomb_ = engine::Ref<engine::Sprite>(engine::Sprite::create(kBombPicture));
  if (bomb_) {
    bomb_->setAnchorPoint({0, 0});
    bomb_->setScale(kBombScale);
    fruit_->addChild(bomb_.get(), kBombZ);
  }
  digit_ = engine::Ref<engine::Sprite>(engine::Sprite::create(digitPicture(countdown_)));
  if (digit_) {
    digit_->setAnchorPoint({0.5f, 0.5f});
    digit_->setScale(kDigitScale);
    digit_->setPosition(kDigitPoint);
    fruit_->addChild(digit_.get(), kDigitZ);
  }
  return true;
}

void TimeBombEffect::Bombupdate(float) {
  // At 0 both the tick and the registration are given up, so this reference keeps the members
  // valid until the method returns.
  engine::Ref<TimeBombEffect> self(this);
  --countdown_;
  if (countdown_ > 0) {
    if (engine::Texture2D* frame =
            digit_ ? engine::TextureCache::getInstance()->addImage(digitPicture(countdown_)) : nullptr) {
      digit_->setTexture(frame);
      digit_->setTextureRect(kDigitFrame);
    }
    if (fruit_->state != kEntityStateHit) board::playSound(kSoundTick);
    return;
  }
  unschedule(&TimeBombEffect::Bombupdate);
  goOff();
}

void TimeBombEffect::goOff() {
  // The cell is read at the end of the countdown, not when the bomb was strapped on, so a fruit
  // that has moved reports where it is now.
  if (engine::Dictionary* data = payload()) {
    data->setObject(engine::Integer::create(fruit_->column), "column");
    data->setObject(engine::Integer::create(fruit_->row), "row");
  }
  if (fruit_->state != kEntityStateHit) {
    for (engine::Sprite* sprite : {digit_.get(), bomb_.get()}) {
      if (sprite) sprite->removeFromParentAndCleanup(true);
    }
    sendMessageTodo();
    // Must come before `fruit_` is released: the blast's place is computed from the fruit, for
    // example (150, 75) + (37, 37) = (187, 112).
    blast_ =
        engine::Ref<engine::Node>(play("pkz_fire_fall_skill_effect.ccbi", "Default Timeline",
                                       fruit_->getPosition() + kFruitCentre, 1.0f, &TimeBombEffect::finish));
    if (blast_) blast_->setAnchorPoint({0.5f, 0.5f});
    board::playSound(kSoundBlast);
  }
  // `blast_` is left out on purpose of these resets, since `finish` still needs it to remove the
  // node.
  fruit_.reset();
  digit_.reset();
  bomb_.reset();
  cleanupMessages();
}

void TimeBombEffect::finish() { removeNode(blast_); }

void TimeBombEffect::onGameOver(CCMessage* message) {
  GlobalEffectBase::onGameOver(message);
  // With the tick stopped, the countdown can no longer reach `goOff` once the game has ended.
  unschedule(&TimeBombEffect::Bombupdate);
}

}  // namespace kz
