/*
 * Turns the board's attack messages into a chain count and a timed fever. onBattleAttack drives
 * the states from idle through chaining to fever, and the per-frame update, scheduled only while
 * fever lasts, leads back to idle. Both share the chain, the state and the clocks, so the next
 * chain starts from zero. The owner has to be set for the combo number, the effect and the battle
 * reports to reach a board layer.
 */
#include "Classes/Components/GameWorld/FeverComponent.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/BattleTalent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr double kMillisPerSecond = 1000.0;
constexpr int64_t kMicrosPerMilli = 1000;
// Chain n plays sound 41 + n up to chain 10.
constexpr int kChainSoundBase = 41;
constexpr int kLastChainSound = 10;
constexpr int kFeverStartSound = 52;
constexpr int kFeverSound = 53;

SoundModle* sound() { return board::modle<SoundModle>(); }

}  // namespace

FeverComponent* FeverComponent::create() {
  auto* component = new FeverComponent();
  if (!component->init()) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

FeverComponent::FeverComponent() { engine::log("FeverComponent[%p] create", this); }
FeverComponent::~FeverComponent() { engine::log("FeverComponent[%p] destroy", this); }

bool FeverComponent::init() {
  engine::log("FeverComponent init");
  if (!Component::init()) return false;
  const GameConfig& config = KZConfig::gameConfig;
  feverLength_ = config.FeverContinueTime;
  // The configured seconds become milliseconds, the unit in which attacks are compared: 2 gives
  // 2000.
  feverWindow_ = config.FeverDuration * kMillisPerSecond;
  threshold_ = static_cast<int>(config.ArriveFeverAttackCount);
  chain_ = 0;
  elapsed_ = 0;
  state_ = kIdle;
  return true;
}

bool FeverComponent::registerMessages() {
  engine::log("FeverComponent::registerMessages");
  return registerOwnerMessage(kMsgBattleAttack, &FeverComponent::onBattleAttack);
}

void FeverComponent::setOwner(engine::Object* owner) {
  Component::setOwner(owner);
  layer_ = GameWorld::boardLayerOf(owner);
}

void FeverComponent::onBattleAttack(CCMessage*) {
  // The time of an ignored attack is not kept either; after the fever the idle branch sets the
  // clock anew.
  if (state_ == kInFever) return;
  const int64_t now = engine::Clock::monotonicMicros();
  if (state_ == kIdle) {
    // The first attack after the start or after a fever only starts the clock.
    lastAttackMicros_ = now;
    state_ = kChaining;
    return;
  }
  // Whole milliseconds, cut down: 1999999 microseconds count as 1999, still inside a window of
  // 2000, while exactly 2000 breaks the chain.
  const double since = static_cast<double>((now - lastAttackMicros_) / kMicrosPerMilli);
  const double window = BattleTalent::of(kTalentFeverWindow, true).raised(feverWindow_, kMillisPerSecond);
  if (since < window) {
    ++chain_;
    // The clock-starting attack is not counted, so a threshold of 3 takes four quick attacks.
    if (chain_ >= threshold_) {
      GameWorld::battleLinkOf(layer_).sendComboCount(chain_);
      state_ = kInFever;
      getScheduler()->scheduleUpdate(this, 0, false);
      doFever();
    }
  } else {
    // A broken chain reports its final length. It is still zero when the second attack comes too
    // late, and then there is nothing to report.
    if (chain_ > 0) GameWorld::battleLinkOf(layer_).sendComboCount(chain_);
    chain_ = 1;
  }
  lastAttackMicros_ = now;
  engine::log("fever:%d", chain_);
  PlayMusic(chain_);
  if (layer_) layer_->showCombo(chain_);
}

void FeverComponent::update(float dt) {
  if (state_ != kInFever) return;
  elapsed_ += dt;
  if (elapsed_ < feverLength_) return;
  elapsed_ = 0;
  state_ = kIdle;
  chain_ = 0;
  getScheduler()->unscheduleUpdate(this);
  doEndFever();
}

void FeverComponent::PlayMusic(int chain) {
  if (chain < 1 || chain > kLastChainSound) return;
  if (SoundModle* player = sound()) player->playMusic(kChainSoundBase + chain);
}

void FeverComponent::doFever() {
  if (SoundModle* player = sound()) {
    player->playMusic(kFeverStartSound);
    // The handle of this sound is kept for doEndFever to stop; the start sound's handle is not.
    feverSound_ = player->playMusic(kFeverSound);
  }
  // Without a battle screen the fever still runs its full time, just without the effect.
  engine::Node* host = layer_ ? layer_->battlePart(kFeverNodeTag) : nullptr;
  if (!host) return;
  engine::Node* effect =
      EffectPool::takeFrom(GameWorld::effectPoolOf(layer_), kFeverFile, AnimationHelper::kDefaultTimeline);
  if (!effect) return;
  effect->setPosition({0, 0});
  host->addChild(effect, 0, kFeverEffectTag);
}

void FeverComponent::doEndFever() {
  if (SoundModle* player = sound()) player->stopMusic(feverSound_);
  if (engine::Node* host = layer_ ? layer_->battlePart(kFeverNodeTag) : nullptr) {
    if (engine::Node* effect = host->getChildByTag(kFeverEffectTag)) {
      // Leaving the parent may drop the last reference, so the effect is held until the pool has
      // it.
      const engine::Ref<engine::Node> keep(effect);
      effect->removeFromParentAndCleanup(true);
      EffectPool::giveTo(GameWorld::effectPoolOf(layer_), effect);
    }
  }
  GameWorld::battleLinkOf(layer_).sendFeverEnd();
}

}  // namespace kz
