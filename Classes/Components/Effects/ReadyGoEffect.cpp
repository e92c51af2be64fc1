/*
 * Plays the start signal in two steps, each a sound with a picture that fades out. start works out
 * the shared place and runs "ready", whose fade ends in showGo; showGo puts "go" at the same
 * place. The two fade times come from the game configuration.
 */
#include "Classes/Components/Effects/ReadyGoEffect.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Config/KZConfig.h"
#include "Engine/Actions/AppearanceActions.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/InstantActions.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Director.h"

namespace kz {

namespace {

constexpr int kSoundReady = 16;
constexpr int kSoundGo = 17;
constexpr float kSignHeight = 3.0f / 5;

struct ModeMusic {
  int mode;
  int sound;
};
// A game mode that is not listed here adds no sound of its own to the ready sound.
constexpr ModeMusic kModeMusic[] = {{kGameModePvpBattle, 1}, {kGameModeLadderBattle, 2}, {kGameModePve, 3}};

}  // namespace

ReadyGoEffect* ReadyGoEffect::create() { return engine::createAutoreleased<ReadyGoEffect>(); }

// Ignores both arguments and does not call the base's start, so nothing of the request is taken
// over.
void ReadyGoEffect::start(const engine::Point&, CCMessage*) {
  board::playSound(kSoundReady);
  const BattleModle* battle = board::battle();
  for (const ModeMusic& music : kModeMusic) {
    if (battle && battle->gameMode == music.mode) board::playSound(music.sound);
  }
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  const engine::Point origin = getGameWorld() ? getGameWorld()->getWorldOrigin() : engine::Point();
  // Turns a window point into the layer's coordinates by taking off the layer's origin. In a 640 x
  // 960 window with the origin at (0, 100) the place is (320, 576 - 100) = (320, 476).
  place_ = {window.width / 2 - origin.x, window.height * kSignHeight - origin.y};
  ready_ = engine::Ref<engine::Sprite>(engine::Sprite::create(kReadyPicture));
  // Without the picture there is no fade to wait for, so the go sign follows at once.
  if (!ready_) {
    showGo();
    return;
  }
  ready_->setPosition(place_);
  if (getGameWorld()) getGameWorld()->addChild(ready_.get());
  ready_->runAction(engine::Sequence::create({engine::FadeOut::create(KZConfig::gameConfig.ReadyTimeDelay),
                                              engine::CallFunc::create(this, &ReadyGoEffect::showGo)}));
}

void ReadyGoEffect::showGo() {
  board::playSound(kSoundGo);
  // The sprite is still retained by ready_ here, so taking it off the layer does not free it in
  // the middle of its own action. ready_ is empty when its picture was missing.
  if (ready_) ready_->removeFromParentAndCleanup(true);
  go_ = engine::Ref<engine::Sprite>(engine::Sprite::create(kGoPicture));
  if (!go_) return;
  go_->setPosition(place_);
  if (getGameWorld()) getGameWorld()->addChild(go_.get());
  // The go sign is held by this effect, so the removal below cannot free it while it runs.
  go_->runAction(engine::Sequence::create(
      {engine::FadeOut::create(KZConfig::gameConfig.GoTimeDelay), engine::RemoveSelf::create(true)}));
}

}  // namespace kz
