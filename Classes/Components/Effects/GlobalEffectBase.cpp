#include "Classes/Components/Effects/GlobalEffectBase.h"

#include "Classes/Components/BoardModles.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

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

void GlobalEffectBase::start(const engine::Point&, CCMessage* message) {
  message_ = engine::Ref<CCMessage>(message);
  engine::Dictionary* payload = payloadOf(message);
  auto* skill = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("skillId")) : nullptr;
  skillId_ = skill ? skill->getValue() : 0;
  functional_ = engine::Ref<engine::Object>(payload ? payload->objectForKey("functionalComponent") : nullptr);
}

void GlobalEffectBase::registerMessages() {
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgGameEnd, nullptr,
                                                       &GlobalEffectBase::onGameOver, this);
}

void GlobalEffectBase::cleanupMessages() { CCMessageManager::defaultManager()->removeReceiver(this); }

void GlobalEffectBase::onGameOver(CCMessage*) { cleanupMessages(); }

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
  SendMessage(message_.get());
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, this,
                                                              functional_.get());
}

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
  if (skillSound_ != 0) sound->stopMusic(skillSound_);
  sound->setSoundBackground(true);
  sound->setSoundEffect(true);
  sound->setBackgroundStart();
  sound->setSoundStart();
}

}  // namespace kz
