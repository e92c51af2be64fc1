#include "Classes/Components/Effects/GlobalEffectComponent.h"

#include <algorithm>
#include <map>
#include <string>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/ColumnEffect.h"
#include "Classes/Components/Effects/GlobalEffectFunction.h"
#include "Classes/Components/Effects/ReadyGoEffect.h"
#include "Classes/Components/Effects/RowEffect.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr float kCell = 75;
constexpr int kLastColumn = 6;
constexpr int kLastRow = 7;
constexpr engine::Point kBoardMiddle{262, 300};
constexpr float kBeamWidth = 1.25f;
// Fixed from the built-in tuning: a configuration file does not resize the beams.
constexpr float kRowBeamScale = 1.1f * 7 / 6;
constexpr float kColumnBeamScale = 1.1f * 4 / 3;
constexpr int kBurntAnswer = 2;
constexpr int kFireStepZ = 150;

// Special effect ids and board-wide effect types handled here.
enum : int { kExplode = 1, kFire = 2, kFruitComp = 3, kCross = 4, kCross3 = 5, kFireStep = 24 };
enum : int { kLandBomb = 10, kFruitExplode = 12, kWrapFruitDisappear = 22, kTileExplode = 39 };

// Sounds.
constexpr int kSoundExplode = 40, kSoundFire = 38, kSoundCross = 39, kSoundFruitComp = 41,
              kSoundLandBomb = 58;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

int intOf(const engine::Dictionary* payload, const char* key, int fallback = 0) {
  auto* value = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey(key)) : nullptr;
  return value ? value->getValue() : fallback;
}

engine::Point cellCentre(const engine::Dictionary* payload) {
  return {(intOf(payload, "column") + 0.5f) * kCell, (intOf(payload, "row") + 0.5f) * kCell};
}

engine::Point pointOf(const engine::Dictionary* payload, const char* key) {
  auto* value = payload ? dynamic_cast<CCPointValue*>(payload->objectForKey(key)) : nullptr;
  return value ? value->getValue() : engine::Point();
}

engine::Dictionary* completion(engine::Object* functional, engine::Array* nodes) {
  auto* data = engine::Dictionary::create();
  if (functional) data->setObject(functional, "functionalComponent");
  data->setObject(nodes, "effectObjects");
  return data;
}

struct WrapBreakLook {
  int kind;
  const char* file;
  float scale;
};
constexpr WrapBreakLook kWrapBreakLooks[] = {
    {0, "pkz_effect_103.ccbi", 1.0f},
    {1, "pkz_effect_114.ccbi", 0.8f},
    {2, "pkz_effect_73.ccbi", 1.0f},
    {3, "pkz_effect_72.ccbi", 1.0f},
};

}  // namespace

GlobalEffectComponent::GlobalEffectComponent() { setName(kName); }

GlobalEffectComponent::~GlobalEffectComponent() = default;

bool GlobalEffectComponent::init() {
  if (!Component::init()) return false;
  engine::log("GlobalEffectComponent init");
  return true;
}

engine::Node* GlobalEffectComponent::layer() const { return dynamic_cast<engine::Node*>(getOwner()); }

bool GlobalEffectComponent::registerMessages() {
  engine::log("GlobalEffectComponent::registerMessages");
  CCMessageManager* messages = bus();
  engine::Object* all = messages->getBusObject();
  messages->registerReceiver(all, kMsgPlayGlobalEffect, nullptr, &GlobalEffectComponent::onPlayEffect, this);
  for (engine::Object* receiver : {static_cast<engine::Object*>(this), all}) {
    messages->registerReceiver(receiver, kMsgPlayGlobalEffectComplete, nullptr,
                               &GlobalEffectComponent::onPlayEffectComplete, this);
    messages->registerReceiver(receiver, kMsgPlaySpecialEffectComplete, nullptr,
                               &GlobalEffectComponent::onPlaySpecialEffectComplete, this);
  }
  messages->registerReceiver(all, kMsgPlaySpecialEffect, nullptr, &GlobalEffectComponent::onPlaySpecialEffect,
                             this);
  return true;
}

void GlobalEffectComponent::cleanupMessages() {
  Component::cleanupMessages();
  CCMessageManager* messages = bus();
  messages->removeReceiver(this);
  for (unsigned type : {unsigned{kMsgPlayGlobalEffect}, unsigned{kMsgPlayGlobalEffectComplete},
                        unsigned{kMsgPlaySpecialEffect}, unsigned{kMsgPlaySpecialEffectComplete},
                        unsigned{kMsgCrushFinish}}) {
    messages->removeReceiver(messages->getBusObject(), type);
  }
}

// Playing

engine::Node* GlobalEffectComponent::playWithCompletion(
    const char* file, const char* timeline, engine::Object* owner,
    void (GlobalEffectComponent::*callback)(engine::Object*), engine::Dictionary* data) {
  auto* function = GlobalEffectFunction::create(callback, this, data);
  engine::Node* node = AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, owner, timeline, function,
                                                                        &GlobalEffectFunction::exec);
  if (node && layer()) layer()->addChild(node);
  return node;
}

engine::Node* GlobalEffectComponent::playPlain(const char* file, const char* timeline,
                                               engine::Object* owner) {
  engine::Node* node = AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, owner, timeline);
  if (node && layer()) layer()->addChild(node);
  return node;
}

// Special effects

namespace {

// The special effects by id; an id without a row is not counted and plays nothing.
struct SpecialEffectRow {
  int effectId;
  void (GlobalEffectComponent::*play)(engine::Dictionary* payload, engine::Object* sender);
};

}  // namespace

void GlobalEffectComponent::onPlaySpecialEffect(CCMessage* message) {
  static constexpr SpecialEffectRow kSpecialEffects[] = {
      {kExplode, &GlobalEffectComponent::playExplode},
      {kFire, &GlobalEffectComponent::playFire},
      {kFruitComp, &GlobalEffectComponent::playFruitComp},
      {kCross, &GlobalEffectComponent::playCross},
      {kCross3, &GlobalEffectComponent::playCross3},
      {kFireStep, &GlobalEffectComponent::playFireExplode},
  };
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  const int effectId = intOf(payload, "effectId");
  for (const SpecialEffectRow& row : kSpecialEffects) {
    if (row.effectId != effectId) continue;
    ++specialEffects_;
    (this->*row.play)(payload, message->getSender());
    return;
  }
}

void GlobalEffectComponent::playExplode(engine::Dictionary* payload, engine::Object* sender) {
  board::playSound(kSoundExplode);
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* data = completion(sender, nodes.get());
  if (engine::Node* star =
          playWithCompletion("pkz_star_twinkle_effect.ccbi", AnimationHelper::kDefaultTimeline, this,
                             &GlobalEffectComponent::AnimationCallBackFunction, data)) {
    star->setPosition(cellCentre(payload));
    nodes->addObject(star);
  } else {
    AnimationCallBackFunction(data);  // nothing to show: the functional must still go on
  }
}

void GlobalEffectComponent::playFire(engine::Dictionary* payload, engine::Object* sender) {
  board::playSound(kSoundFire);
  // The fireball's fall is drawn by the boom alone: the boom lands on the bottom row of the column.
  auto* data = engine::Dictionary::create();
  data->setObject(CCPointValue::create({cellCentre(payload).x, kCell / 2}), "position");
  if (sender) data->setObject(sender, "sender");
  fireEmitterActionCallback(data);
}

void GlobalEffectComponent::fireEmitterActionCallback(engine::Object* argument) {
  engine::log("fireEmitterActionCallback");
  auto* data = static_cast<engine::Dictionary*>(argument);
  board::playSound(37);
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* done = completion(data->objectForKey("sender"), nodes.get());
  if (engine::Node* boom =
          playWithCompletion("pkz_fire_boom_effect.ccbi", AnimationHelper::kDefaultTimeline, this,
                             &GlobalEffectComponent::AnimationCallBackFunction, done)) {
    boom->setPosition(pointOf(data, "position"));
    boom->setZOrder(10000);
    nodes->addObject(boom);
  } else {
    AnimationCallBackFunction(done);
  }
}

void GlobalEffectComponent::playFruitComp(engine::Dictionary*, engine::Object* sender) {
  board::playSound(kSoundFruitComp);
  // Only the older sprite tiles draw this effect; a live piece's functional gets its answer at once, so its
  // taken tiles go and the soil is not held back for good.
  engine::Ref<engine::Array> nodes(engine::Array::create());
  AnimationCallBackFunction(completion(sender, nodes.get()));
}

void GlobalEffectComponent::playCross(engine::Dictionary* payload, engine::Object* sender) {
  engine::log("effect playCross");
  board::playSound(kSoundCross);
  const engine::Point centre = cellCentre(payload);
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* data = completion(sender, nodes.get());
  if (engine::Node* row = playPlain("pkz_laser_cross_effect_hard.ccbi", "mainAnimate", this)) {
    row->setScaleX(kBeamWidth);
    row->setScaleY(kRowBeamScale);
    row->setRotation(90);
    row->setAnchorPoint({0.5f, 0.5f});
    row->setPosition({kBoardMiddle.x, centre.y});
    nodes->addObject(row);
  }
  engine::Node* column = playWithCompletion("pkz_laser_cross_effect_hard.ccbi", "mainAnimate", this,
                                            &GlobalEffectComponent::AnimationCallBackFunction, data);
  if (!column) {
    AnimationCallBackFunction(data);
    return;
  }
  column->setScaleX(kBeamWidth);
  column->setScaleY(kColumnBeamScale);
  column->setAnchorPoint({0.5f, 0.5f});
  column->setPosition({centre.x, kBoardMiddle.y});
  nodes->addObject(column);
}

void GlobalEffectComponent::playCross3(engine::Dictionary* payload, engine::Object* sender) {
  engine::log("effect playCross3");
  board::playSound(kSoundCross);
  const int column = intOf(payload, "column"), row = intOf(payload, "row");
  engine::Ref<engine::Array> nodes(engine::Array::create());
  const int firstRow = std::max(row - 1, 0), lastRow = std::min(row + 1, kLastRow);
  engine::log("cross3:%d,%d", firstRow, lastRow);
  for (int r = firstRow; r <= lastRow; ++r) {
    if (engine::Node* beam = playPlain("pkz_laser_cross_effect.ccbi", "mainAnimate", this)) {
      beam->setScaleX(r - firstRow == 1 ? kBeamWidth : -kBeamWidth);
      beam->setScaleY(kRowBeamScale);
      beam->setRotation(90);
      beam->setAnchorPoint({0.5f, 0.5f});
      beam->setPosition({kBoardMiddle.x, (r + 0.5f) * kCell});
      nodes->addObject(beam);
    }
  }
  const int firstColumn = std::max(column - 1, 0), lastColumn = std::min(column + 1, kLastColumn);
  engine::log("cross3:%d,%d", firstColumn, lastColumn);
  for (int c = firstColumn; c <= lastColumn; ++c) {
    if (engine::Node* beam = playPlain("pkz_laser_cross_effect.ccbi", "mainAnimate", this)) {
      beam->setScaleX(c - firstColumn == 1 ? -kBeamWidth : kBeamWidth);
      beam->setScaleY(kColumnBeamScale);
      beam->setAnchorPoint({0.5f, 0.5f});
      beam->setPosition({(c + 0.5f) * kCell, kBoardMiddle.y});
      nodes->addObject(beam);
    }
  }
  engine::Dictionary* data = completion(sender, nodes.get());
  engine::Node* eddy = playWithCompletion("pkz_eddy_3cross_effect.ccbi", AnimationHelper::kDefaultTimeline,
                                          this, &GlobalEffectComponent::AnimationCallBackFunction, data);
  if (!eddy) {
    AnimationCallBackFunction(data);
    return;
  }
  eddy->setScale(2.0f);
  eddy->setPosition(cellCentre(payload));
  nodes->addObject(eddy);
}

void GlobalEffectComponent::playFireExplode(engine::Dictionary* payload, engine::Object* sender) {
  engine::Ref<engine::Array> nodes(engine::Array::create());
  auto* data = engine::Dictionary::create();
  data->setObject(nodes.get(), "effectObjects");
  if (sender) data->setObject(sender, "tile");
  engine::Node* boom = playWithCompletion("pkz_fire_boom_effect.ccbi", AnimationHelper::kDefaultTimeline,
                                          this, &GlobalEffectComponent::makeTileBlack, data);
  if (!boom) {
    makeTileBlack(data);
    return;
  }
  boom->setZOrder(kFireStepZ);
  boom->setPosition(cellCentre(payload));
  boom->setScale(0.6f);
  boom->setAnchorPoint({0.5f, 0.5f});
  nodes->addObject(boom);
}

// Board-wide effects

void GlobalEffectComponent::onPlayEffect(CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  switch (intOf(payload, "type")) {
    case kLandBomb:
      playLandBomb(payload);
      break;
    case kFruitExplode:
      playFruitExplode(payload);
      break;
    case kWrapFruitDisappear:
      WrapFruitdisapper(payload);
      break;
    case kTileExplode:
      playTileExplode(payload);
      break;
    default:
      PlaySkillEffect(pointOf(payload, "position"), message);
      break;
  }
}

GlobalEffectBase* GlobalEffectComponent::makeEffect(int type) {
  using Maker = GlobalEffectBase* (*)();
  static const std::map<int, Maker> makers = {
      {kGlobalEffectRow, []() -> GlobalEffectBase* { return RowEffect::create(); }},
      {kGlobalEffectColumn, []() -> GlobalEffectBase* { return ColumnEffect::create(); }},
      {kGlobalEffectReadyGo, []() -> GlobalEffectBase* { return ReadyGoEffect::create(); }},
  };
  auto found = makers.find(type);
  return found != makers.end() ? found->second() : nullptr;
}

void GlobalEffectComponent::PlaySkillEffect(const engine::Point& position, CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  engine::Ref<GlobalEffectBase> effect(makeEffect(intOf(payload, "type")));
  if (!effect) return;
  auto* layer = dynamic_cast<GameWorld*>(getOwner());
  effect->setDispatcher(this);
  effect->setGameWorld(layer);
  effect->setLayer(layer);
  effect->start(position, message);
}

void GlobalEffectComponent::playLandBomb(engine::Dictionary* payload) {
  board::playSound(kSoundLandBomb);
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* data = completion(nullptr, nodes.get());
  if (engine::Node* bomb =
          playWithCompletion("pkz_effect_81.ccbi", "mainAnimate", this,
                             &GlobalEffectComponent::SimpleAnimationCallBackFunction, data)) {
    bomb->setPosition(cellCentre(payload));
    bomb->setScale(1.5f);
    bomb->setAnchorPoint({0.5f, 0.5f});
    nodes->addObject(bomb);
  }
}

void GlobalEffectComponent::playFruitExplode(engine::Dictionary* payload) {
  auto* file = payload ? dynamic_cast<engine::String*>(payload->objectForKey("effectFile")) : nullptr;
  if (!file || file->getValue().empty()) return;
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* data = completion(nullptr, nodes.get());
  if (engine::Node* burst =
          playWithCompletion(file->getValue().c_str(), "mainAnimate", this,
                             &GlobalEffectComponent::SimpleAnimationCallBackFunction, data)) {
    burst->setPosition(pointOf(payload, "position"));
    nodes->addObject(burst);
  }
}

void GlobalEffectComponent::playTileExplode(engine::Dictionary* payload) {
  if (payload && payload->objectForKey("SoundId")) board::playSound(intOf(payload, "SoundId"));
  auto* file = payload ? dynamic_cast<engine::String*>(payload->objectForKey("effectFile")) : nullptr;
  if (!file || file->getValue().empty()) return;
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* data = completion(nullptr, nodes.get());
  if (engine::Node* burst =
          playWithCompletion(file->getValue().c_str(), "mainAnimate", this,
                             &GlobalEffectComponent::SimpleAnimationCallBackFunction, data)) {
    burst->setPosition(cellCentre(payload));
    nodes->addObject(burst);
  }
}

void GlobalEffectComponent::WrapFruitdisapper(engine::Dictionary* payload) {
  const int kind = intOf(payload, "warpFruitdisapper", -1);
  for (const WrapBreakLook& look : kWrapBreakLooks) {
    if (look.kind != kind) continue;
    engine::Ref<engine::Array> nodes(engine::Array::create());
    engine::Dictionary* data = completion(nullptr, nodes.get());
    if (engine::Node* node = playWithCompletion(
            look.file, "mainAnimate", this, &GlobalEffectComponent::SimpleAnimationCallBackFunction, data)) {
      node->setPosition(pointOf(payload, "position"));
      node->setScale(look.scale);
      nodes->addObject(node);
    }
  }
}

// Completions

void GlobalEffectComponent::AnimationCallBackFunction(engine::Object* data) {
  engine::log("AnimationCallBackFunction");
  engine::Ref<GlobalEffectComponent> self(this);
  engine::Ref<engine::Object> keep(data);
  auto* dictionary = dynamic_cast<engine::Dictionary*>(data);
  engine::Object* functional = dictionary ? dictionary->objectForKey("functionalComponent") : nullptr;
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, this, functional);
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, this, this, data);
}

void GlobalEffectComponent::SimpleAnimationCallBackFunction(engine::Object* data) {
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, this, this, data);
}

void GlobalEffectComponent::makeTileBlack(engine::Object* data) {
  engine::Ref<engine::Object> keep(data);
  auto* dictionary = dynamic_cast<engine::Dictionary*>(data);
  if (engine::Object* tile = dictionary ? dictionary->objectForKey("tile") : nullptr) {
    bus()->dispatchMessageWithType(kMsgAnswerFunctionalEffect, this, tile,
                                   engine::Integer::create(kBurntAnswer));
  }
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, this, this, data);
}

void GlobalEffectComponent::onPlayEffectComplete(CCMessage* message) {
  removeEffectObjects(dynamic_cast<engine::Dictionary*>(message->getData()));
}

void GlobalEffectComponent::onPlaySpecialEffectComplete(CCMessage* message) {
  removeEffectObjects(dynamic_cast<engine::Dictionary*>(message->getData()));
  finishSpecialEffect();
}

void GlobalEffectComponent::finishSpecialEffect() {
  if (--specialEffects_ > 0) return;
  bus()->dispatchMessageWithType(kMsgGlobalEffectEmpty, bus()->getBusObject(), nullptr);
}

void GlobalEffectComponent::removeEffectObjects(engine::Dictionary* data) {
  auto* nodes = data ? dynamic_cast<engine::Array*>(data->objectForKey("effectObjects")) : nullptr;
  if (!nodes) return;
  engine::Ref<engine::Array> keep(nodes);
  data->removeObjectForKey("effectObjects");
  for (size_t i = 0; i < keep->count(); ++i) {
    auto* node = dynamic_cast<engine::Node*>(keep->objectAtIndex(i));
    if (!node) continue;
    node->unscheduleUpdate();
    node->stopAllActions();
    if (!node->getParent()) engine::log("parent is NUll");
    node->removeFromParentAndCleanup(true);
    if (auto* animations = dynamic_cast<engine::AnimationManager*>(node->getUserObject())) {
      animations->stopAnimations();
    }
  }
}

}  // namespace kz
