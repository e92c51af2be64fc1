/*
 * Plays a strawberry layout at a tuned point; its completion calls explode, which starts a fading
 * splash, a bomb moving down and a burst layout side by side. The bomb's arrival, and not the end
 * of the burst or the splash, calls sendMessageTodo. The splash is handed to a delayed completion
 * message, whose id is kept so that the end of the game can cancel it.
 */
#include "Classes/Components/Effects/StrawberryEffect.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Components/Functionals/SkillFunctionalComponent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Config/KZConfig.h"
#include "Engine/Actions/AppearanceActions.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kStrawberryZ = 9000;
constexpr int kSoundBurst = 74;
constexpr float kBurstScale = 2.0f;
constexpr const char* kSplashPicture = "Picture/PNG/Effects/pkz_strawberry_crush_effect_b_1.png";
constexpr const char* kBombPicture = "Picture/PNG/Effects/BomB_03.png";

}  // namespace

StrawberryEffect* StrawberryEffect::create() { return engine::createAutoreleased<StrawberryEffect>(); }

void StrawberryEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  registerMessages();
  const GameConfig& tuning = KZConfig::gameConfig;
  // The tuned point places the strawberry, not the position passed in. Both points share their x,
  // so the bomb moves straight down to y 0.
  drop_ = {tuning.StrawberryEndPositionX, tuning.StrawberryEndPositionY};
  end_ = {tuning.StrawberryEndPositionX, 0};
  berry_ = engine::Ref<engine::Node>(
      play("pkz_berryanim.ccbi", "Default Timeline", drop_, 1.0f, &StrawberryEffect::explode, kStrawberryZ));
  // Without a layout no completion would come, so the burst starts at once and the skill still
  // runs its course.
  if (!berry_) explode();
}

void StrawberryEffect::explode() {
  // The strawberry's completion holds this effect and may go with the node removed below.
  engine::Ref<StrawberryEffect> self(this);
  board::playSound(kSoundBurst);
  removeNode(berry_);
  GameWorld* layer = boardLayer();
  if (engine::Sprite* splash = layer ? engine::Sprite::create(kSplashPicture) : nullptr) {
    splash->setPosition(drop_);
    splash->setScale(kBurstScale);
    layer->addChild(splash, kStrawberryZ);
    splash->runAction(engine::FadeOut::create(KZConfig::gameConfig.StrawberryDownTime));
    engine::Ref<engine::Array> nodes(engine::Array::create());
    nodes->addObject(splash);
    auto* data = engine::Dictionary::create();
    data->setObject(nodes.get(), "effectObjects");
    // The faded splash stays in the layer until this message names it in effectObjects. The delay
    // equals the bomb's travel time.
    delayedId_ = postDelayed(kMsgPlayGlobalEffectComplete, getDispatcher(), data, continueTime());
  }
  // An empty node carries the bomb, so the move and its callback do not depend on the picture
  // being found.
  carrier_ = engine::Ref<engine::Node>(engine::Node::create());
  carrier_->setPosition(drop_);
  if (engine::Sprite* bomb = engine::Sprite::create(kBombPicture)) carrier_->addChild(bomb, kStrawberryZ);
  if (layer) layer->addChild(carrier_.get(), kStrawberryZ);
  carrier_->runAction(
      engine::Sequence::create({engine::MoveTo::create(continueTime(), end_),
                                engine::CallFunc::create(this, &StrawberryEffect::bombLanded)}));
  burst_ = engine::Ref<engine::Node>(play("PKZ_Effect_122.ccbi", "Default Timeline", drop_, kBurstScale,
                                          &StrawberryEffect::burstDone, kStrawberryZ));
}

void StrawberryEffect::bombLanded() {
  // The carrier's sequence holds this effect through its callback and ends with the carrier, so a
  // reference is needed until sendMessageTodo returns.
  engine::Ref<StrawberryEffect> self(this);
  removeNode(carrier_);
  sendMessageTodo();
}

void StrawberryEffect::burstDone() { removeNode(burst_); }

StrawberryEffect::~StrawberryEffect() {
  // A battle that goes on after the effect ends must not keep a registration that names it.
  if (engine::Object* component = getFunctionalComponent())
    CCMessageManager::defaultManager()->removeReceiver(component, kMsgRemoveSkillEffect, this);
}

void StrawberryEffect::registerMessages() {
  GlobalEffectBase::registerMessages();
  // Only a SkillFunctionalComponent is registered, and only for messages that this effect sends;
  // another kind of functional is left out.
  if (auto* component = dynamic_cast<SkillFunctionalComponent*>(getFunctionalComponent())) {
    CCMessageManager::defaultManager()->registerReceiver(
        component, kMsgRemoveSkillEffect, this, &SkillFunctionalComponent::onRemoveSkillEffect, component);
  }
}

void StrawberryEffect::onGameOver(CCMessage* message) {
  GlobalEffectBase::onGameOver(message);
  // The id is still 0 if the strawberry has not burst yet or no splash was made.
  cancelDelayed(delayedId_);
}

}  // namespace kz
