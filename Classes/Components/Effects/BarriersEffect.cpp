/*
 * Stands a barrier picture on one side, counts the hits it takes and ends it either by shattering
 * or by a flight to the other side. The start picks the side from the payload, and that mode then
 * decides which bus messages count. The hit count is compared with the durability to choose the
 * crack or the end, and it also tells late callbacks that the end has begun. Each animated step
 * names the next as its completion, and where a picture can't be made the next step is called
 * directly, so both endings reach the final clean-up.
 */
#include "Classes/Components/Effects/BarriersEffect.h"

#include <iterator>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kSoundShatter = 65;
constexpr float kBounceScale = 0.9f, kBounceTime = 0.1f;
constexpr float kFlyTime = 0.2f;
// Added to the mirror board's spot where a centred picture is placed on the rival side: the start
// of a rival barrier's flight and the landing of an own one. The standing rival picture is
// anchored at its corner and goes without it.
constexpr engine::Point kRivalCentre{90, 90};
constexpr int kOverlayZ = 10000;

// One side's pictures: how it stands, its cracks from light to heavy and how it shatters.
struct SideLook {
  const char* standing;
  engine::Point anchor;
  const char* cracks[3];
};
constexpr SideLook kOwnLook{"PKZ_Effect_18_3.ccbi",
                            {0.5f, 0.5f},
                            {"PKZ_Effect_18_4.ccbi", "PKZ_Effect_18_5.ccbi", "PKZ_Effect_18_6.ccbi"}};
constexpr SideLook kRivalLook{"PKZ_Effect_18_10.ccbi",
                              {0, 0},
                              {"PKZ_Effect_18_12.ccbi", "PKZ_Effect_18_13.ccbi", "PKZ_Effect_18_14.ccbi"}};
// The share of the durability used up below which each crack shows.
constexpr float kCrackShares[] = {0.3f, 0.6f};

// The hit, merge and attack messages a standing barrier listens to, with their side.
struct SideMessage {
  unsigned type;
  void (BarriersEffect::*handler)(CCMessage*);
};

}  // namespace

namespace {

// Registering and removing both walk this one table, so a message added here is covered by both.
// The messages of both sides are registered whatever the mode, and the handlers drop those of the
// other side.
const SideMessage* sideMessages(size_t& count) {
  static constexpr SideMessage kMessages[] = {
      {kMsgOppBattleAttack, &BarriersEffect::onOwnHit},
      {kMsgAIBattleAttack, &BarriersEffect::onOwnHit},
      {kMsgBarrierSelfAnimationMerge, &BarriersEffect::onOwnMerge},
      {kMsgBarrierRivalAnimationMerge, &BarriersEffect::onRivalMerge},
      {kMsgBarrierRivalAcceptAttack, &BarriersEffect::onRivalHit},
  };
  count = std::size(kMessages);
  return kMessages;
}

}  // namespace

BarriersEffect* BarriersEffect::create() { return engine::createAutoreleased<BarriersEffect>(); }

void BarriersEffect::registerMessages() {
  GlobalEffectBase::registerMessages();
  size_t count = 0;
  const SideMessage* messages = sideMessages(count);
  for (size_t i = 0; i < count; ++i) {
    CCMessageManager::defaultManager()->registerReceiver(this, messages[i].type, nullptr, messages[i].handler,
                                                         this);
  }
}

// Takes off only the messages in the table. What the base registered stays until the ending has
// played and the last step cleans up everything.
void BarriersEffect::removeSideMessages() {
  size_t count = 0;
  const SideMessage* messages = sideMessages(count);
  for (size_t i = 0; i < count; ++i)
    CCMessageManager::defaultManager()->removeReceiver(this, messages[i].type);
}

void BarriersEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  registerMessages();
  durability_ = param1();
  hits_ = 0;
  const PetSpot pet = ownPet();
  // Half the pet's height above its position: a pet at y 100 with height 80 puts the barrier at y
  // 140.
  ownSpot_ = {pet.position.x, pet.position.y + pet.height / 2};
  GameWorld* layer = boardLayer();
  engine::Node* mirror = layer ? layer->mirrorBoard() : nullptr;
  // Without a layer, a mirror board or a parent for it, the rival spot keeps its default value.
  // The layer's world origin is subtracted to bring the parent's position into the layer's terms.
  if (mirror && mirror->getParent())
    rivalSpot_ = mirror->getParent()->getPosition() - layer->getWorldOrigin();
  engine::Dictionary* data = payload();
  // A missing payload, a missing entry or one that isn't a Bool counts as the rival side.
  auto* self = data ? dynamic_cast<engine::Bool*>(data->objectForKey("self")) : nullptr;
  if (self && self->getValue()) {
    mode_ = kModeOwn;
    barrier_ = engine::Ref<engine::Node>(
        play("PKZ_Effect_18_1.ccbi", "Default Timeline", ownSpot_, 1.0f, &BarriersEffect::appeared));
    if (barrier_) {
      barrier_->setAnchorPoint({0.5f, 0.5f});
    } else {
      appeared();
    }
  } else {
    mode_ = kModeRival;
    barrier_ = engine::Ref<engine::Node>(play(kRivalLook.standing, "Default Timeline", rivalSpot_, 1.0f));
    if (barrier_) barrier_->setAnchorPoint(kRivalLook.anchor);
  }
  sendMessageTodo();
}

void BarriersEffect::appeared() {
  // The completion of the picture about to be removed may be what holds this effect, so it holds
  // itself until the method returns.
  engine::Ref<BarriersEffect> self(this);
  // Hit, shattered or flown away while it rose: the rest is already under way.
  if (hits_ >= durability_ && durability_ > 0) return;
  // An own barrier can be cracked while it is still rising. The crack is a child of the rising
  // picture, which is replaced here, so it is kept by a reference and moved onto the standing one.
  engine::Ref<engine::Node> crack = overlay_;
  replaceBarrier(kOwnLook.standing, "Default Timeline", ownSpot_, nullptr);
  if (crack && barrier_) {
    crack->removeFromParent();
    barrier_->addChild(crack.get(), kOverlayZ);
  }
}

// The old picture goes first, so at most one barrier is held. On null there is no barrier and the
// completion won't be called: a caller that depends on the next step must run it itself.
engine::Node* BarriersEffect::replaceBarrier(const char* file, const char* timeline, const engine::Point& at,
                                             engine::CallSelector done) {
  removeNode(barrier_);
  barrier_ = engine::Ref<engine::Node>(play(file, timeline, at, 1.0f, done));
  if (barrier_) barrier_->setAnchorPoint({0.5f, 0.5f});
  return barrier_.get();
}

void BarriersEffect::onOwnHit(CCMessage*) {
  if (mode_ == kModeOwn) hit();
}

void BarriersEffect::onRivalHit(CCMessage*) {
  if (mode_ == kModeRival) hit();
}

void BarriersEffect::onOwnMerge(CCMessage*) {
  if (mode_ == kModeOwn) merge();
}

void BarriersEffect::onRivalMerge(CCMessage*) {
  if (mode_ == kModeRival) merge();
}

void BarriersEffect::hit() {
  engine::Ref<BarriersEffect> self(this);
  ++hits_;
  // Past the durability nothing happens. This covers hits after a merge, which sets the count one
  // beyond it, and a durability of 0, where the first hit returns here and never reaches the
  // division below.
  if (hits_ > durability_) return;
  const engine::Point& spot = mode_ == kModeOwn ? ownSpot_ : rivalSpot_;
  if (hits_ == durability_) {
    // The side messages go before the shattering plays, so neither another attack nor a merge can
    // start a second ending.
    removeSideMessages();
    board::playSound(kSoundShatter);
    removeNode(overlay_);
    if (!replaceBarrier("PKZ_Effect_18_7.ccbi", "Default Timeline", spot, &BarriersEffect::gone)) gone();
    return;
  }
  // With a durability of 4 the first three hits give 0.25, 0.5 and 0.75, which pick cracks 0, 1
  // and 2, and the fourth shatters. The index stops at 2 because there are two limits for three
  // cracks.
  const float share = static_cast<float>(hits_) / static_cast<float>(durability_);
  const SideLook& look = mode_ == kModeOwn ? kOwnLook : kRivalLook;
  size_t crack = 0;
  while (crack < std::size(kCrackShares) && share > kCrackShares[crack]) ++crack;
  removeNode(overlay_);
  if (!barrier_) return;
  barrier_->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kBounceTime, kBounceScale), engine::ScaleTo::create(kBounceTime, 1.0f)}));
  // The crack is made a child of the barrier, so it bounces and goes away with it.
  overlay_ = engine::Ref<engine::Node>(
      play(look.cracks[crack], "Default Timeline", {0, 0}, 1.0f, nullptr, kOverlayZ, barrier_.get()));
  if (overlay_) overlay_->setAnchorPoint({0.5f, 0.5f});
}

void BarriersEffect::merge() {
  engine::Ref<BarriersEffect> self(this);
  // Marks the barrier as over without a last hit, so that with a positive durability a rise still
  // playing doesn't put the standing picture back.
  hits_ = durability_ + 1;
  removeSideMessages();
  removeNode(overlay_);
  const bool own = mode_ == kModeOwn;
  const engine::Point from = own ? ownSpot_ : rivalSpot_ + kRivalCentre;
  const engine::Point to = own ? rivalSpot_ : ownSpot_;
  if (!replaceBarrier("PKZ_Effect_18_11.ccbi", "Default Timeline", from, nullptr)) {
    flownAcross();
    return;
  }
  barrier_->runAction(engine::Sequence::create(
      {engine::MoveTo::create(kFlyTime, to), engine::CallFunc::create(this, &BarriersEffect::flownAcross)}));
}

void BarriersEffect::flownAcross() {
  engine::Ref<BarriersEffect> self(this);
  const engine::Point at = mode_ == kModeOwn ? rivalSpot_ + kRivalCentre : ownSpot_;
  if (!replaceBarrier("pkz_effect_68.ccbi", "mainAnimate", at, &BarriersEffect::gone)) gone();
}

void BarriersEffect::gone() {
  // Removing the pictures and the registrations may drop the last references to this effect, so it
  // holds itself to the end.
  engine::Ref<BarriersEffect> self(this);
  removeNode(overlay_);
  removeNode(barrier_);
  cleanupMessages();
}

}  // namespace kz
