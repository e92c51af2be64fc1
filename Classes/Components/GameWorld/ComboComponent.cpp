/*
 * Turns attacks into queued projectile descriptions, and a repeating tick takes one from each
 * queue and flies it as a pooled node on the battle screen. The rest is a chain of callbacks: the
 * end of the move gives the projectile back to the pool and starts a hit, and the end of the hit's
 * timeline gives the hit back too. The immediate calls skip the queues and join the same path at
 * launch. Without a battle screen nothing is flown.
 */
#include "Classes/Components/GameWorld/ComboComponent.h"

#include <cmath>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCCallFuncNO.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kRightAngle = 90.0f;
constexpr float kHitScale = 2.0f;
constexpr const char* kHitTimeline = "mainAnimate";
// The opponent's queued projectiles start in one of seven columns across the mirror.
constexpr float kMirrorColumnStep = 18.75f;
constexpr int kMirrorColumns = 7;
constexpr int kOneOffStream = 9;

// A missing object or one of another type reads as a default point, so callers need no check of
// their own.
engine::Point pointOf(engine::Object* object) {
  auto* point = dynamic_cast<CCPointValue*>(object);
  return point ? point->getValue() : engine::Point();
}

// A projectile starts at full size from the player's own board, smaller from the mirror.
float startScale(bool own) { return own ? 1.0f : KZConfig::gameConfig.ComboAttackFromSmallMapScale; }

}  // namespace

// The caller gets an autoreleased object and must retain it to keep it; a failed init deletes it
// and gives null.
ComboComponent* ComboComponent::create() {
  auto* component = new ComboComponent();
  if (!component->init()) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

ComboComponent::ComboComponent() { engine::log("ComboComponent create"); }
ComboComponent::~ComboComponent() { engine::log("ComboComponent destroy"); }

bool ComboComponent::init() {
  engine::log("ComboComponent init");
  if (!Component::init()) return false;
  ownQueue_ = engine::Array::create();
  oppQueue_ = engine::Array::create();
  // The tick is set up before an owner is known, so updateAttack has to cope with a null layer_;
  // battleScreen makes that check.
  getScheduler()->schedule(this, &ComboComponent::updateAttack,
                           KZConfig::gameConfig.ComboAttackUpdateDuration, engine::Scheduler::kRepeatForever,
                           0, false);
  return true;
}

bool ComboComponent::registerMessages() {
  engine::log("ComboComponent::registerMessages");
  return registerOwnerMessage(kMsgBattleAttack, &ComboComponent::onBattleAttack);
}

// The layer is held as a plain pointer, since the board owns this component and a retain would
// form a cycle. While it is null, battleScreen and mirrorArea report nothing and the attack
// methods return early.
void ComboComponent::setOwner(engine::Object* owner) {
  Component::setOwner(owner);
  layer_ = GameWorld::boardLayerOf(owner);
}

std::string ComboComponent::comboFileOf(int fruitId) {
  switch (fruitId) {
    case 3:
    case 10:
      return "red/pkz_combo_red.ccbi";
    case 6:
      return "purple/pkz_combo_purple.ccbi";
    case 11:
    case 12:
      return "green/pkz_combo_green.ccbi";
    default:
      return "blue/pkz_combo_blue.ccbi";
  }
}

// The cache is filled only from a real table read. Without the tables the result is black and is
// not stored, so a later call tries again.
ComboComponent::Tint ComboComponent::tintOf(int fruitId) const {
  auto known = tints_.find(fruitId);
  if (known != tints_.end()) return known->second;
  EntityModle* entities = board::entities();
  if (!entities) return {};
  const Tint tint{entities->GetFruitR(fruitId), entities->GetFruitG(fruitId), entities->GetFruitB(fruitId)};
  tints_.emplace(fruitId, tint);
  return tint;
}

EffectPool* ComboComponent::pool() const { return GameWorld::effectPoolOf(layer_); }

engine::Node* ComboComponent::battleScreen() const { return layer_ ? layer_->battleNode() : nullptr; }

// The origin is the position of the mirror's parent, while the size is the mirror's own. Both
// outputs are written only when the result is true.
bool ComboComponent::mirrorArea(engine::Point& origin, engine::Size& size) const {
  engine::Node* board = layer_ ? layer_->mirrorBoard() : nullptr;
  if (!board || !board->getParent()) return false;
  origin = board->getParent()->getPosition();
  size = board->getContentSize();
  return true;
}

// Queues one projectile per cleared position, all aimed at the middle of the mirror: origin (400,
// 600) and size 120 by 200 give (460, 700). Without a position list nothing is queued.
void ComboComponent::onBattleAttack(CCMessage* message) {
  DictionaryUtil attack(dynamic_cast<engine::Dictionary*>(message->getData()));
  engine::Point origin;
  engine::Size size;
  if (!mirrorArea(origin, size)) return;
  auto* starts = engine::Array::create();
  if (engine::Array* positions = attack.getArray("attackResultPosition")) {
    translateAttackResultPosition(positions, starts);
  }
  const engine::Point target(origin.x + 0.5f * size.width, origin.y + 0.5f * size.height);
  addAttacks(starts, target, attack.getInt("entityId"), true);
}

void ComboComponent::onOppBattleAttack(CCMessage* message) {
  DictionaryUtil attack(dynamic_cast<engine::Dictionary*>(message->getData()));
  engine::Point origin;
  engine::Size size;
  engine::Node* bar = layer_ ? layer_->battlePart(BattleScreen::kSoilBarTag) : nullptr;
  if (!mirrorArea(origin, size) || !bar) return;
  // The random stream is touched only after the mirror and the bar are found, so an attack that
  // cannot be shown uses up no draws.
  RandomMT& draws = *RandomSystem::sharedRandomSystem()->randoms[kOneOffStream];
  auto* starts = engine::Array::create();
  for (int unit = 0; unit < attack.getInt("count"); ++unit) {
    // Each unit draws its own column, so several may share one. Column 3 with the origin at x 400
    // starts at 400 + 3 * 18.75 = 456.25, half way up the mirror.
    const int column = draws.generateIndex(kMirrorColumns);
    starts->addObject(
        CCPointValue::create({origin.x + column * kMirrorColumnStep, origin.y + 0.5f * size.height}));
  }
  addAttacks(starts, bar->getPosition(), attack.getInt("entityId"), false);
}

// Projectiles are children of the battle screen, so board points are shifted by the board's world
// origin: (100, 50) with origin (20, 30) becomes (120, 80). Results are appended to `out`, which
// is not cleared first.
void ComboComponent::translateAttackResultPosition(engine::Array* positions, engine::Array* out) const {
  const engine::Point origin = layer_ ? layer_->getWorldOrigin() : engine::Point();
  for (engine::Object* object : *positions) {
    const engine::Point point = pointOf(object);
    out->addObject(CCPointValue::create({point.x + origin.x, point.y + origin.y}));
  }
}

// The keys must match those showAttackWithInfo reads. The tint is looked up here, so a queued shot
// needs no table when it leaves.
engine::Dictionary* ComboComponent::projectile(engine::Object* start, const engine::Point& to, int fruitId,
                                               bool own) const {
  auto* info = engine::Dictionary::create();
  info->setObject(start, "startPosition");
  info->setObject(CCPointValue::create(to), "toPosition");
  info->setObject(engine::String::create(comboFileOf(fruitId)), "comboFile");
  info->setObject(engine::Integer::create(fruitId), "entityId");
  info->setObject(engine::Float::create(startScale(own)), "scale");
  const Tint tint = tintOf(fruitId);
  info->setObject(engine::Integer::create(tint.r), "R");
  info->setObject(engine::Integer::create(tint.g), "G");
  info->setObject(engine::Integer::create(tint.b), "B");
  return info;
}

// `own` picks both the queue and the starting scale. Entries go on the end and showFirst takes
// from the front, so shots leave in the order they were added.
void ComboComponent::addAttacks(engine::Array* starts, const engine::Point& target, int fruitId, bool own) {
  engine::Array* queue = own ? ownQueue_.get() : oppQueue_.get();
  for (engine::Object* start : *starts) queue->addObject(projectile(start, target, fruitId, own));
}

void ComboComponent::showFirst(engine::Array* queue) {
  if (!queue || queue->empty()) return;
  // The reference keeps the entry alive once the queue lets go of it. The entry is used up even if
  // there is no screen to show it on.
  engine::Ref<engine::Object> first(queue->objectAtIndex(0));
  queue->removeObjectAtIndex(0);
  showAttackWithInfo(static_cast<engine::Dictionary*>(first.get()));
}

// Each queue gives up one shot per tick, so a backlog on one side does not delay the other: 5 own
// and 2 opposing shots are gone after five ticks.
void ComboComponent::updateAttack(float) {
  showFirst(ownQueue_);
  showFirst(oppQueue_);
}

void ComboComponent::showAttackWithInfo(engine::Dictionary* info) {
  if (!battleScreen()) return;
  DictionaryUtil data(info);
  const Shot shot{pointOf(info->objectForKey("startPosition")),
                  pointOf(info->objectForKey("toPosition")),
                  {static_cast<uint8_t>(data.getInt("R")), static_cast<uint8_t>(data.getInt("G")),
                   static_cast<uint8_t>(data.getInt("B"))},
                  data.getFloat("scale")};
  // The id stays boxed because the landing callback takes an object, not an int.
  launch(shot, info->objectForKey("entityId"));
}

void ComboComponent::launch(const Shot& shot, engine::Object* fruitId) {
  engine::Node* screen = battleScreen();
  if (!screen) return;
  engine::Node* node = EffectPool::takeFrom(pool(), kProjectileFile, AnimationHelper::kDefaultTimeline);
  if (!node) return;
  // A pooled node may have flown before, so colour, position, rotation and scale are all set anew
  // for each flight.
  for (engine::Node* child : node->getChildren()) child->setColor(shot.colour);
  const engine::Point& from = shot.from;
  const engine::Point& to = shot.to;
  node->setPosition(from);
  // A flight straight up gives 90 - 90 = 0 and one to the right gives 90 - 0 = 90, so an upward
  // shot needs no turn.
  node->setRotation(kRightAngle - std::atan2(to.y - from.y, to.x - from.x) * kRadiansToDegrees);
  node->setScale(shot.scale);
  screen->addChild(node);
  const float duration = KZConfig::gameConfig.ComboAttackDuration;
  // Move and scaling run side by side for the same time, so a small shot from the mirror reaches
  // full size as it lands. The callback follows the move in sequence and so sees the node at its
  // target.
  node->runAction(engine::Spawn::create(
      {engine::Sequence::create({engine::MoveTo::create(duration, to),
                                 CCCallFuncNO::create(this, &ComboComponent::onComboMoveCallback, fruitId)}),
       engine::ScaleTo::create(duration, 1.0f)}));
}

void ComboComponent::showAttackImmediately(const engine::Point& from, const engine::Point& to, int fruitId,
                                           bool own) {
  // Shown at once: the queue's description of the projectile is not needed.
  if (!battleScreen()) return;
  const Tint tint = tintOf(fruitId);
  const Shot shot{from, to, tint.colour(), startScale(own)};
  launch(shot, engine::Integer::create(fruitId));
}

// The shot leaves from the middle of the mirror. Here `own` affects only the starting scale, as no
// queue is involved.
void ComboComponent::showAttackImmediatelyFromOpp(const engine::Point& to, int fruitId, bool own) {
  engine::Point origin;
  engine::Size size;
  if (!mirrorArea(origin, size)) return;
  showAttackImmediately({origin.x + 0.5f * size.width, origin.y + 0.5f * size.height}, to, fruitId, own);
}

void ComboComponent::onComboMoveCallback(engine::Node* node, engine::Object* fruit) {
  // The landing point is read before the node goes back to the pool, where it may be reused.
  const engine::Point landed = node->getPosition();
  // Leaving the parent can drop the last reference, so this one holds the node until the pool has
  // it.
  engine::Ref<engine::Node> keep(node);
  node->unscheduleAllSelectors();
  node->removeFromParentAndCleanup(true);
  EffectPool::giveTo(pool(), node);
  engine::Node* screen = battleScreen();
  auto* fruitId = dynamic_cast<engine::Integer*>(fruit);
  // The projectile is already back in the pool here, so returning early only leaves out the hit.
  if (!screen || !fruitId) return;
  engine::log("crashFile:%s", "pkz_crash_X.ccbi");
  // The pool call needs the callback before the hit node exists, so its target is filled in
  // afterwards; onComboCrashCallback receives that target as its node.
  engine::CallFuncN* crash = engine::CallFuncN::create(this, &ComboComponent::onComboCrashCallback);
  engine::Node* hit = EffectPool::takeFrom(pool(), kHitFile, kHitTimeline, crash, &engine::CallFunc::execute);
  if (!hit) return;
  crash->setTarget(hit);
  if (engine::Node* tint = hit->getChildByTag(kHitTintTag)) {
    // Without the tables tintOf would give black, so the hit's colour is left alone.
    if (board::entities()) tint->setColor(tintOf(fruitId->getValue()).colour());
  }
  hit->setPosition(landed);
  hit->setScale(kHitScale);
  screen->addChild(hit);
}

// Called from the hit's own timeline, so the node must stay alive through its removal. Removal
// comes before the return to the pool, because a node that still has a parent cannot be added to
// the screen again.
void ComboComponent::onComboCrashCallback(engine::Node* node) {
  engine::Ref<engine::Node> keep(node);
  node->unscheduleAllSelectors();
  node->removeFromParentAndCleanup(true);
  EffectPool::giveTo(pool(), node);
}

}  // namespace kz
