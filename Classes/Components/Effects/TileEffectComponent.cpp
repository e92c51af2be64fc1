/*
 * Lays looks over a board piece, animates its appearing, shaking and vanishing, and times two of
 * the looks, mostly on messages addressed to the piece. A look that produced nodes is filed in
 * effects_ under its id with the array of those nodes; this is how a repeated request is refused
 * and how removal finds what to take off. Appearing and vanishing end in callbacks that report to
 * the bus. A timed look posts itself a delayed message and keeps its id, so that cleanupMessages
 * can cancel it. On cleanup the looks still filed are offered to the pool.
 */
#include "Classes/Components/Effects/TileEffectComponent.h"

#include <climits>
#include <string>
#include <vector>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Components/Effects/SkillEffectComponent.h"
#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/Entities/TileMotion.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// Width and height of a board cell; a column or row number times this gives its lower edge.
constexpr float kCell = 75;
// Marks a missing drawing order. It must not be a z that a look really wants, hence the smallest
// int.
constexpr int kDefaultZ = INT_MIN;
// Marks a node that keeps the scale it came with, since a real scale of 0 would hide it.
constexpr float kUnchangedScale = 0;
constexpr const char* kBlackPicture = "Picture/PNG/Entities/901.png";
constexpr const char* kBlackEye = "Picture/PNG/Eyes/4.png";
constexpr int kEyeZ = 100;
constexpr int kBurntZ = 99;

// The curse look.
constexpr int kCurseEffect = 38;
constexpr int kCurseZ = 200;
constexpr int kCurseTag = 200;
// Above kCurseZ, so the eye is drawn over the cursed picture.
constexpr int kCurseEyeZ = 202;
constexpr int kCurseEyeTag = 300;
// Tells addCurseLook whether the piece has an eye of its own to be covered.
constexpr int kTileEyeTag = 12345;

constexpr int kSlowFallEffect = 15;
constexpr int kIgnitionEffect = 18;
constexpr int kTimeBombEffect = 40;
constexpr int kBurntAnswer = 2;

// Appear.
constexpr float kAppearDelay = 0.2f;
constexpr float kAppearDuration = 0.4f;
constexpr float kAppearEaseRate = 2.0f;

// One node of an effect: a layout (file and timeline) or, without a timeline, a sprite.
struct EffectNode {
  const char* file;
  const char* timeline;
  engine::Point position;
  float scale;
  int z;
};

struct EffectLook {
  int id;
  std::vector<EffectNode> nodes;
  // The piece's own drawing order and tag while the look shows; kDefaultZ and 0 leave them.
  int tileZ;
  int tileTag;
};

// Built on the first call and constant from then on, so lookOf can hand out pointers into it. The
// curse has no row here, because its look depends on the piece and is put together in
// addCurseLook.
const std::vector<EffectLook>& looks() {
  static const std::vector<EffectLook> table = {
      {1,
       {{"pkz_star_effect_a.ccbi", AnimationHelper::kDefaultTimeline, {37, 35}, 1, kDefaultZ}},
       201,
       53124},
      {2, {{"pkz_fire_effect.ccbi", AnimationHelper::kDefaultTimeline, {36, 42}, 1, 201}}, kDefaultZ, 54321},
      {4, {{"pkz_laser_effect.ccbi", AnimationHelper::kDefaultTimeline, {36, 36}, 1, 201}}, kDefaultZ, 54321},
      {5, {{"pkz_eddy_effect.ccbi", AnimationHelper::kDefaultTimeline, {37, 37}, 1, 201}}, kDefaultZ, 54321},
      {15,
       {{"PKZ_Effect_17_3.ccbi", AnimationHelper::kDefaultTimeline, {37, 0}, 1, kDefaultZ}},
       kDefaultZ,
       0},
      {18,
       {{"pkz_effect_getfire_new.ccbi", AnimationHelper::kDefaultTimeline, {37, 57}, 1.35f, kDefaultZ},
        {kBlackEye, nullptr, {37, 37}, 1, kEyeZ}},
       kDefaultZ,
       0},
      {36,
       {{"pkz_effect_113.ccbi", "mainAnimate", {37, 37}, 0.75f, kDefaultZ},
        {"pkz_chain_skill_effect.ccbi", AnimationHelper::kDefaultTimeline, {37, 37}, 1.5f, 10000}},
       kDefaultZ,
       0},
      {37, {{"pkz_effect_71.ccbi", "mainAnimate", {37, 37}, kUnchangedScale, 10000}}, kDefaultZ, 0},
      {40,
       {{kBlackPicture, nullptr, {37, 37}, 1, kDefaultZ}, {kBlackEye, nullptr, {37, 37}, 1, kEyeZ}},
       kDefaultZ,
       0},
  };
  return table;
}

// Null for an id without a row, which makes createEffect ignore the request.
const EffectLook* lookOf(int id) {
  for (const EffectLook& look : looks()) {
    if (look.id == id) return &look;
  }
  return nullptr;
}

// The marker must not reach addChild as a number: it would put the child behind its siblings. The
// call without a z is used instead.
void addTo(engine::Node* parent, engine::Node* child, int z) {
  if (z == kDefaultZ) {
    parent->addChild(child);
  } else {
    parent->addChild(child, z);
  }
}

// The anchor shifts the cell's lower left corner to the point where the piece is held. With an
// anchor of 0.5 in both directions, column 2 and row 3 give {187.5, 262.5}.
engine::Point cellPoint(const engine::Node* tile, int column, int row) {
  const engine::Point& anchor = tile->getAnchorPoint();
  return {(column + anchor.x) * kCell, (row + anchor.y) * kCell};
}

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Accepts a boxed Float or Double. Missing data or another type counts as 0, so a timed look
// started that way gets no delay.
float boxedFloat(const engine::Object* data) {
  if (auto* value = dynamic_cast<const engine::Float*>(data)) return value->getValue();
  if (auto* value = dynamic_cast<const engine::Double*>(data)) return static_cast<float>(value->getValue());
  return 0;
}

// Missing data or another type counts as 0, an id that no look in the table has.
int boxedInt(const engine::Object* data) {
  auto* value = dynamic_cast<const engine::Integer*>(data);
  return value ? value->getValue() : 0;
}

// Posts the type from the component to its piece after the delay; the id cancels it.
int postLater(unsigned type, engine::Object* sender, engine::Object* receiver, float seconds) {
  CCMessage* message = CCMessage::create();
  message->initWithType(type, sender, receiver);
  return DelayMessageManager::sharedDelayMessageManager()->dispatchMessage(message, seconds);
}

}  // namespace

TileEffectComponent::TileEffectComponent() {
  setName(kName);
  engine::log("TileEffectComponent create");
}

TileEffectComponent::~TileEffectComponent() { engine::log("TileEffectComponent destroy"); }

bool TileEffectComponent::init() {
  if (!Component::init()) return false;
  engine::log("TileEffectComponent init");
  return true;
}

// Made on first use, so a piece that never shows a look carries no dictionary. adopt takes over
// the reference that new creates instead of adding one. Code that only reads tests effects_
// directly and so does not create it.
engine::Dictionary& TileEffectComponent::effects() {
  if (!effects_) {
    effects_ = engine::Ref<engine::Dictionary>::adopt(new engine::Dictionary());
    effects_->init();
  }
  return *effects_;
}

GameEntity* TileEffectComponent::tile() const { return static_cast<GameEntity*>(getOwner()); }

// kMsgMoveToCellComplete is absent on purpose: createEffect registers it when the slow-fall look
// is filed and removeEffect takes it off again.
bool TileEffectComponent::registerMessages() {
  engine::log("TileEffectComponent::registerMessages");
  registerOwnerMessages({
      {kMsgAddEffect, &TileEffectComponent::onAddEffect},
      {kMsgRemoveEffect, &TileEffectComponent::onRemoveEffect},
      {kMsgClearEffect, &TileEffectComponent::onClearEffect},
      {kMsgAnswerFunctionalEffect, &TileEffectComponent::onAnswerFunctinalEffect},
      {kMsgTileActive, &TileEffectComponent::onActive},
      {kMsgTileStopActive, &TileEffectComponent::onStopActive},
      {kMsgTileDisappear, &TileEffectComponent::onDisappear},
      {kMsgTileDisappearTo, &TileEffectComponent::onDisappearTo},
      {kMsgTileAppear, &TileEffectComponent::onAppear},
      {kMsgFireIgnition, &TileEffectComponent::onFireLgnition},
      {kMsgTimeBombBlack, &TileEffectComponent::onTimeBompBlack},
  });
  return true;
}

void TileEffectComponent::cleanupMessages() {
  engine::log("TileEffectComponent::cleanupMessages:%d", getOwner() ? static_cast<int>(getOwner()->id()) : 0);
  // A countdown in flight would otherwise reach a piece that has gone.
  auto* delayed = DelayMessageManager::sharedDelayMessageManager();
  if (ignitionEndId_ != 0) delayed->removeDelayMessageById(ignitionEndId_);
  if (blackEndId_ != 0) delayed->removeDelayMessageById(blackEndId_);
  // Zero means that no countdown is in flight, so a second clean-up cancels nothing.
  ignitionEndId_ = blackEndId_ = 0;
  if (getOwner()) {
    // These waits were registered directly on the bus by the timer methods, so they are taken off
    // here by the same receivers and handlers.
    const CCMessageManager::Registration waits[] = {
        {this, kMsgMoveToGameWorldComplete, &TileEffectComponent::onFireLandedOnBoard},
        {getOwner(), kMsgFireIgnitionEnd, &TileEffectComponent::onFireLgnitionEnd},
        {getOwner(), kMsgTimeBombBlackEnd, &TileEffectComponent::onTimeBompBlackEnd}};
    bus()->removeReceivers(waits);
  }
  Component::cleanupMessages();
}

// Effect layers

bool TileEffectComponent::hasEffect(int effectId) const {
  return effects_ && effects_->objectForKey(static_cast<intptr_t>(effectId)) != nullptr;
}

void TileEffectComponent::createEffect(int effectId) {
  // A look is shown once per piece; asking again while it is filed changes nothing. A component
  // without a piece has nowhere to put it.
  if (hasEffect(effectId) || !tile()) return;
  if (effectId == kCurseEffect) {
    addCurseLook();
    return;
  }
  const EffectLook* look = lookOf(effectId);
  if (!look) return;
  engine::Ref<engine::Array> nodes(engine::Array::create());
  for (const EffectNode& part : look->nodes) {
    engine::Node* node = part.timeline ? EffectPool::takeFrom(pool_.get(), part.file, part.timeline)
                                       : engine::Sprite::create(part.file);
    // A part that cannot be made is left out, and the remaining parts still show.
    if (!node) continue;
    node->setPosition(part.position);
    if (part.scale != kUnchangedScale) node->setScale(part.scale);
    addTo(tile(), node, part.z);
    nodes->addObject(node);
  }
  // In the table only look 1 raises the piece itself, to 201, while looks 1, 2, 4 and 5 give it a
  // tag.
  if (look->tileZ != kDefaultZ) tile()->setZOrder(look->tileZ);
  if (look->tileTag != 0) tile()->setTag(look->tileTag);
  // A look without nodes is not filed, so hasEffect stays false and a later request tries again.
  if (nodes->count() == 0) return;
  effects().setObject(nodes.get(), static_cast<intptr_t>(effectId));
  // Any piece that lands takes the slow-fall mark off every piece: only the pieces that hold one listen, so
  // that a landing does not visit the whole board.
  if (effectId == kSlowFallEffect)
    registerOwnerMessage(kMsgMoveToCellComplete, &TileEffectComponent::onExhaustion);
}

// Builds the curse from the piece's kind: a fruit, or a wrap made at random, gets the cursed
// version of its own picture, and a wrap also passes the curse to the piece inside. Other kinds
// get no nodes and nothing is filed for them.
void TileEffectComponent::addCurseLook() {
  GameEntity* piece = tile();
  engine::Ref<engine::Array> nodes(engine::Array::create());
  const bool ownPicture =
      piece->category == kCategoryFruit || (piece->category == kCategoryWrap && piece->randCreate);
  if (ownPicture) {
    if (engine::Sprite* cursed =
            engine::Sprite::create("Picture/PNG/Entities/" + std::to_string(piece->entityId) + "_A.png")) {
      cursed->setAnchorPoint({0, 0});
      cursed->setPosition({-0.5f, -0.5f});
      piece->addChild(cursed, kCurseZ, kCurseTag);
      nodes->addObject(cursed);
    }
    // The black eye is added only to a piece that already has an eye.
    engine::Sprite* eye = piece->getChildByTag(kTileEyeTag) ? engine::Sprite::create(kBlackEye) : nullptr;
    if (eye) {
      const engine::Size& size = eye->getContentSize();
      if (size.width > 0 && size.height > 0) {
        // Stretches the eye over the whole cell: a picture 50 wide gets 75 / 50 = 1.5. The size
        // check above keeps a zero size out of the division.
        eye->setScaleX(kCell / size.width);
        eye->setScaleY(kCell / size.height);
      }
      eye->setAnchorPoint({0, 0});
      piece->addChild(eye, kCurseEyeZ, kCurseEyeTag);
      nodes->addObject(eye);
    }
  }
  if (piece->category == kCategoryWrap) {
    // The fruit inside shows the look too.
    if (auto* holder = dynamic_cast<InnerTileHolder*>(piece->getComponent("WrapComponent"))) {
      if (GameEntity* inner = holder->getInnerTile()) {
        // Sent as a message so that the inner piece's own component builds the look and files it
        // under that piece, where its own removal finds it.
        bus()->dispatchMessageWithType(kMsgAddEffect, this, inner, engine::Integer::create(kCurseEffect));
      }
    }
  }
  if (nodes->count() > 0) effects().setObject(nodes.get(), static_cast<intptr_t>(kCurseEffect));
}

void TileEffectComponent::removeEffect(int effectId) {
  if (!effects_) return;
  auto* nodes = dynamic_cast<engine::Array*>(effects_->objectForKey(static_cast<intptr_t>(effectId)));
  if (!nodes) return;
  // The dictionary may be the last holder of the array, and the nodes in it are still needed after
  // the entry is gone.
  engine::Ref<engine::Array> keep(nodes);
  // The entry goes before the nodes do, so anything that runs while they are taken off already
  // sees the look as gone.
  effects_->removeObjectForKey(static_cast<intptr_t>(effectId));
  // Undoes the registration made in createEffect. A piece without the slow-fall look then no
  // longer hears landings.
  if (effectId == kSlowFallEffect)
    removeOwnerMessage(kMsgMoveToCellComplete, &TileEffectComponent::onExhaustion);
  takeOff(keep.get());
}

void TileEffectComponent::takeOff(engine::Array* nodes) {
  for (size_t i = 0; i < nodes->count(); ++i) {
    if (auto* node = dynamic_cast<engine::Node*>(nodes->objectAtIndex(i))) {
      // The array still holds the node after its parent drops it, so it lives long enough to be
      // offered to the pool.
      node->removeFromParentAndCleanup(true);
      EffectPool::giveTo(pool_.get(), node);
    }
  }
}

void TileEffectComponent::cleanup() {
  Component::cleanup();
  if (!effects_ || effects_->count() == 0) return;
  // The piece is done: its looks go back to the pool.
  engine::Ref<engine::Array> keys(effects_->allKeys());
  for (size_t i = 0; i < keys->count(); ++i) {
    auto* key = dynamic_cast<engine::Integer*>(keys->objectAtIndex(i));
    if (!key) continue;
    // Held before the entry is removed, as the dictionary may be the array's last holder.
    engine::Ref<engine::Array> nodes(
        dynamic_cast<engine::Array*>(effects_->objectForKey(static_cast<intptr_t>(key->getValue()))));
    effects_->removeObjectForKey(static_cast<intptr_t>(key->getValue()));
    if (nodes) takeOff(nodes.get());
  }
}

// Returns the ids that are filed, in the dictionary's own order. A look whose nodes could not be
// made is not among them.
std::vector<int> TileEffectComponent::getEffectIds() const {
  std::vector<int> ids;
  if (!effects_) return ids;
  engine::Ref<engine::Array> keys(effects_->allKeys());
  for (size_t i = 0; i < keys->count(); ++i) {
    if (auto* key = dynamic_cast<engine::Integer*>(keys->objectAtIndex(i))) ids.push_back(key->getValue());
  }
  return ids;
}

void TileEffectComponent::removeAllEffects() {
  if (!effects_) return;
  // The list is taken before the loop, since removeEffect changes the dictionary. Going through
  // removeEffect also ends the slow-fall registration.
  engine::Ref<engine::Array> keys(effects_->allKeys());
  for (size_t i = 0; i < keys->count(); ++i) {
    if (auto* key = dynamic_cast<engine::Integer*>(keys->objectAtIndex(i))) removeEffect(key->getValue());
  }
}

// Clears every child of the piece, nodes of looks included, and leaves the burnt picture at 99
// with the black eye over it at 100.
void TileEffectComponent::fireDark() {
  GameEntity* piece = tile();
  piece->removeAllChildrenWithCleanup(true);
  if (engine::Sprite* black = engine::Sprite::create(kBlackPicture)) {
    black->setPosition({37, 37});
    piece->addChild(black, kBurntZ);
  }
  if (engine::Sprite* eye = engine::Sprite::create(kBlackEye)) {
    eye->setPosition({37, 37});
    piece->addChild(eye, kEyeZ);
  }
}

// Appear, shake, disappear

void TileEffectComponent::appear() {
  // Grows the piece from nothing: it stays invisible at scale 0 for 0.2 seconds and reaches full
  // size 0.4 seconds later, so the callback comes about 0.6 seconds after the start.
  GameEntity* piece = tile();
  piece->setScale(0);
  piece->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kAppearDelay),
       engine::EaseInOut::create(engine::ScaleTo::create(kAppearDuration, 1.0f), kAppearEaseRate),
       engine::CallFunc::create(this, &TileEffectComponent::appearCallback)}));
}

void TileEffectComponent::appearCallback() {
  // Set before the report, so its receivers find the piece already settled.
  tile()->state = kEntityStateSettled;
  bus()->dispatchMessageWithType(kMsgTileAppeared, this, tile());
}

void TileEffectComponent::active() {
  GameEntity* piece = tile();
  piece->shaking = true;
  // The shake is built around the cell's point and not around the present position, which an
  // earlier shake may have moved. The piece is put there first for the same reason.
  const engine::Point base = cellPoint(piece, piece->column, piece->row);
  piece->setPosition(base);
  // Ends a shake still running, so two of them do not pull at the piece together.
  piece->stopActionByTag(kShakeTag);
  engine::Action* shake = TileMotion::shake(base);
  // The tag is what lets stopActive and disappear find this action among the others on the piece.
  shake->setTag(kShakeTag);
  piece->runAction(shake);
}

void TileEffectComponent::stopActive() {
  tile()->shaking = false;
  tile()->stopActionByTag(kShakeTag);
}

void TileEffectComponent::disappear() {
  GameEntity* piece = tile();
  piece->shaking = false;
  // The state changes when the vanishing begins, not when it ends, so the piece counts as hit
  // throughout the animation.
  piece->state = kEntityStateHit;
  piece->stopActionByTag(kShakeTag);
  const GameConfig& tuning = KZConfig::gameConfig;
  // A vanishing already under way is dropped together with its callback, so the piece reports its
  // end once.
  piece->stopActionByTag(kDisappearTag);
  // Two scale steps follow each other, each with its tuned duration and size; the callback hides
  // the piece and reports after the second.
  engine::Action* vanish = engine::Sequence::create(
      {engine::ScaleTo::create(tuning.TileDisappearSmallDuration, tuning.TileDisappearSmallSize),
       engine::ScaleTo::create(tuning.TileDisappearLargeDuration, tuning.TileDisappearLargeSize),
       engine::CallFunc::create(this, &TileEffectComponent::disappearActionCallback)});
  vanish->setTag(kDisappearTag);
  piece->runAction(vanish);
}

// Vanishes by sliding to the given cell instead of changing size. It shares its tag and its
// callback with disappear, so whichever of the two starts later replaces the other.
void TileEffectComponent::disappearTo(int column, int row) {
  GameEntity* piece = tile();
  piece->shaking = false;
  piece->state = kEntityStateHit;
  piece->stopActionByTag(kDisappearTag);
  engine::Action* close = engine::Sequence::create(
      {engine::MoveTo::create(KZConfig::gameConfig.TileDisappearToDuration, cellPoint(piece, column, row)),
       engine::CallFunc::create(this, &TileEffectComponent::disappearActionCallback)});
  close->setTag(kDisappearTag);
  piece->runAction(close);
}

void TileEffectComponent::disappearActionCallback() {
  // The reports may let the piece go; keep it for both.
  engine::Ref<GameEntity> piece(tile());
  engine::Ref<TileEffectComponent> self(this);
  // Hidden before the reports, so the piece's own picture is gone when its explosion starts.
  piece->setVisible(false);
  // The piece is the sender here and no receiver is named, so listeners can pick it out by sender.
  // The explosion that follows is addressed to the piece, for the components filed on it.
  bus()->dispatchMessageWithType(kMsgTileDisappeared, piece.get(), nullptr);
  bus()->dispatchMessageWithType(kMsgFruitExplode, this, piece.get());
}

// Timers

void TileEffectComponent::fireLgnition(float seconds) {
  // The look shows at once, but the countdown waits until the piece itself reports
  // kMsgMoveToGameWorldComplete. Until then the seconds are kept in ignitionSeconds_, so travel
  // time does not count against the fire.
  createEffect(kIgnitionEffect);
  ignitionSeconds_ = seconds;
  bus()->registerReceiver(this, kMsgMoveToGameWorldComplete, tile(),
                          &TileEffectComponent::onFireLandedOnBoard, this);
}

void TileEffectComponent::onFireLandedOnBoard(CCMessage*) {
  // Ends the wait, so a later move of the piece does not start the countdown again.
  bus()->removeReceiver(this, kMsgMoveToGameWorldComplete, &TileEffectComponent::onFireLandedOnBoard);
  // Accepts the end only from this component. The handler is in place before the message is
  // posted, so even a delay of zero finds it.
  bus()->registerReceiver(tile(), kMsgFireIgnitionEnd, this, &TileEffectComponent::onFireLgnitionEnd, this);
  ignitionEndId_ = postLater(kMsgFireIgnitionEnd, this, tile(), ignitionSeconds_);
}

void TileEffectComponent::onFireLgnitionEnd(CCMessage*) {
  // The message has arrived, so its id is forgotten and cleanupMessages does not try to cancel it.
  ignitionEndId_ = 0;
  bus()->removeReceiver(tile(), kMsgFireIgnitionEnd, &TileEffectComponent::onFireLgnitionEnd);
  removeEffect(kIgnitionEffect);
}

// Unlike the ignition, this countdown starts at once and does not wait for the piece to land.
void TileEffectComponent::timeBompBlack(float seconds) {
  createEffect(kTimeBombEffect);
  bus()->registerReceiver(tile(), kMsgTimeBombBlackEnd, this, &TileEffectComponent::onTimeBompBlackEnd, this);
  blackEndId_ = postLater(kMsgTimeBombBlackEnd, this, tile(), seconds);
}

void TileEffectComponent::onTimeBompBlackEnd(CCMessage*) {
  // As with the ignition, the delivered message's id is dropped before the look is removed.
  blackEndId_ = 0;
  bus()->removeReceiver(tile(), kMsgTimeBombBlackEnd, &TileEffectComponent::onTimeBompBlackEnd);
  removeEffect(kTimeBombEffect);
}

// Without a caller in the game

void TileEffectComponent::explode() {
  GameEntity* piece = tile();
  const DictionaryData* row = board::entities() ? board::entities()->getFruitData(piece->entityId) : nullptr;
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(kGlobalEffectFruitExplode), "type");
  // Sends the lower left corner of the cell, without the anchor's shift that cellPoint adds:
  // column 2 and row 3 give {150, 225}.
  data->setObject(CCPointValue::create({piece->column * kCell, piece->row * kCell}), "position");
  data->setObject(engine::String::create(row ? row->getStdString("ExplodeEffect") : std::string()),
                  "effectFile");
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, this, nullptr, data);
}

void TileEffectComponent::showSkillCD() {
  GameEntity* piece = tile();
  SkillModle* skills = board::skills(true);
  const float seconds = skills ? skills->getCDTime(static_cast<int>(piece->entityId)) : 0;
  // Keeps a running clock. Zero seconds covers both a skill without a cool-down and a missing
  // skill model.
  if (clock_ || seconds == 0) return;
  const DictionaryData* row = board::entities() ? board::entities()->getFruitData(piece->entityId) : nullptr;
  // The picture's name comes from the entity table, so without a row there is nothing to draw and
  // no clock starts.
  if (!row) return;
  clock_ =
      SkillEffectComponent::createCooldownClock(piece, "Picture/PNG/Entities/" + row->getStdString("Res"),
                                                seconds, this, &TileEffectComponent::AfterShowCD);
}

void TileEffectComponent::AfterShowCD() {
  // The call comes from the clock's own last action, which goes with the clock, so the component
  // holds itself until the method ends.
  engine::Ref<TileEffectComponent> self(this);
  SkillEffectComponent::removeCooldownClock(clock_);
}

// Handlers

void TileEffectComponent::onAddEffect(CCMessage* message) {
  const int id = boxedInt(message->getData());
  engine::log("onChangeEffect[%d]:%d", static_cast<int>(tile()->id()), id);
  createEffect(id);
}

void TileEffectComponent::onRemoveEffect(CCMessage* message) {
  const int id = boxedInt(message->getData());
  engine::log("onRemoveEffect[%d]:%d", static_cast<int>(tile()->id()), id);
  removeEffect(id);
}

void TileEffectComponent::onClearEffect(CCMessage*) { removeAllEffects(); }

void TileEffectComponent::onAnswerFunctinalEffect(CCMessage* message) {
  const int answer = boxedInt(message->getData());
  engine::log("TileEffectComponent::onAnswerFunctinalEffect:%d", answer);
  // Other answers are logged and leave the piece as it is.
  if (answer == kBurntAnswer) fireDark();
}

void TileEffectComponent::onActive(CCMessage*) { active(); }
void TileEffectComponent::onStopActive(CCMessage*) { stopActive(); }
void TileEffectComponent::onDisappear(CCMessage*) { disappear(); }

void TileEffectComponent::onDisappearTo(CCMessage* message) {
  auto* cell = dynamic_cast<CCPointValue*>(message->getData());
  // A message without a point names no cell, so the piece stays.
  if (!cell) return;
  // The point carries a column and a row, not a position: {3, 5} means column 3, row 5. Fractions
  // are cut off.
  disappearTo(static_cast<int>(cell->getValue().x), static_cast<int>(cell->getValue().y));
}

void TileEffectComponent::onAppear(CCMessage*) { appear(); }
void TileEffectComponent::onFireLgnition(CCMessage* message) { fireLgnition(boxedFloat(message->getData())); }
void TileEffectComponent::onTimeBompBlack(CCMessage* message) {
  timeBompBlack(boxedFloat(message->getData()));
}
// Runs on a landing and removes the slow-fall look, which also ends the registration that led
// here.
void TileEffectComponent::onExhaustion(CCMessage*) { removeEffect(kSlowFallEffect); }

}  // namespace kz
