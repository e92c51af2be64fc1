/*
 * Plays the board's effects on request from the bus and clears them away afterwards. Special
 * effects are looked up by id and counted; when the timeline carrying the completion ends, or its
 * file yields no node, a completion message takes the effect's nodes off the board, hands them to
 * the pool and lowers the count. When the count runs out, a message announces that no special
 * effect is left. Board-wide requests are not counted: they are either played here and cleared the
 * same way, or handed to an effect object made for their type. The owner has to be set and the
 * messages registered before requests arrive.
 */
#include "Classes/Components/Effects/GlobalEffectComponent.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/BarriersEffect.h"
#include "Classes/Components/Effects/BeelzebubEffect.h"
#include "Classes/Components/Effects/ColumnEffect.h"
#include "Classes/Components/Effects/CrushEffect.h"
#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/Effects/ExhaustionEffect.h"
#include "Classes/Components/Effects/FrostboltEffect.h"
#include "Classes/Components/Effects/GlobalEffectFunction.h"
#include "Classes/Components/Effects/LgnitionEffect.h"
#include "Classes/Components/Effects/MagnetEffect.h"
#include "Classes/Components/Effects/PyroblastEffect.h"
#include "Classes/Components/Effects/ReadyGoEffect.h"
#include "Classes/Components/Effects/RebirthEffect.h"
#include "Classes/Components/Effects/RowEffect.h"
#include "Classes/Components/Effects/StrawberryEffect.h"
#include "Classes/Components/Effects/ThunderLayer.h"
#include "Classes/Components/Effects/TimeBombEffect.h"
#include "Classes/Components/Effects/VineEffect.h"
#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/Tile.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Systems/EffectSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCCallFuncNO.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Set.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Render/ParticleSystemQuad.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// Board geometry in layer points: seven columns and eight rows of 75 make 525 by 600, so the
// middle lies at about 262 by 300. The beams and the cell centres both rest on these numbers, so
// they have to change together.
constexpr float kCell = 75;
constexpr int kLastColumn = 6;
constexpr int kLastRow = 7;
constexpr engine::Point kBoardMiddle{262, 300};
constexpr float kBeamWidth = 1.25f;
// Fixed from the built-in tuning: a configuration file does not resize the beams.
constexpr float kRowBeamScale = 1.1f * 7 / 6;
// This comes to about 1.47 against 1.28 for the row beam, a ratio of 8 to 7, which is the ratio of
// a column's length to a row's. The float has to stay in front: written as 4 / 3 * 1.1f, the
// integer division would give 1 and shorten the beam.
constexpr float kColumnBeamScale = 1.1f * 4 / 3;
constexpr int kBurntAnswer = 2;
constexpr int kFireStepZ = 150;

// Sounds.
constexpr int kSoundExplode = 40, kSoundFire = 38, kSoundFireBoom = 37, kSoundCross = 39,
              kSoundFruitComp = 41, kSoundLandBomb = 58;
constexpr int kTopZ = 10000;
constexpr const char* kDefaultTimeline = AnimationHelper::kDefaultTimeline;
// The used skill's picture flies to the mirror board and jolts it.
constexpr engine::Point kMirrorHit{20.96f, 6};
constexpr engine::Point kMirrorJolt{8.4f, 9.6f};
// The jolt is a share of the part's own size, so large and small parts move in proportion.
constexpr float kJoltShare = 0.05f;
constexpr float kJoltScale = 0.9f, kJoltTime = 0.1f;
constexpr int kFireworksZ = 2500;
constexpr float kFireworksScale = 0.5f, kFireworksTime = 1.0f;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// A null payload, a missing key and a value of another type all give the fallback. With the
// default of 0 the caller cannot tell an absent key from a stored 0, so where that matters it
// passes another fallback or tests the key first.
int intOf(const engine::Dictionary* payload, const char* key, int fallback = 0) {
  auto* value = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey(key)) : nullptr;
  return value ? value->getValue() : fallback;
}

// The half cell moves the point from the cell's corner to its centre: column 2, row 3 gives
// (187.5, 262.5). A payload without a cell lands in the centre of cell (0, 0), at (37.5, 37.5).
engine::Point cellCentre(const engine::Dictionary* payload) {
  return {(intOf(payload, "column") + 0.5f) * kCell, (intOf(payload, "row") + 0.5f) * kCell};
}

// Falls back to the default point when the key is absent or does not hold a point value, so a
// caller gets no sign of a missing position.
engine::Point pointOf(const engine::Dictionary* payload, const char* key) {
  auto* value = payload ? dynamic_cast<CCPointValue*>(payload->objectForKey(key)) : nullptr;
  return value ? value->getValue() : engine::Point();
}

// Builds the data that travels with an effect to its completion. The node list is usually still
// empty here: callers add to the same array once the nodes exist, and the completion reads it at
// the end. Without a functional the key is left out, so the lookup later finds nothing.
engine::Dictionary* completion(engine::Object* functional, engine::Array* nodes) {
  auto* data = engine::Dictionary::create();
  if (functional) data->setObject(functional, "functionalComponent");
  data->setObject(nodes, "effectObjects");
  return data;
}

// Each create returns a pointer to its own class, so the functions themselves have different
// types. This wrapper converts the result to the base pointer, which lets them all stand in one
// table; Effect therefore has to derive from GlobalEffectBase.
template <typename Effect>
GlobalEffectBase* made() {
  return Effect::create();
}

// One look of a breaking wrap: kind is matched against the request's "warpFruitdisapper" number,
// and the scale is applied to the node read from the file.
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

GlobalEffectComponent::GlobalEffectComponent() = default;

GlobalEffectComponent::~GlobalEffectComponent() = default;

bool GlobalEffectComponent::init() {
  if (!Component::init()) return false;
  engine::log("GlobalEffectComponent init");
  effects_ = engine::Array::create();
  return true;
}

// The same owner is seen in two ways: as the plain node that effects are added to, and as the
// board layer that gives the pool, the mirror board and the battle parts. An owner that is not a
// node leaves the first one null, and effects are then played without being attached.
void GlobalEffectComponent::setOwner(engine::Object* owner) {
  Component::setOwner(owner);
  layer_ = dynamic_cast<engine::Node*>(owner);
  world_ = GameWorld::boardLayerOf(owner);
}

EffectPool* GlobalEffectComponent::pool() const { return GameWorld::effectPoolOf(world_); }

// Requests are taken from the bus object only. Completions are also taken when addressed to this
// component, because its own callbacks name it as the receiver so that the node list comes back
// here.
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
  // Registrations were made under two receivers, so one call is not enough: this one covers the
  // messages addressed to the component, and the loop takes the bus object's entries off type by
  // type. A type newly registered on the bus object needs its place in that list too.
  messages->removeReceiver(this);
  for (unsigned type : {unsigned{kMsgPlayGlobalEffect}, unsigned{kMsgPlayGlobalEffectComplete},
                        unsigned{kMsgPlaySpecialEffect}, unsigned{kMsgPlaySpecialEffectComplete},
                        unsigned{kMsgCrushFinish}}) {
    messages->removeReceiver(messages->getBusObject(), type);
  }
}

// Playing

engine::Node* GlobalEffectComponent::playWithCompletion(
    const char* file, const char* timeline, void (GlobalEffectComponent::*callback)(engine::Object*),
    engine::Dictionary* data) {
  // The callback and its data are bound into one function object, which is called when the
  // timeline ends. The data is handed over before the node exists, so the caller adds the returned
  // node to the list inside the data afterwards.
  auto* function = GlobalEffectFunction::create(callback, this, data);
  engine::Node* node = EffectPool::takeFrom(pool(), file, timeline, function, &GlobalEffectFunction::exec);
  if (!node) {
    // Nothing to show: what waits on the effect must still go on.
    (this->*callback)(data);
    // The callback has already run by now, so a caller that gets null must not finish the effect a
    // second time; returning is enough.
    return nullptr;
  }
  if (layer()) layer()->addChild(node);
  return node;
}

// Nothing is called when this timeline ends. The caller has to put the node into the list of
// another effect that does have a completion, or it stays on the layer and does not return to the
// pool.
engine::Node* GlobalEffectComponent::playPlain(const char* file, const char* timeline) {
  engine::Node* node = EffectPool::takeFrom(pool(), file, timeline);
  if (node && layer()) layer()->addChild(node);
  return node;
}

// Special effects

namespace {

// The special effects by id; an id without a row is not counted and plays nothing.
struct SpecialEffectRow {
  SpecialEffectId effectId;
  void (GlobalEffectComponent::*play)(engine::Dictionary* payload, engine::Object* sender);
};

}  // namespace

void GlobalEffectComponent::onPlaySpecialEffect(CCMessage* message) {
  static constexpr SpecialEffectRow kSpecialEffects[] = {
      {kSpecialEffectExplode, &GlobalEffectComponent::playExplode},
      {kSpecialEffectFire, &GlobalEffectComponent::playFire},
      {kSpecialEffectFruitComp, &GlobalEffectComponent::playFruitComp},
      {kSpecialEffectCross, &GlobalEffectComponent::playCross},
      {kSpecialEffectCross3, &GlobalEffectComponent::playCross3},
      {kSpecialEffectFireStep, &GlobalEffectComponent::playFireExplode},
  };
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  // An absent id reads as 0 and is looked up like any other number.
  const auto effectId = static_cast<SpecialEffectId>(intOf(payload, "effectId"));
  for (const SpecialEffectRow& row : kSpecialEffects) {
    if (row.effectId != effectId) continue;
    // The count goes up before the play method runs, because an effect whose file cannot be read
    // completes inside that call. Counting afterwards could let the completion lower the count
    // first and announce an empty board too early.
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
          playWithCompletion("pkz_star_twinkle_effect.ccbi", AnimationHelper::kDefaultTimeline,
                             &GlobalEffectComponent::AnimationCallBackFunction, data)) {
    star->setPosition(cellCentre(payload));
    // The data already holds this array, so adding the star now is what lets the completion find
    // and remove it. When the file gives no node, the completion has already run with an empty
    // list.
    nodes->addObject(star);
  }
}

void GlobalEffectComponent::playFire(engine::Dictionary* payload, engine::Object* sender) {
  board::playSound(kSoundFire);
  const engine::Point from = cellCentre(payload);
  // The fire falls straight down its column to the centre of row 0, at y 37.5.
  const engine::Point target{from.x, kCell / 2};
  const int row = intOf(payload, "row");
  // In the bottom row there is no way to fall, and without a layer there is nothing to run the
  // action, so the blast comes at once. Both paths end in playFireBoom, which brings the
  // completion that the count waits for.
  if (row <= 0 || !layer()) {
    playFireBoom(target, sender);
    return;
  }
  auto* carrier = engine::Node::create();
  carrier->setPosition(from);
  layer()->addChild(carrier, kTopZ);
  // Only the look depends on this file. If the ball cannot be read, the empty carrier still makes
  // the trip and the blast follows on time.
  if (engine::Node* ball = EffectPool::takeFrom(pool(), "pkz_fire_ball_effect.ccbi", kDefaultTimeline)) {
    ball->setScale(0.8f);
    ball->setAnchorPoint({0.5f, 0.5f});
    carrier->addChild(ball);
  }
  auto* data = engine::Dictionary::create();
  data->setObject(CCPointValue::create(target), "position");
  if (sender) data->setObject(sender, "sender");
  const timeval now = engine::Clock::wallTime();
  engine::log("now start time is %d", static_cast<int>(now.tv_sec));
  // The time grows with the row, so the speed is the same from any height: from row 3 the carrier
  // covers 225 points, from y 262.5 to 37.5, in three times FireDownTileDarkDuration. The sender
  // rides along in the data because the blast has to answer it after the landing.
  carrier->runAction(engine::Sequence::create(
      {engine::MoveTo::create(row * KZConfig::gameConfig.FireDownTileDarkDuration, target),
       CCCallFuncNO::create(this, &GlobalEffectComponent::fireEmitterActionCallback, data)}));
}

void GlobalEffectComponent::fireEmitterActionCallback(engine::Node* carrier, engine::Object* argument) {
  engine::log("fireEmitterActionCallback");
  // Taking the carrier off the layer can release the action that is calling this method, and with
  // it the data. Both references keep the component and the data alive until the blast has been
  // started from them.
  engine::Ref<GlobalEffectComponent> self(this);
  engine::Ref<engine::Object> keep(argument);
  auto* data = dynamic_cast<engine::Dictionary*>(argument);
  if (carrier) {
    carrier->unscheduleUpdate();
    // The ball goes with its carrier, back to the pool.
    EffectPool* effects = pool();
    // The children are copied first because each removal changes the carrier's own list, which
    // would upset a loop running over it. The copied references also keep a ball alive between
    // leaving its parent and going to the pool.
    const std::vector<engine::Ref<engine::Node>> balls(carrier->getChildren().begin(),
                                                       carrier->getChildren().end());
    for (const engine::Ref<engine::Node>& ball : balls) {
      ball->removeFromParentAndCleanup(true);
      EffectPool::giveTo(effects, ball.get());
    }
    carrier->removeFromParent();
  }
  playFireBoom(pointOf(data, "position"), data ? data->objectForKey("sender") : nullptr);
}

void GlobalEffectComponent::playFireBoom(const engine::Point& at, engine::Object* sender) {
  board::playSound(kSoundFireBoom);
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* done = completion(sender, nodes.get());
  engine::Node* boom = playWithCompletion("pkz_fire_boom_effect.ccbi", kDefaultTimeline,
                                          &GlobalEffectComponent::AnimationCallBackFunction, done);
  // On failure playWithCompletion has already answered the sender and lowered the count, so there
  // is nothing left to place.
  if (!boom) return;
  boom->setPosition(at);
  boom->setZOrder(kTopZ);
  nodes->addObject(boom);
}

void GlobalEffectComponent::playFruitComp(engine::Dictionary* payload, engine::Object* sender) {
  board::playSound(kSoundFruitComp);
  auto* dish = dynamic_cast<Tile*>(sender);
  FunctionalComponent* component = dish ? dish->getFunctionalComponent() : nullptr;
  FunctionalBase* functional = component ? component->getFunctional() : nullptr;
  // A tile's position is relative to its parent, so drawing on the dish's parent keeps the
  // lightning in line with the target tiles that share that parent. The layer is the fallback for
  // a dish without one.
  engine::Node* host = dish && dish->getParent() ? dish->getParent() : layer();
  if (!functional || !host) {
    // Only an older tile with a functional draws the dish; anything else (a live piece names its functional
    // component) is answered at once, so its taken tiles go and the soil is not held back for good.
    engine::Ref<engine::Array> nodes(engine::Array::create());
    // The empty list means that no nodes are removed; what matters here is the answer to the
    // sender and the lowering of the count that onPlaySpecialEffect raised.
    AnimationCallBackFunction(completion(sender, nodes.get()));
    return;
  }
  engine::Ref<engine::Set> targets(engine::Set::create());
  // The functional itself picks the targets and fills the set, so the lightning goes to the same
  // things that it will act on.
  functional->getExecResult(payload, targets.get());
  auto* positions = engine::Array::create();
  // The request's own position is the first entry and the targets follow it, so the list holds at
  // least one point even when nothing was picked.
  positions->addObject(CCPointValue::create(pointOf(payload, "position")));
  for (const auto& target : targets->snapshot()) {
    if (auto* tile = dynamic_cast<Tile*>(target.get())) {
      // Both marks are undone together, one per target: the flag is cleared and the count is
      // lowered by one, not reset, so that other claims on the same tile stay counted.
      tile->fruitCompTarget = false;
      --tile->fruitCompCount;
      positions->addObject(CCPointValue::create(tile->getPosition()));
    } else if (auto* piece = dynamic_cast<GameEntity*>(target.get())) {
      // Let go again, so that the functional's own run takes the piece.
      piece->targeted = false;
      // A piece is placed by its cell and not by its node: column 1, row 0 gives (112.5, 37.5).
      positions->addObject(CCPointValue::create({(static_cast<float>(piece->column) + 0.5f) * kCell,
                                                 (static_cast<float>(piece->row) + 0.5f) * kCell}));
    }
  }
  ThunderLayer* thunder = ThunderLayer::create();
  if (!thunder) return;
  thunder->setResult(targets.get());
  thunder->setPositions(positions);
  thunder->setTile(dish);
  thunder->start();
  host->addChild(thunder);
  thunder->registerMessages();
}

void GlobalEffectComponent::playCross(engine::Dictionary* payload, engine::Object* sender) {
  engine::log("effect playCross");
  board::playSound(kSoundCross);
  const engine::Point centre = cellCentre(payload);
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* data = completion(sender, nodes.get());
  // The row beam has no completion of its own and goes with the column beam through the shared
  // list. It is made and listed first, so if the column beam cannot be read, the completion that
  // then runs at once still removes it.
  if (engine::Node* row = playPlain("pkz_laser_cross_effect_hard.ccbi", "mainAnimate")) {
    row->setScaleX(kBeamWidth);
    row->setScaleY(kRowBeamScale);
    // The picture is an upright beam, so the quarter turn lays it along the row. The scale on Y is
    // therefore the length on the board, and the scale on X is the thickness.
    row->setRotation(90);
    row->setAnchorPoint({0.5f, 0.5f});
    row->setPosition({kBoardMiddle.x, centre.y});
    nodes->addObject(row);
  }
  engine::Node* column = playWithCompletion("pkz_laser_cross_effect_hard.ccbi", "mainAnimate",
                                            &GlobalEffectComponent::AnimationCallBackFunction, data);
  if (!column) return;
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
  // The range is cut at the board's edge: row 4 gives rows 3 to 5, row 0 gives rows 0 and 1, and
  // row 7 gives rows 6 and 7.
  const int firstRow = std::max(row - 1, 0), lastRow = std::min(row + 1, kLastRow);
  engine::log("cross3:%d,%d", firstRow, lastRow);
  for (int r = firstRow; r <= lastRow; ++r) {
    if (engine::Node* beam = playPlain("pkz_laser_cross_effect.ccbi", "mainAnimate")) {
      // A negative X scale mirrors the beam. The choice goes by the place in the drawn range: for
      // rows 3 to 5 the second beam, row 4, is plain and its neighbours are mirrored.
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
    if (engine::Node* beam = playPlain("pkz_laser_cross_effect.ccbi", "mainAnimate")) {
      // The columns use the opposite signs from the rows: here the second beam is the mirrored
      // one.
      beam->setScaleX(c - firstColumn == 1 ? -kBeamWidth : kBeamWidth);
      beam->setScaleY(kColumnBeamScale);
      beam->setAnchorPoint({0.5f, 0.5f});
      beam->setPosition({(c + 0.5f) * kCell, kBoardMiddle.y});
      nodes->addObject(beam);
    }
  }
  engine::Dictionary* data = completion(sender, nodes.get());
  // The eddy is the only part with a completion, so its timeline decides how long all the beams
  // stay. It is started after them so that they are already in the list if its file cannot be
  // read.
  engine::Node* eddy = playWithCompletion("pkz_eddy_3cross_effect.ccbi", AnimationHelper::kDefaultTimeline,
                                          &GlobalEffectComponent::AnimationCallBackFunction, data);
  if (!eddy) return;
  eddy->setScale(2.0f);
  eddy->setPosition(cellCentre(payload));
  nodes->addObject(eddy);
}

void GlobalEffectComponent::playFireExplode(engine::Dictionary* payload, engine::Object* sender) {
  engine::Ref<engine::Array> nodes(engine::Array::create());
  // This data is built by hand because makeTileBlack looks for the sender under "tile";
  // completion() would store it under "functionalComponent".
  auto* data = engine::Dictionary::create();
  data->setObject(nodes.get(), "effectObjects");
  if (sender) data->setObject(sender, "tile");
  engine::Node* boom = playWithCompletion("pkz_fire_boom_effect.ccbi", AnimationHelper::kDefaultTimeline,
                                          &GlobalEffectComponent::makeTileBlack, data);
  if (!boom) return;
  boom->setZOrder(kFireStepZ);
  boom->setPosition(cellCentre(payload));
  boom->setScale(0.6f);
  boom->setAnchorPoint({0.5f, 0.5f});
  nodes->addObject(boom);
}

// Board-wide effects

void GlobalEffectComponent::onPlayEffect(CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  switch (static_cast<GlobalEffectType>(intOf(payload, "type"))) {
    case kGlobalEffectLandBomb:
      playLandBomb(payload);
      break;
    case kGlobalEffectFruitExplode:
      playFruitExplode(payload);
      break;
    case kGlobalEffectWrapFruitDisappear:
      WrapFruitdisapper(payload);
      break;
    case kGlobalEffectTileExplode:
      playTileExplode(payload);
      break;
    case kGlobalEffectFireExplode:
      FireExplodeEffect(pointOf(payload, "position"));
      break;
    case kGlobalEffectSkill:
      SkillEffect(pointOf(payload, "position"), intOf(payload, "skillTileID"));
      break;
    case kGlobalEffectFruitCompExplode:
      break;
    default:
      // Types not handled above go to an effect object. It gets the whole message and not just the
      // payload, since such an effect keeps the request for its later replies.
      PlaySkillEffect(pointOf(payload, "position"), message);
      break;
  }
}

GlobalEffectBase* GlobalEffectComponent::makeEffect(GlobalEffectType type) {
  using Maker = GlobalEffectBase* (*)();
  static const std::map<GlobalEffectType, Maker> makers = {
      {kGlobalEffectPyroblast, &made<PyroblastEffect>},
      {kGlobalEffectFrostbolt, &made<FrostboltEffect>},
      {kGlobalEffectStrawberry, &made<StrawberryEffect>},
      {kGlobalEffectCrush, &made<CrushEffect>},
      {kGlobalEffectRebirth, &made<RebirthEffect>},
      {kGlobalEffectExhaustion, &made<ExhaustionEffect>},
      {kGlobalEffectMagnet, &made<MagnetEffect>},
      {kGlobalEffectBeelzebub, &made<BeelzebubEffect>},
      {kGlobalEffectLgnition, &made<LgnitionEffect>},
      {kGlobalEffectTimeBomb, &made<TimeBombEffect>},
      {kGlobalEffectBarriers, &made<BarriersEffect>},
      {kGlobalEffectVine, &made<VineEffect>},
      {kGlobalEffectRow, &made<RowEffect>},
      {kGlobalEffectColumn, &made<ColumnEffect>},
      {kGlobalEffectReadyGo, &made<ReadyGoEffect>},
  };
  auto found = makers.find(type);
  // A type without a maker gives null, and PlaySkillEffect then drops the request without a reply.
  return found != makers.end() ? found->second() : nullptr;
}

void GlobalEffectComponent::PlaySkillEffect(const engine::Point& position, CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  // This reference lasts only until the method returns. After that the effect lives on through
  // whatever its start has set going.
  engine::Ref<GlobalEffectBase> effect(makeEffect(static_cast<GlobalEffectType>(intOf(payload, "type"))));
  if (!effect || !effect->init()) return;
  auto* layer = world_;
  // These have to be set before start: the effect's boardLayer() is null until then, and its
  // play() has nowhere to put a node when no parent is given.
  effect->setDispatcher(this);
  effect->setGameWorld(layer);
  effect->setLayer(layer);
  effect->start(position, message);
}

void GlobalEffectComponent::playLandBomb(engine::Dictionary* payload) {
  board::playSound(kSoundLandBomb);
  engine::Ref<engine::Array> nodes(engine::Array::create());
  // There is no functional to answer for a board-wide effect, so the data carries only the nodes.
  engine::Dictionary* data = completion(nullptr, nodes.get());
  if (engine::Node* bomb =
          playWithCompletion("pkz_effect_81.ccbi", "mainAnimate",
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
          playWithCompletion(file->getValue().c_str(), "mainAnimate",
                             &GlobalEffectComponent::SimpleAnimationCallBackFunction, data)) {
    burst->setPosition(pointOf(payload, "position"));
    nodes->addObject(burst);
  }
}

void GlobalEffectComponent::playTileExplode(engine::Dictionary* payload) {
  // The key is tested first because intOf would turn a missing sound into sound 0. The sound comes
  // before the file check, so a request without a picture can still be heard.
  if (payload && payload->objectForKey("SoundId")) board::playSound(intOf(payload, "SoundId"));
  auto* file = payload ? dynamic_cast<engine::String*>(payload->objectForKey("effectFile")) : nullptr;
  if (!file || file->getValue().empty()) return;
  engine::Ref<engine::Array> nodes(engine::Array::create());
  engine::Dictionary* data = completion(nullptr, nodes.get());
  if (engine::Node* burst =
          playWithCompletion(file->getValue().c_str(), "mainAnimate",
                             &GlobalEffectComponent::SimpleAnimationCallBackFunction, data)) {
    // This request names a cell, while playFruitExplode takes a ready position from its payload.
    burst->setPosition(cellCentre(payload));
    nodes->addObject(burst);
  }
}

void GlobalEffectComponent::WrapFruitdisapper(engine::Dictionary* payload) {
  // Kind 0 is a real row of the table, so the fallback is -1, which matches none of them; a
  // request without a kind then shows nothing.
  const int kind = intOf(payload, "warpFruitdisapper", -1);
  for (const WrapBreakLook& look : kWrapBreakLooks) {
    if (look.kind != kind) continue;
    engine::Ref<engine::Array> nodes(engine::Array::create());
    engine::Dictionary* data = completion(nullptr, nodes.get());
    if (engine::Node* node = playWithCompletion(
            look.file, "mainAnimate", &GlobalEffectComponent::SimpleAnimationCallBackFunction, data)) {
      node->setPosition(pointOf(payload, "position"));
      node->setScale(look.scale);
      nodes->addObject(node);
    }
  }
}

void GlobalEffectComponent::FireExplodeEffect(const engine::Point& position) {
  auto* world = world_;
  engine::Node* host = world ? world->battlePart(kFireworksTag) : nullptr;
  if (!host) return;
  engine::ParticleSystemQuad* fireworks = EffectSystem::sharedEffectSystem()->createParticle("FireExplode");
  if (!fireworks) return;
  host->addChild(fireworks, kFireworksZ);
  fireworks->setPositionType(engine::ParticlePositionType::kGrouped);
  fireworks->setPosition(position);
  fireworks->setScale(kFireworksScale);
  fireworks->setZOrder(kTopZ);
  engine::Ref<engine::Array> nodes(engine::Array::create());
  nodes->addObject(fireworks);
  // A particle system has no timeline that could call back, so the completion is posted to this
  // component with a delay of one second. It carries the same kind of node list and ends in the
  // same removal as the other board-wide effects.
  CCMessage* message = CCMessage::create();
  message->initWithType(kMsgPlayGlobalEffectComplete, this, this, completion(nullptr, nodes.get()));
  DelayMessageManager::sharedDelayMessageManager()->dispatchMessage(message, kFireworksTime);
}

void GlobalEffectComponent::SkillEffect(const engine::Point& position, int skillId) {
  auto* world = world_;
  if (!world) return;
  const engine::Point origin = world->getWorldOrigin();
  auto* carrier = engine::Node::create();
  // The position arrives in world space, while the carrier is a child of the board layer, so the
  // layer's origin is taken off: (300, 500) with an origin of (50, 20) gives (250, 480).
  carrier->setPosition(position - origin);
  world->addChild(carrier, kTopZ);
  SkillModle* skills = board::skills(true);
  if (engine::Sprite* picture =
          skills ? engine::Sprite::create("Picture/PNG/Entities/" + skills->getPictureId(skillId))
                 : nullptr) {
    picture->setAnchorPoint({0.5f, 0.5f});
    carrier->addChild(picture);
  }
  engine::Node* glow =
      AnimationHelper::createEffectNodeFromCCBIOfPipe2("pkz_effect_142.ccbi", world, "mainAnimate");
  if (glow) {
    glow->setPosition(engine::Point() - origin);
    glow->setScale(1.0f);
    carrier->addChild(glow);
  }
  engine::Node* mirror = world->mirrorBoard();
  // The flight aims at the holder of the mirror board, a little off its position. Without a mirror
  // board the carrier only drifts by that small offset from where the request put it, and the
  // callback still follows.
  const engine::Point target =
      (mirror && mirror->getParent() ? mirror->getParent()->getPosition() : position) + kMirrorHit;
  auto* data = engine::Dictionary::create();
  if (glow) data->setObject(glow, "Animation");
  carrier->runAction(
      engine::Sequence::create({engine::MoveTo::create(KZConfig::gameConfig.SkillTimeFly, target),
                                CCCallFuncNO::create(this, &GlobalEffectComponent::SkillFlyCallback, data)}));
}

namespace {

// A scale down and back, and a move by the offset and back, together.
void jolt(engine::Node* node, const engine::Point& offset) {
  if (!node) return;
  // The position at the time of the call counts as the place of rest, and the move ends there. The
  // scale ends at 1.0 whatever it was before, so this suits parts that stand still at their
  // natural size.
  const engine::Point base = node->getPosition();
  node->runAction(
      engine::Spawn::create({engine::Sequence::create({engine::ScaleTo::create(kJoltTime, kJoltScale),
                                                       engine::ScaleTo::create(kJoltTime, 1.0f)}),
                             engine::Sequence::create({engine::MoveTo::create(kJoltTime, base + offset),
                                                       engine::MoveTo::create(kJoltTime, base)})}));
}

}  // namespace

void GlobalEffectComponent::SkillFlyCallback(engine::Node* carrier, engine::Object*) {
  engine::log("SkillFlyCallback");
  // Removing the carrier can release the action that is calling this method, so the component
  // holds on to itself until the jolts have been started.
  engine::Ref<GlobalEffectComponent> self(this);
  if (carrier) {
    carrier->unscheduleUpdate();
    carrier->removeFromParentAndCleanup(true);
  }
  auto* world = world_;
  if (!world) return;
  // The holder is jolted and not the mirror board itself, so that everything inside it moves
  // along.
  if (engine::Node* mirror = world->mirrorBoard()) jolt(mirror->getParent(), kMirrorJolt);
  if (engine::Node* picture = world->battlePart(kMirrorPictureTag)) {
    const engine::Size size = picture->getContentSize();
    // A picture of 200 by 100 is pushed by 10 and 5 points and then comes back.
    jolt(picture, {size.width * kJoltShare, size.height * kJoltShare});
  }
  if (engine::Node* bar = world->battlePart(kRivalBarTag)) {
    // The bar picture is the holder's first child.
    const auto& children = bar->getChildren();
    const float height =
        children.empty() ? bar->getContentSize().height : children[0]->getContentSize().height;
    jolt(bar, {0, height * kJoltShare});
  }
}

void GlobalEffectComponent::sendMessage(CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  if (!payload) return;
  auto* data = engine::Dictionary::create();
  // Only these three values go to the functional; a key missing from the request is left out of
  // the new data and not filled with a default.
  for (const char* key : {"column", "row", "relationId"}) {
    if (engine::Object* value = payload->objectForKey(key)) data->setObject(value, key);
  }
  bus()->dispatchMessageWithType(kMsgExecFunction, this, payload->objectForKey("functionalComponent"), data);
}

void GlobalEffectComponent::emitterActionCallback(engine::Node* node) {
  if (node) node->removeFromParent();
}

// Completions

void GlobalEffectComponent::AnimationCallBackFunction(engine::Object* data) {
  engine::log("AnimationCallBackFunction");
  // The functional and the node list hang on the data, and handling the messages below can release
  // the caller's hold on it. The two references keep everything valid until the second message has
  // been sent.
  engine::Ref<GlobalEffectComponent> self(this);
  engine::Ref<engine::Object> keep(data);
  auto* dictionary = dynamic_cast<engine::Dictionary*>(data);
  engine::Object* functional = dictionary ? dictionary->objectForKey("functionalComponent") : nullptr;
  // The functional hears of the end first and gets no data; the second message brings the nodes
  // back to this component, which removes them and lowers the count.
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, this, functional);
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, this, this, data);
}

void GlobalEffectComponent::SimpleAnimationCallBackFunction(engine::Object* data) {
  // This sends the board-wide completion type, so the nodes are removed but the count of special
  // effects is left alone. An effect started through onPlaySpecialEffect must not end here, or its
  // count would never be given back.
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, this, this, data);
}

void GlobalEffectComponent::makeTileBlack(engine::Object* data) {
  engine::Ref<engine::Object> keep(data);
  auto* dictionary = dynamic_cast<engine::Dictionary*>(data);
  // The tile gets its answer before the nodes are removed. Without a tile that step is skipped,
  // but the completion below is still sent, since the effect was counted when it started.
  if (engine::Object* tile = dictionary ? dictionary->objectForKey("tile") : nullptr) {
    bus()->dispatchMessageWithType(kMsgAnswerFunctionalEffect, this, tile,
                                   engine::Integer::create(kBurntAnswer));
  }
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, this, this, data);
}

void GlobalEffectComponent::onPlayEffectComplete(CCMessage* message) {
  removeEffectObjects(dynamic_cast<engine::Dictionary*>(message->getData()));
}

// The count goes down even when the message brings no data or no nodes, because a special effect
// that showed nothing was counted as well.
void GlobalEffectComponent::onPlaySpecialEffectComplete(CCMessage* message) {
  removeEffectObjects(dynamic_cast<engine::Dictionary*>(message->getData()));
  finishSpecialEffect();
}

void GlobalEffectComponent::finishSpecialEffect() {
  // With two effects running, the first completion leaves 1 and returns; the second reaches 0 and
  // sends the message. This relies on one completion for each counted effect.
  if (--specialEffects_ > 0) return;
  bus()->dispatchMessageWithType(kMsgGlobalEffectEmpty, bus()->getBusObject(), nullptr);
}

void GlobalEffectComponent::removeEffectObjects(engine::Dictionary* data) {
  auto* nodes = data ? dynamic_cast<engine::Array*>(data->objectForKey("effectObjects")) : nullptr;
  if (!nodes) return;
  engine::Ref<engine::Array> keep(nodes);
  // Taking the list out of the data makes a repeated delivery of the same data harmless: the
  // second time no list is found. The reference has to be taken before this, as the dictionary may
  // be the last holder of the array.
  data->removeObjectForKey("effectObjects");
  EffectPool* effects = pool();
  for (size_t i = 0; i < keep->count(); ++i) {
    auto* node = dynamic_cast<engine::Node*>(keep->objectAtIndex(i));
    if (!node) continue;
    node->unscheduleUpdate();
    // The node is brought to rest before it goes back: actions stopped, parent left, timeline
    // stopped. Otherwise the pool could hand out a node that still moves or still belongs to the
    // board. The kept list holds the node while it has no parent.
    node->stopAllActions();
    if (!node->getParent()) engine::log("parent is NUll");
    node->removeFromParentAndCleanup(true);
    if (auto* animations = dynamic_cast<engine::AnimationManager*>(node->getUserObject())) {
      animations->stopAnimations();
    }
    EffectPool::giveTo(effects, node);
  }
}

}  // namespace kz
