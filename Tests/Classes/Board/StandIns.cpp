/*
 * Replaces the components of board pieces with small ones that do just enough for the board's
 * rules and make the outcome readable. The makers in the factory's piece kit attach them to a
 * piece, and from then on they act on messages sent to that piece, their owner. Some change the
 * board as play would: the tile effect reports a cleared tile as gone, and the wrap puts its fruit
 * back in the cell. Others only note what they heard. The kit belongs to the shared factory, so
 * replaced makers stay in force until they are replaced again.
 */
#include "Tests/Classes/Board/StandIns.h"

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz::test {

namespace {

// Marks the countdown of a disappearing tile, so that a later one can find and stop it.
constexpr int kDisappearTag = 6;
constexpr int kInnerZ = -10;

// A component that only carries its name.
class NamedStandIn : public Component {
 public:
  void name(const char* name) { setName(name); }
};

// For components that only need to be found by name: the result registers for no messages and so
// does nothing.
void named(GameEntity* entity, const char* name) {
  GameObjectFactory::attach<NamedStandIn>(entity, [name](NamedStandIn* component) { component->name(name); });
}

}  // namespace

// Tile effect

StandInTileEffect::StandInTileEffect(bool instant) : instant_(instant) {
  setName(instant ? "AITileEffectComponent" : "TileEffectComponent");
}

GameEntity* StandInTileEffect::tile() const { return static_cast<GameEntity*>(getOwner()); }

bool StandInTileEffect::registerMessages() {
  registerOwnerMessage(kMsgAddEffect, &StandInTileEffect::onAddEffect);
  registerOwnerMessage(kMsgTileActive, &StandInTileEffect::onActive);
  registerOwnerMessage(kMsgTileStopActive, &StandInTileEffect::onStopActive);
  registerOwnerMessage(kMsgTileDisappear, &StandInTileEffect::onDisappear);
  registerOwnerMessage(kMsgTileDisappearTo, &StandInTileEffect::onDisappearTo);
  return true;
}

// The message must carry an Integer. Repeated ids are kept, in the order they arrive.
void StandInTileEffect::onAddEffect(CCMessage* message) {
  added.push_back(static_cast<engine::Integer*>(message->getData())->getValue());
}

void StandInTileEffect::onActive(CCMessage*) { tile()->shaking = true; }

void StandInTileEffect::onStopActive(CCMessage*) { tile()->shaking = false; }

void StandInTileEffect::onDisappear(CCMessage*) { disappearAfter(kDisappearTime); }

void StandInTileEffect::onDisappearTo(CCMessage*) { disappearAfter(kDisappearToTime); }

// The tile stops shaking and counts as hit at once; only its vanishing waits. On the computer's
// board the report goes out within this very call.
void StandInTileEffect::disappearAfter(float seconds) {
  tile()->shaking = false;
  tile()->state = kEntityStateHit;
  if (instant_) {
    disappeared();
    return;
  }
  // Only the newest countdown may finish, or the tile would be reported twice. If a 0.3 s one has
  // run for 0.1 s when a 0.03 s one starts, the single report comes at 0.13 s.
  tile()->stopActionByTag(kDisappearTag);
  engine::Action* wait = engine::Sequence::create(
      {engine::DelayTime::create(seconds), engine::CallFunc::create(this, &StandInTileEffect::disappeared)});
  wait->setTag(kDisappearTag);
  tile()->runAction(wait);
}

void StandInTileEffect::disappeared() {
  // Hidden before the report, so whoever hears it finds the tile already invisible.
  tile()->setVisible(false);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgTileDisappeared, tile(), nullptr);
}

// Wrap

StandInWrap::StandInWrap() { setName("WrapComponent"); }

StandInWrap::~StandInWrap() = default;

// Makes the fruit a child of the wrap, at the wrap's own origin. The fruit is held by a counted
// reference, the board by a plain pointer that must stay valid until the release.
void StandInWrap::hold(GameEntity* inner, GameWorldContentComponent* board) {
  inner_ = inner;
  board_ = board;
  inner->setPosition(engine::Point());
  static_cast<GameEntity*>(getOwner())->addChild(inner, kInnerZ);
}

bool StandInWrap::registerMessages() {
  registerOwnerMessage(kMsgWrapReleaseInner, &StandInWrap::onReleaseInner);
  return true;
}

// Swaps the wrap for its fruit in the same cell. A second release finds nothing held and does
// nothing.
void StandInWrap::onReleaseInner(CCMessage*) {
  if (!inner_) return;
  auto* wrap = static_cast<GameEntity*>(getOwner());
  // Copied now, because the cell is still needed after the wrap has left the board.
  const int column = wrap->column, row = wrap->row;
  // Keeps the fruit alive while the wrap gives up both its reference and its child.
  engine::Ref<GameEntity> fruit = inner_;
  inner_.reset();
  // Inside the wrap the position was relative to it; on the board it must be that of the cell.
  fruit->setPosition(GameWorldContentComponent::cellPosition(fruit, column, row));
  fruit->setScale(1.0f);
  fruit->state = kEntityStateSettled;
  wrap->removeChild(fruit, false);
  // The wrap has to leave first, as the fruit goes into the cell it occupies. The check around the
  // cell comes last, so that it sees the fruit there.
  board_->removeTile(wrap, true);
  board_->addTileAt(fruit, column, row);
  board_->checkActiveStatusAroundCell(column, row);
}

// Skill tiles

StandInSkillEffect::StandInSkillEffect() { setName("SkillEffectComponent"); }

bool StandInSkillEffect::registerMessages() {
  registerOwnerMessage(kMsgShowCreateSkillEffect, &StandInSkillEffect::onMessage);
  registerOwnerMessage(kMsgShowSkillCD, &StandInSkillEffect::onMessage);
  return true;
}

void StandInSkillEffect::onMessage(CCMessage* message) { heard.push_back(message->getType()); }

// Specials

StandInFunctional::StandInFunctional() { setName("SingleFunctionalComponent"); }

bool StandInFunctional::registerMessages() {
  registerOwnerMessage(kMsgRunSpecial, &StandInFunctional::onRunSpecial);
  return true;
}

// One list for all pieces, created on first use. It outlives a single test and keeps its pieces
// alive, so a count is only right if the list was empty at the start.
std::vector<engine::Ref<GameEntity>>& StandInFunctional::runs() {
  static std::vector<engine::Ref<GameEntity>> runs;
  return runs;
}

void StandInFunctional::onRunSpecial(CCMessage*) {
  runs().emplace_back(static_cast<GameEntity*>(getOwner()));
}

PieceKit& pieceKit() { return GameObjectFactory::sharedGameObjectFactory()->pieceKit(); }

void useRealFunctionals() {
  const PieceKit real = standardPieceKit();
  PieceKit& kit = pieceKit();
  kit.singleFunctional = real.singleFunctional;
  kit.aiSingleFunctional = real.aiSingleFunctional;
  kit.multiFunctional = real.multiFunctional;
  kit.skillMultiFunctional = real.skillMultiFunctional;
  kit.aiSkillMultiFunctional = real.aiSkillMultiFunctional;
  kit.itemMultiFunctional = real.itemMultiFunctional;
  kit.aiItemMultiFunctional = real.aiItemMultiFunctional;
}

void installStandIns() {
  PieceKit& makers = pieceKit();
  makers.tileEffect = [](GameEntity* entity, GameWorldContentComponent*) {
    GameObjectFactory::attach<StandInTileEffect>(entity);
  };
  makers.aiTileEffect = [](GameEntity* entity) { GameObjectFactory::attach<StandInAITileEffect>(entity); };
  makers.transferEffect = [](GameEntity* entity) { named(entity, "TransferEffectComponent"); };
  makers.wrap = [](GameEntity* wrap, GameEntity* inner, GameWorldContentComponent* board) {
    // The fruit is handed over in the callback because hold needs the component's owner, the wrap,
    // to be set.
    GameObjectFactory::attach<StandInWrap>(wrap,
                                           [&](StandInWrap* component) { component->hold(inner, board); });
  };
  makers.skillEffect = [](GameEntity* entity, GameWorldContentComponent*) {
    GameObjectFactory::attach<StandInSkillEffect>(entity);
  };
  // The number passed in is ignored: whichever special it is, a run is only recorded.
  makers.singleFunctional = [](GameEntity* entity, GameWorldContentComponent*, int) {
    GameObjectFactory::attach<StandInFunctional>(entity);
  };
  // The computer's side gets a copy, so a test can later replace one of the two without changing
  // the other.
  makers.aiSingleFunctional = makers.singleFunctional;
  makers.multiFunctional = [](GameEntity* entity, GameWorldContentComponent*) {
    named(entity, "MultiFunctionalComponent");
  };
  makers.skillMultiFunctional = makers.multiFunctional;
  makers.aiSkillMultiFunctional = makers.multiFunctional;
  makers.itemMultiFunctional = makers.multiFunctional;
  makers.aiItemMultiFunctional = makers.multiFunctional;
}

}  // namespace kz::test
