/*
 * Adds a picture to the owner tile when the tile asks for one by number. The number is looked up
 * in a small table that gives the file, place, scale, depth and the tag the tile takes. Pictures
 * are never removed here, so a second request adds another on top of the first, while the tag is
 * simply overwritten.
 */
#include "Classes/Components/Effects/EffectComponent.h"

#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kDefaultZ = 0;
constexpr int kLookZ = 201;

// The looks by kind, with the tag the tile takes while it shows one.
struct Look {
  int kind;
  const char* file;
  engine::Point at;
  float scale;
  int z;
  int tileTag;
};
// A number outside this table, such as 3, changes nothing. The first look is drawn at depth 0 and
// the others at 201, and those others share one tag, so the tag alone doesn't tell them apart.
constexpr Look kLooks[] = {
    {1, "pkz_star_effect_a.ccbi", {37, 35}, 1.15f, kDefaultZ, 53124},
    {2, "pkz_fire_effect.ccbi", {36, 39}, 0.8f, kLookZ, 54321},
    {4, "pkz_laser_effect.ccbi", {36, 36}, 1.0f, kLookZ, 54321},
    {5, "pkz_eddy_effect.ccbi", {37, 37}, 0.8f, kLookZ, 54321},
};

}  // namespace

EffectComponent::EffectComponent() { engine::log("EffectComponent create"); }

EffectComponent::~EffectComponent() { engine::log("EffectComponent destroy"); }

bool EffectComponent::init() {
  if (!Component::init()) return false;
  engine::log("EffectComponent init");
  return true;
}

bool EffectComponent::registerMessages() {
  engine::log("EffectComponent::registerMessages");
  CCMessageManager* bus = CCMessageManager::defaultManager();
  // The owner is passed as the sender to listen to, where null would take any sender. It must
  // therefore be set before this runs.
  bus->registerReceiver(this, kMsgChangeEffect, getOwner(), &EffectComponent::onChangeEffect, this);
  bus->registerReceiver(this, kMsgAnswerFunctionalEffect, getOwner(),
                        &EffectComponent::onAnswerFunctinalEffect, this);
  return true;
}

void EffectComponent::cleanupMessages() {
  Component::cleanupMessages();
  CCMessageManager::defaultManager()->removeReceiver(this);
}

void EffectComponent::handleMessage(CCMessage* message) {
  if (message && message->getType() == kMsgChangeEffect) onChangeEffect(message);
}

void EffectComponent::onChangeEffect(CCMessage* message) {
  // No message, no data or data that isn't an Integer gives 0, which matches no look.
  auto* boxed = message ? dynamic_cast<engine::Integer*>(message->getData()) : nullptr;
  const int kind = boxed ? boxed->getValue() : 0;
  engine::log("onChangeEffect:%d", kind);
  auto* tile = dynamic_cast<engine::Node*>(getOwner());
  if (!tile) return;
  for (const Look& look : kLooks) {
    if (look.kind != kind) continue;
    engine::Node* node =
        AnimationHelper::createEffectNodeFromCCBIOfPipe2(look.file, tile, AnimationHelper::kDefaultTimeline);
    // Returns before the tag is written, so a tile whose picture can't be made keeps its old tag.
    if (!node) return;
    node->setPosition(look.at);
    node->setScale(look.scale);
    tile->addChild(node, look.z);
    tile->setTag(look.tileTag);
    return;
  }
}

void EffectComponent::onAnswerFunctinalEffect(CCMessage*) {}

}  // namespace kz
