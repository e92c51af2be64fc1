/*
 * Common ground of the board-wide effects: it keeps the request message, lets the skill's
 * functional run through the message bus, and helps subclasses with clips, delayed messages, skill
 * music and pet positions. A subclass calls the base start first, because the skill id and
 * functional used later are read from the message there. Missing layers, models or payload entries
 * lead to null, zero or a fallback, so an effect can go on without them.
 */
#include "Classes/Components/Effects/GlobalEffectBase.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Modles/PetModle.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// Null both for no message and for data that is not a dictionary, so callers handle the two alike.
engine::Dictionary* payloadOf(CCMessage* message) {
  return message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
}

}  // namespace

GlobalEffectBase::GlobalEffectBase() { engine::log("GlobalEffectBase create"); }

GlobalEffectBase::~GlobalEffectBase() { engine::log("GlobalEffectBase destroy"); }

bool GlobalEffectBase::init() {
  engine::log("GlobalEffectBase init");
  return true;
}

bool GlobalEffectBase::init(GameWorld* layer) {
  if (!init()) return false;
  setGameWorld(layer);
  return true;
}

// The message is held because its payload is read again long after this call returns. A skill id
// of 0 stands for no skill and turns off the music and the skill table lookups.
void GlobalEffectBase::start(const engine::Point&, CCMessage* message) {
  message_ = engine::Ref<CCMessage>(message);
  engine::Dictionary* payload = payloadOf(message);
  auto* skill = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("skillId")) : nullptr;
  skillId_ = skill ? skill->getValue() : 0;
  functional_ = engine::Ref<engine::Object>(payload ? payload->objectForKey("functionalComponent") : nullptr);
}

// The registration lasts until cleanupMessages; an override of onGameOver has to call the base one
// for that to happen.
void GlobalEffectBase::registerMessages() {
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgGameEnd, nullptr,
                                                       &GlobalEffectBase::onGameOver, this);
}

void GlobalEffectBase::cleanupMessages() { CCMessageManager::defaultManager()->removeReceiver(this); }

void GlobalEffectBase::onGameOver(CCMessage*) { cleanupMessages(); }

// Builds a fresh dictionary instead of passing the request's own on: of the three keys only those
// present are copied, and relationId is set to 0. The functional is the receiver, taken from the
// message given here and not from the one stored by start.
void GlobalEffectBase::SendMessage(CCMessage* message) {
  engine::Dictionary* payload = payloadOf(message);
  auto* data = engine::Dictionary::create();
  for (const char* key : {"column", "row", "self"}) {
    if (engine::Object* value = payload ? payload->objectForKey(key) : nullptr) data->setObject(value, key);
  }
  data->setObject(engine::Integer::create(0), "relationId");
  engine::Object* functional = payload ? payload->objectForKey("functionalComponent") : nullptr;
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgExecFunction, this, functional, data);
}

void GlobalEffectBase::sendMessageTodo() {
  // The functional's reply may drop the last hold on this effect.
  engine::Ref<GlobalEffectBase> self(this);
  // The functional is asked to run before completion is announced, so whoever hears the completion
  // finds that request already dispatched.
  SendMessage(message_.get());
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, this,
                                                              functional_.get());
}

// Silences background and effects even when the skill has no sound of its own, so each start that
// got past the first check needs a playerMusicEnd. skillSound_ keeps what playMusic returned, with
// 0 for nothing to stop.
void GlobalEffectBase::playerMusicStart() {
  SoundModle* sound = board::modle<SoundModle>();
  if (skillId_ == 0 || !sound) {
    skillSound_ = 0;
    return;
  }
  SkillModle* skills = board::skills(true);
  const int soundId = skills ? skills->getSkillSound(skillId_) : 0;
  sound->setSoundBackground(false);
  sound->setSoundEffect(false);
  sound->setBackgroundEnd();
  sound->setSoundEnd();
  skillSound_ = soundId != 0 ? sound->playMusic(soundId) : 0;
}

void GlobalEffectBase::playerMusicEnd() {
  SoundModle* sound = board::modle<SoundModle>();
  if (skillId_ == 0 || !sound) return;
  // Only the stop depends on a sound having been played; the restoring does not, since the start
  // muted either way.
  if (skillSound_ != 0) sound->stopMusic(skillSound_);
  restoreSound();
}

void GlobalEffectBase::restoreSound() {
  SoundModle* sound = board::modle<SoundModle>();
  if (!sound) return;
  sound->setSoundBackground(true);
  sound->setSoundEffect(true);
  sound->setBackgroundStart();
  sound->setSoundStart();
}

// Helpers of the members

engine::Dictionary* GlobalEffectBase::payload() const { return payloadOf(message_.get()); }

// The fallback also covers an entry that is there but is not an Integer.
int GlobalEffectBase::payloadInt(const char* key, int fallback) const {
  engine::Dictionary* data = payload();
  auto* value = data ? dynamic_cast<engine::Integer*>(data->objectForKey(key)) : nullptr;
  return value ? value->getValue() : fallback;
}

float GlobalEffectBase::continueTime() const {
  SkillModle* skills = board::skills(true);
  return skills && skillId_ != 0 ? skills->getSkillContinueTime(skillId_) : 0;
}

int GlobalEffectBase::param1() const {
  SkillModle* skills = board::skills(true);
  return skills && skillId_ != 0 ? static_cast<int>(skills->getSkillParam1(skillId_)) : 0;
}

// The node belongs to its parent, the board layer unless another is given; the caller gets a plain
// pointer and takes its own Ref to keep it. On null the done callback will not come, so a caller
// whose next step hangs on it must take that step itself.
engine::Node* GlobalEffectBase::play(const char* file, const char* timeline, const engine::Point& at,
                                     float scale, engine::CallSelector done, int z, engine::Node* parent) {
  if (!parent) parent = boardLayer();
  if (!parent) return nullptr;
  engine::Node* node =
      done ? AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, this, timeline, this, done)
           : AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, this, timeline);
  if (!node) return nullptr;
  node->setPosition(at);
  node->setScale(scale);
  parent->addChild(node, z);
  return node;
}

void GlobalEffectBase::removeNode(engine::Ref<engine::Node>& node) {
  if (!node) return;
  // Moved to a local first: the caller's reference is given up before the cleanup runs, and the
  // node stays alive for the timeline stop below even after its parent has let it go.
  engine::Ref<engine::Node> gone = std::move(node);
  gone->unscheduleUpdate();
  gone->stopAllActions();
  gone->removeFromParentAndCleanup(true);
  if (auto* animations = dynamic_cast<engine::AnimationManager*>(gone->getUserObject())) {
    animations->stopAnimations();
  }
}

// Returns the id that cancelDelayed takes; this effect is the message's sender.
int GlobalEffectBase::postDelayed(unsigned type, engine::Object* receiver, engine::Object* data,
                                  float seconds) {
  CCMessage* message = CCMessage::create();
  message->initWithType(type, this, receiver, data);
  return DelayMessageManager::sharedDelayMessageManager()->dispatchMessage(message, seconds);
}

// The caller's id is zeroed, so cancelling twice does nothing the second time and a later message
// is not hit by a stale id.
void GlobalEffectBase::cancelDelayed(int& id) {
  if (id != 0) DelayMessageManager::sharedDelayMessageManager()->removeDelayMessageById(id);
  id = 0;
}

void GlobalEffectBase::schedule(engine::UpdateSelector selector, float interval) {
  engine::Director::getInstance()->getScheduler()->schedule(this, selector, interval);
}

void GlobalEffectBase::unschedule(engine::UpdateSelector selector) {
  engine::Director::getInstance()->getScheduler()->unschedule(this, selector);
}

// A null pet gives the default spot, which spares ownPet and oppPet a check of their own when
// there is no layer.
GlobalEffectBase::PetSpot GlobalEffectBase::petSpot(Pet* pet) const {
  PetSpot spot;
  GameWorld* layer = boardLayer();
  if (!pet) return spot;
  spot.scale = pet->getScale();
  spot.z = pet->getZOrder();
  spot.position = pet->getPosition();
  // A pet that stands outside the layer is placed in the layer's space.
  if (layer && pet->getParent() && pet->getParent() != layer) {
    spot.position = layer->convertToNodeSpace(pet->getParent()->convertToWorldSpace(pet->getPosition()));
  }
  if (auto* pets = board::modle<PetModle>()) {
    // Model sizes are unscaled, so they are multiplied by the pet's scale: a height of 120 at
    // scale 0.5 gives 60. Without the pet model both sizes keep their defaults while position,
    // scale and z are still filled in.
    spot.height = pets->getPetHeight(static_cast<int>(pet->entityId)) * spot.scale;
    spot.weight = pets->getPetWeight(static_cast<int>(pet->entityId)) * spot.scale;
  }
  return spot;
}

GlobalEffectBase::PetSpot GlobalEffectBase::ownPet() const {
  return petSpot(boardLayer() ? boardLayer()->getSelfPet() : nullptr);
}

GlobalEffectBase::PetSpot GlobalEffectBase::oppPet() const {
  return petSpot(boardLayer() ? boardLayer()->getOppPet() : nullptr);
}

}  // namespace kz
