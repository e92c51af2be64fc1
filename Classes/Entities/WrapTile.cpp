/*
 * Covers an inner tile, breaks with a look chosen by the entity id, and hands the inner tile back.
 * `setup` needs the inner tile set beforehand, as it is placed and added there. A break sends the
 * wrap's look and then the land bomb, without touching the inner tile; `releaseInner` is a
 * separate call and empties `inner_`.
 */
#include "Classes/Entities/WrapTile.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Entities/EntityFactory.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kSoundFrost = 32, kSoundVine = 69;

// The break looks of the dispatcher: frost, chain, vine torn, vine hit once; any other wrap none.
enum BreakKind : int { kBreakFrost = 0, kBreakChain = 1, kBreakVine = 2, kBreakVineHit = 3, kBreakNone = 4 };

struct Decoration {
  int wrapId;
  const char* file;
  const char* timeline;
  bool effectsFolder;
  engine::Point at;
  float scale;
};
// Matched to the entity id by `setup`, which fills `decorations_` without a bound check: that
// array has two places, so no id may have more than two rows here.
constexpr Decoration kDecorations[] = {
    {WrapTile::kChain, "pkz_effect_113.ccbi", "mainAnimate", true, {37, 37}, 0.75f},
    {WrapTile::kChain,
     "pkz_fire_chain_skill_effect/pkz_fire_chain_skill_effect.ccbi",
     AnimationHelper::kDefaultTimeline,
     false,
     {-14, 22},
     1.5f},
    {WrapTile::kVine, "pkz_effect_71.ccbi", AnimationHelper::kDefaultTimeline, false, {37, 37}, 1.0f},
};

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

}  // namespace

WrapTile::WrapTile() = default;

WrapTile::~WrapTile() = default;

void WrapTile::setup() {
  Entity::setup();
  if (inner_) {
    const engine::Point& anchor = getAnchorPoint();
    // A child's position counts from the parent's corner, so a centred anchor puts the inner tile
    // at (37.5, 37.5), the middle of the cell.
    inner_->setPosition({anchor.x * kCell, anchor.y * kCell});
    addChild(inner_.get(), innerZ);
  }
  size_t filled = 0;
  bool decorated = false;
  for (const Decoration& decoration : kDecorations) {
    if (decoration.wrapId != static_cast<int>(entityId)) continue;
    decorated = true;
    engine::Node* node =
        decoration.effectsFolder
            ? AnimationHelper::createEffectNodeFromCCBIOfPipe2(decoration.file, this, decoration.timeline)
            : AnimationHelper::createEffectNodeFromCCBIOfPipe(decoration.file, this, decoration.timeline);
    if (!node) continue;
    node->setPosition(decoration.at);
    node->setScale(decoration.scale);
    addChild(node);
    // Filled without gaps: if the chain's first look fails to load, the second takes place 0. The
    // size and anchor below are set in either case.
    decorations_[filled++] = node;
  }
  if (!decorated) return;
  setContentSize({kCell, kCell});
  setScale(1.0f);
  setAnchorPoint({0.5f, 0.5f});
}

void WrapTile::cleanupComponents() {
  Tile::cleanupComponents();
  // An inner tile that hangs under another parent is left alone.
  if (inner_ && inner_->getParent() == this) inner_->cleanupComponents();
}

void WrapTile::dropDecoration(engine::Ref<engine::Node>& decoration) {
  if (decoration) decoration->removeFromParentAndCleanup(true);
  decoration = nullptr;
}

void WrapTile::disappear() { disappear(0); }

void WrapTile::disappear(int argument) {
  engine::Ref<WrapTile> self(this);
  int kind = kBreakNone;
  switch (entityId) {
    case kChain:
      setVisible(false);
      for (auto& decoration : decorations_) dropDecoration(decoration);
      kind = kBreakChain;
      break;
    case kVine:
      setVisible(true);
      dropDecoration(decorations_[0]);
      // Argument 1 leaves out the vine's torn look and its sound: kind 3 is sent, while other
      // values send kind 2. The tile itself stays visible either way.
      kind = argument == 1 ? kBreakVineHit : kBreakVine;
      if (kind == kBreakVine) board::playSound(kSoundVine);
      break;
    case kFrost:
      setVisible(false);
      board::playSound(kSoundFrost);
      kind = kBreakFrost;
      break;
    // A plain wrap sends kind 4 and still sends its land bomb.
    default:
      break;
  }
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(kGlobalEffectWrapFruitDisappear), "type");
  data->setObject(engine::Integer::create(kind), "warpFruitdisapper");
  data->setObject(CCPointValue::create(cellCentre()), "position");
  data->setObject(engine::Integer::create(column), "column");
  data->setObject(engine::Integer::create(row), "row");
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus()->getBusObject(), data);
  state = kEntityStateHit;
  sendLandBomb();
}

void WrapTile::sendLandBomb() {
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(kGlobalEffectLandBomb), "type");
  data->setObject(CCPointValue::create(cellCentre()), "position");
  data->setObject(engine::Integer::create(column), "column");
  data->setObject(engine::Integer::create(row), "row");
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus()->getBusObject(), data);
}

void WrapTile::retainInner(Tile*) {}

engine::Ref<Tile> WrapTile::releaseInner() {
  if (!ENGINE_ASSERT(inner_, "WrapTile::releaseInner m_pInnerTile is null.")) return nullptr;
  // Moving the reference out keeps the tile alive when its parent lets go, and leaves `inner_`
  // null, so a second call stops at the assertion.
  engine::Ref<Tile> inner = std::move(inner_);
  engine::Node* parent = getParent();
  inner->removeFromParentAndCleanup(false);
  EntityFactory::sharedEntityFactory()->setupTileFunctionalComponent(inner.get());
  inner->setPosition(getPosition());
  inner->setScale(1.0f);
  inner->column = column;
  inner->row = row;
  if (parent) parent->addChild(inner.get());
  // Needs the functional component given above, since the stored type is sent to it.
  inner->activeFunctional();
  inner->state = kEntityStateSettled;
  inner->FinishCruse();
  return inner;
}

}  // namespace kz
