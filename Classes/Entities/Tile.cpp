/*
 * Drives a board piece through its states by actions that end in callbacks and bus messages. A
 * tagged move ends in `moveActionCallback`, where `state` picks the message: new becomes entering,
 * entering becomes settled, and later moves leave the state alone. Both disappearances end in
 * `disappearCallback`, which explodes the tile and reports it gone. A special function goes out as
 * two messages, the look first and then the execution, joined by one relation id. `column` and
 * `row` are read throughout but not written here, so callers keep them current.
 */
#include "Classes/Entities/Tile.h"

#include <cstdlib>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectComponent.h"
#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Components/Entities/TileMotion.h"
#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr float kPrepareDuration = 0.1f;
constexpr float kPrepareScale = 0.75f;
// A dropped tile is thrown to this height above its column, and its fall is counted from 712.
constexpr float kTopY = 712.5f;
constexpr float kFallFromY = 712;
constexpr float kFastShare = 0.25f;
constexpr float kAppearDelay = 0.2f, kAppearDuration = 0.4f, kAppearEaseRate = 2;
constexpr float kDisappearEaseRate = 2;
constexpr int kTransparent = 0;
constexpr int kSoundLanded = 34;
constexpr const char* kBurntPicture = "Picture/PNG/Entities/901.png";
constexpr const char* kBurntEye = "Picture/PNG/Eyes/4.png";
constexpr engine::Point kFirePoint{37, 37};
constexpr int kFireEyeZ = 100;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Relation ids of the older tiles' special functions: one counter for the process.
unsigned nextRelationId() {
  static unsigned counter = 0;
  return ++counter;
}

}  // namespace

Tile::Tile() = default;

Tile::~Tile() = default;

void Tile::setupComponents() {
  auto* effects = new EffectComponent();
  effects->init();
  effects->setOwner(this);
  effects->registerMessages();
  addComponent(effects, effects->getName());
  setEffectComponent(effects);
  // Gives up the reference from `new`; the tile's own Ref and the component list keep the
  // component alive from here.
  effects->release();
}

void Tile::cleanupComponents() {
  Entity::cleanupComponents();
  if (functionalComponent_) functionalComponent_->cleanup();
}

void Tile::setEffectComponent(EffectComponent* component) { effectComponent_ = component; }

void Tile::setFunctionalComponent(FunctionalComponent* component) {
  // Without this return, setting the component already held would clean it up and leave it in
  // place, no longer registered.
  if (functionalComponent_ == component) return;
  // The old component's registrations would keep it alive and answering; it goes first.
  if (functionalComponent_) functionalComponent_->cleanup();
  functionalComponent_ = component;
}

void Tile::onExit() {
  engine::Ref<Tile> self(this);
  Entity::onExit();
  if (movePending) {
    // Cleared before the dispatch so the end is reported once. A waiter still gets its answer when
    // the exit cuts the action short, whatever the state.
    movePending = false;
    bus()->dispatchMessageWithType(kMsgMoveToCellComplete, this, nullptr);
  }
}

void Tile::Curshchange() { engine::log("Tile::Curshchange:%u", entityId); }
void Tile::FinishCruse() {}
void Tile::ChangeToFire(float) {}
void Tile::FireTimeStart() {}
void Tile::onTouch() {}

// Scales the anchor with the cell: for column 2, row 3, a centred anchor gives (187.5, 262.5) and
// an anchor of 0 gives (150, 225).
engine::Point Tile::cellPoint(int column, int row) const {
  const engine::Point& anchor = getAnchorPoint();
  return {(static_cast<float>(column) + anchor.x) * kCell, (static_cast<float>(row) + anchor.y) * kCell};
}

// Ignores the anchor, unlike `cellPoint`, since effects are placed by the middle of the cell. It
// uses the tile's own cell, not the node's current position.
engine::Point Tile::cellCentre() const {
  return {(static_cast<float>(column) + 0.5f) * kCell, (static_cast<float>(row) + 0.5f) * kCell};
}

// Moves

void Tile::moveTo(float duration, const engine::Point& point) {
  movePending = true;
  // A replaced move is stopped before its callback, so it never reports; the flag stays set for
  // the new move, whose end answers for both.
  stopActionByTag(kMoveTag);
  engine::Action* move = engine::Sequence::create(
      {engine::MoveTo::create(duration, point), engine::CallFunc::create(this, &Tile::moveActionCallback)});
  move->setTag(kMoveTag);
  runAction(move);
}

void Tile::moveToPrepare(const engine::Point& point) {
  moveTo(kPrepareDuration, point);
  runAction(engine::ScaleTo::create(kPrepareDuration, kPrepareScale));
}

void Tile::moveToGameWorld(int toColumn, int toRow) {
  // A tile sent in without `moveToPrepare` is still new; unless it is advanced here, the callback
  // would report the end of the preparation instead of the landing.
  if (state == kEntityStateNew) state = kEntityStateEntering;
  movePending = true;
  const engine::Point top((static_cast<float>(toColumn) + 0.5f) * kCell, kTopY);
  const engine::Point target = cellPoint(toColumn, toRow);
  // Whole cells to fall, cut down to an integer. With a centred anchor, row 0 has y 37.5 and gives
  // 674.5 / 75 = 8.99, so 8; row 3 has y 262.5 and gives 5.
  const int steps = static_cast<int>((kFallFromY - target.y) / kCell);
  const int slowDown = board::battle() ? board::battle()->fallSlowDown : 1;
  stopActionByTag(kMoveTag);
  engine::Action* move =
      TileMotion::intoBoard(this, top, target, steps, slowDown, this, &Tile::moveActionCallback);
  move->setTag(kMoveTag);
  runAction(move);
  runAction(engine::ScaleTo::create(KZConfig::gameConfig.StartPositionToGameWorldParabolaDuration, 1.0f));
}

void Tile::moveToCell(int toColumn, int toRow) {
  // Time grows with the rows crossed, up or down, and columns don't count: from row 5 to row 2
  // takes three times `TileDownDuration`, a purely sideways move takes none. `row` must still hold
  // the old row at the call.
  const float rows = static_cast<float>(std::abs(row - toRow));
  moveTo(rows * KZConfig::gameConfig.TileDownDuration, cellPoint(toColumn, toRow));
}

void Tile::moveToCellFast(int toColumn, int toRow) {
  const float rows = static_cast<float>(std::abs(row - toRow));
  moveTo(rows * KZConfig::gameConfig.TileDownDuration * kFastShare, cellPoint(toColumn, toRow));
}

void Tile::moveDownScale() {
  const GameConfig& tuning = KZConfig::gameConfig;
  movePending = true;
  stopActionByTag(kMoveTag);
  // The jump lands on this point, so the tile ends where it stood at the call.
  const engine::Point here = getPosition();
  engine::Action* squash = engine::Sequence::create(
      {engine::ScaleTo::create(tuning.DownScaleTime, tuning.DownScaleSizeX, tuning.DownScaleSizeY),
       engine::ScaleTo::create(tuning.DownScaleTime, 1.0f),
       engine::JumpTo::create(tuning.JumpTime, here, tuning.Jumpheight, 1),
       engine::CallFunc::create(this, &Tile::moveActionCallback)});
  squash->setTag(kMoveTag);
  runAction(squash);
}

void Tile::moveActionCallback() {
  engine::log("moveActionCallback[%d]:%d", static_cast<int>(entityId), state);
  // A waiter may take the tile away.
  engine::Ref<Tile> self(this);
  // Cleared before the dispatch, so that a receiver starting the next move leaves it set.
  movePending = false;
  // The two entry cases store the next state before dispatching, so a receiver sees it and a move
  // it starts ends in the following case.
  switch (state) {
    case kEntityStateNew:
      state = kEntityStateEntering;
      bus()->dispatchMessageWithType(kMsgMoveToPrepareComplete, this, nullptr);
      break;
    case kEntityStateEntering:
      state = kEntityStateSettled;
      FireTimeStart();
      bus()->dispatchMessageWithType(kMsgMoveToGameWorldComplete, this, nullptr);
      board::playSound(kSoundLanded);
      break;
    // A tile hit while still moving reports its end as well, so a waiter isn't left hanging.
    case kEntityStateSettled:
    case kEntityStateHit:
      bus()->dispatchMessageWithType(kMsgMoveToCellComplete, this, nullptr);
      break;
    default:
      break;
  }
}

// Shake, appear, disappear

void Tile::active() {
  shaking = true;
  // The shake swings around the cell's point, so the tile is first put there; `column` and `row`
  // must be set.
  const engine::Point base = cellPoint(column, row);
  setPosition(base);
  stopActionByTag(kShakeTag);
  engine::Action* shake = TileMotion::shake(base);
  shake->setTag(kShakeTag);
  runAction(shake);
}

void Tile::stopActive() {
  shaking = false;
  stopActionByTag(kShakeTag);
}

void Tile::disappear() {
  state = kEntityStateHit;
  stopActive();
  const GameConfig& tuning = KZConfig::gameConfig;
  runAction(engine::Sequence::create(
      {engine::ScaleTo::create(tuning.TileDisappearSmallDuration, tuning.TileDisappearSmallSize),
       engine::ScaleTo::create(tuning.TileDisappearLargeDuration, tuning.TileDisappearLargeSize),
       engine::CallFunc::create(this, &Tile::disappearCallback)}));
}

// Travels to another cell but leaves `column` and `row` as they are, so the explosion at the end
// is placed by the tile's own cell unless the caller changes them.
void Tile::disappearTo(int toColumn, int toRow) {
  state = kEntityStateHit;
  stopActive();
  runAction(engine::Sequence::create(
      {engine::EaseIn::create(
           engine::MoveTo::create(KZConfig::gameConfig.TileDisappearToDuration, cellPoint(toColumn, toRow)),
           kDisappearEaseRate),
       engine::CallFunc::create(this, &Tile::disappearCallback)}));
}

void Tile::disappearCallback() {
  engine::Ref<Tile> self(this);
  for (int tag : kLookTags) {
    if (engine::Node* child = getChildByTag(tag)) child->setVisible(false);
  }
  setOpacity(kTransparent);
  explode();
}

void Tile::attackAppear() {
  setScale(0);
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kAppearDelay),
       engine::EaseInOut::create(engine::ScaleTo::create(kAppearDuration, 1.0f), kAppearEaseRate),
       engine::CallFunc::create(this, &Tile::attackAppearCallback)}));
}

// Goes straight to settled after 0.2 + 0.4 = 0.6 seconds, past the entering state, so neither
// `FireTimeStart` nor the landing sound is run.
void Tile::attackAppearCallback() {
  state = kEntityStateSettled;
  bus()->dispatchMessageWithType(kMsgTileAppeared, this, nullptr);
}

// Explosions

void Tile::sendNormalGlobalEffect(GlobalEffectType effectType) {
  if (!ENGINE_ASSERT(effectType > 0, "Tile::sendNormalGlobalEffect effectType must >0")) return;
  const DictionaryData* fruit = board::entities() ? board::entities()->getFruitData(entityId) : nullptr;
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(effectType), "type");
  data->setObject(CCPointValue::create(cellCentre()), "position");
  data->setObject(engine::Integer::create(static_cast<int>(entityId)), "EntityId");
  data->setObject(engine::String::create(fruit ? fruit->getStdString("ExplodeEffect") : std::string()),
                  "effectFile");
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, this, nullptr, data);
}

void Tile::explode() {
  engine::Ref<Tile> self(this);
  sendNormalGlobalEffect(kGlobalEffectFruitExplode);
  setVisible(false);
  bus()->dispatchMessageWithType(kMsgTileDisappeared, this, nullptr);
}

void Tile::FruitExplode() {
  engine::Ref<Tile> self(this);
  sendNormalGlobalEffect(kGlobalEffectFruitCompExplode);
  setVisible(false);
  bus()->dispatchMessageWithType(kMsgTileDisappeared, this, nullptr);
}

// Special function

void Tile::setFunctionalType(int type) { setFunctionalType(type, type); }

void Tile::setFunctionalType(int type, int effect) {
  // The same type again does nothing, even with another effect id. Type 0 is stored, but
  // `activeFunctional` then sends no message, so the components aren't told.
  if (type == functionalType) return;
  functionalType = type;
  effectId = effect;
  activeFunctional();
}

// Also called by `WrapTile::releaseInner`, to send the stored type again once the inner tile has
// been given a functional component.
void Tile::activeFunctional() {
  if (functionalType == 0) return;
  bus()->dispatchMessageWithType(kMsgChangeEffect, this, effectComponent_.get(),
                                 engine::Integer::create(effectId));
  bus()->dispatchMessageWithType(kMsgChangeFunction, this, functionalComponent_.get(),
                                 engine::Integer::create(functionalType));
}

void Tile::runSpecialFunction() { runSpecialFunction(nextRelationId()); }

void Tile::runSpecialFunction(unsigned relationId) {
  // Nothing here clears the flag, so a second call on the same tile stops at the assertion.
  if (!ENGINE_ASSERT(!specialRun, "runSpecialFunction function is runed")) return;
  specialRun = true;
  state = kEntityStateHit;
  engine::log("Tile::runSpecialFunction[%d]:%d,%d,%d", static_cast<int>(entityId), functionalType, column,
              row);
  // An ordinary tile is still marked as run and hit, but sends nothing.
  if (functionalType < 1) return;
  engine::Ref<Tile> self(this);
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(effectId), "effectId");
  data->setObject(CCPointValue::create(cellCentre()), "position");
  data->setObject(engine::Integer::create(column), "column");
  data->setObject(engine::Integer::create(row), "row");
  if (functionalComponent_) data->setObject(functionalComponent_.get(), "functionalComponent");
  data->setObject(engine::Integer::create(static_cast<int>(relationId)), "relationId");
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffect, this, bus()->getBusObject(), data);
  sendExecFunction(relationId);
}

void Tile::sendExecFunction(unsigned relationId) {
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(column), "column");
  data->setObject(engine::Integer::create(row), "row");
  data->setObject(engine::Integer::create(static_cast<int>(relationId)), "relationId");
  bus()->dispatchMessageWithType(kMsgExecFunction, this, functionalComponent_.get(), data);
}

void Tile::effectBy(int effect) {
  bus()->dispatchMessageWithType(kMsgAnswerFunctionalEffect, this, effectComponent_.get(),
                                 engine::Integer::create(effect));
}

void Tile::fire() {
  // Both pictures share one place and one z; a file that fails to load is skipped, and a further
  // call adds another pair.
  for (const char* file : {kBurntPicture, kBurntEye}) {
    if (engine::Sprite* picture = engine::Sprite::create(file)) {
      picture->setPosition(kFirePoint);
      addChild(picture, kFireEyeZ);
    }
  }
}

void Tile::setSelfUnvisable(CCMessage*) { setVisible(false); }

}  // namespace kz
